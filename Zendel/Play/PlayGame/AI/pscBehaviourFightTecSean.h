#pragma once
// pscBehaviourFightTecSean: Tec Sean fights in two phases of 23 seconds. Each phase opens
// with its special attack (the shield into phase 1, the charge into phase 2);
// in phase 1 he shocks near targets and arcs far ones, in phase 2 he
// shocks guarding targets, arcs far ones fast, else strikes.

#include "Play/PlayGame/AI/pscBehaviourFightBoss.h"

namespace ZendelGame
{
class pscBehaviourFightTecSean : public pscBehaviourFightBoss
{
    GCO_DECLARE_CLASS()

public:
    static constexpr float kPhaseSeconds = 23.0f;
    static constexpr float kFar = 450.0f;

    pscBehaviourFightTecSean();
    ~pscBehaviourFightTecSean() override = default;
    static gcoGameObject* create();
    // The phase timer runs down, then the boss step.
    void update(const gcoFrameData* frame) override;

    // The purpose of the next attack at that edge distance from a target of
    // that PARRY; opens a new phase when the timer has run out.
    int32_t choosePhaseAttack(float edgeDistance, float targetParry);
    float getPhaseTimer() const { return m_phaseTimer; }
    int32_t getAttackPhase() const { return m_attackPhase; }
    void setPhase(int32_t phase, float seconds)
    {
        m_attackPhase = phase;
        m_phaseTimer = seconds;
    }

protected:
    bool pickTarget(float frameTime, gcoGameActor*& target) override;
    int32_t choosePurpose(gcoGameActor* me, gcoGameActor* target) override;

private:
    // Kept from one activation to the next.
    float m_phaseTimer = 0.0f;
    int32_t m_attackPhase = 0;
};
} // namespace ZendelGame
