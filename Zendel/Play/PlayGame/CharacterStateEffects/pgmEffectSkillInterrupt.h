#pragma once
// pgmEffectSkillInterrupt: interrupts the character it is applied to: its
// queued skills (with interruptAll), its current skill unless that one's
// priority is above VERY_HIGH, and its actions up to the definition's
// priority. Acts once, at its start.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillInterrupt : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillInterrupt() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF: once started it runs to its own stop.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;

    // The end reason of the skills it interrupts.
    static constexpr int32_t kInterruptReason = 7;
    // A current skill of a higher priority goes on.
    static constexpr int32_t kInterruptPriority = 4;
    static constexpr float kActionBlendTime = 0.2f;
};
} // namespace ZendelGame
