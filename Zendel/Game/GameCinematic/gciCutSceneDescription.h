#pragma once
// gciCutSceneDescription: the time range of cutscenes stored before the
// cutscene held its own times; read only for those. Section
// "CutSceneDescription" version 2 (version 1 stored milliseconds).

#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class gciCutSceneDescription : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create();
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    float GlobalStartTime = 0.0f;
    float GlobalEndTime = 60.0f;
};
} // namespace ZendelGame
