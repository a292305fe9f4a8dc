#pragma once
// pgmEffectSkillAddAggro: adds aggression to the table of the character it is
// applied to in the running fight, towards the launcher or, when its
// definition names a character tag, towards the first fighter carrying that
// tag (the launcher when none does). Acts once, at its start.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillAddAggro : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillAddAggro() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF: once started it runs to its own stop.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
