#pragma once
// pgmEffectSkillAddEnergy: adds its value to both the concentration and the
// rage of the character it is applied to, within their bounds, through the
// fight manager. Acts once, at its start.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillAddEnergy : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillAddEnergy() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF: once started it runs to its own stop.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
