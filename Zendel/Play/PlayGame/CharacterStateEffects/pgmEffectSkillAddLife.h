#pragma once
// pgmEffectSkillAddLife: heals the character it is applied to (a positive
// value) or hurts it (negative) through the fight manager's damage, healing
// being negative damage; with display, a floating figure shows the change
// (the figures of one definition merge). Acts once, at its start.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillAddLife : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillAddLife() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF: once started it runs to its own stop.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
