#pragma once
// pgmEffectSkillKill: makes the character it is applied to dead; unless its
// definition lets the body move on, the character's actions stop. It runs
// until its duration or its container ends it; when it stops on a player
// character of the party, the game state hears PLAYER_DEAD (so that the
// death is told once the kill's presentation is over, not when it begins).

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillKill : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillKill() = default;
    static gcoGameObject* create();

    void onStart() override;
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
