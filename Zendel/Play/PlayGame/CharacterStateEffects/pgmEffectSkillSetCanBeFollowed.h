#pragma once
// pgmEffectSkillSetCanBeFollowed: sets whether the character it is applied to
// may be followed. Acts once, at its start; the flag stays as set.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillSetCanBeFollowed : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillSetCanBeFollowed() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF: once started it runs to its own stop.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
