#pragma once
// pgmEffectSkillStun: stuns the character it is applied to for the
// definition's time in seconds (a running longer stun is kept), or ends its
// stun (value false), and brings it and the launcher into the running fight
// as opponents. Its end countdown is the stun time from its start, whatever
// the definition's duration; it acts once, at its start.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillStun : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillStun() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    // The base, then the end countdown: the stun time after the start.
    void schedule() override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
