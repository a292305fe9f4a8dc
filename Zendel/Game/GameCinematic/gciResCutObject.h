#pragma once
// gciResCutObject: the part of the cutscene model that acts on one handle of
// its cutscene (ResCutObjID, -1 when none). Section "ResCutObject" version 1.

#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class gciResCutObject : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // A copy acts on no handle until it is placed.
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    int32_t ResCutObjID = -1;
};
} // namespace ZendelGame
