#pragma once
// pgmEffectSkillStance: puts the character it is applied to in a stance. With
// a positive duration, when no animation of the character weighs in its pose
// any more, its DISPLACEMENT slot is blended out (up to VERY_HIGH) over that
// duration. Acts once, at its start; the stance stays.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillStance : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillStance() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF: once started it runs to its own stop.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
