#pragma once
// gciKeyExtraData: what an interpolation key may carry beyond its value
// (hand-set tangents). The key owns it, stores its class name before its
// sections and copies it by class. Section "gciKeyExtraData" version 1.

#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class gciKeyExtraData : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    bool serialize(Zendel::zdiArchive& archive) override;
};
} // namespace ZendelGame
