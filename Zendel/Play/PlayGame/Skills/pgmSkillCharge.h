#pragma once
// pgmSkillCharge ("SkillCharge"): a skill that runs at its target in the
// CHARGE stance. Its first step selection puts the character in CHARGE and
// sends the skill controller back to getting ready with a distance band of
// 0 to 350 to the target; once there the charge arrives and the character
// takes its last desired stance again. It plays no launcher actions and
// stays playing until it is stopped.

#include "Play/PlayGame/Skills/pgmSkill.h"

namespace ZendelGame
{
class pgmSkillCharge : public pgmSkill
{
    GCO_DECLARE_CLASS()

public:
    enum Phase : int32_t
    {
        kNotStarted = 0,
        kCharging = 1,
        kArrived = 2,
    };
    static constexpr float kChargeMaxDistance = 350.0f;

    pgmSkillCharge(const pliSkill* definition, const pliConditionContext& context) : pgmSkill(definition, context) {}

    // The base end; the character goes back to its last desired stance.
    void endSkill(int32_t reason) override;
    // Not while charging.
    bool isInterruptible() const override { return m_phase != kCharging; }
    bool canBeCancelled() const override { return false; }
    // Not started: charging (stance CHARGE, displacement dropped, 0 to 350
    // of the target, the controller getting ready again). Arrived: the last
    // desired stance. The launcher index never moves.
    void selectNextAction() override;
    // Charging becomes arrived; always true.
    bool canStart() override;

    int32_t getPhase() const { return m_phase; }

private:
    int32_t m_phase = kNotStarted;
};
} // namespace ZendelGame
