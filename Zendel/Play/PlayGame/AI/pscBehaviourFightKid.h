#pragma once
// pscBehaviourFightKid: the kid waits before joining a fight (less when he or the
// controlled character is threatened), then follows the fight order the
// player gave: it picks how he orders his targets (by danger, the player's
// chosen target first, or the fight's own way) and whether he always
// parries an attack on him. He takes only engaged fighters as targets.

#include "Play/PlayGame/AI/pscBehaviourFightBoss.h"

namespace ZendelGame
{
class pscBehaviourFightKid : public pscBehaviourFightBoss
{
    GCO_DECLARE_CLASS()

public:
    // The fight's candidates, only engaged ones.
    static constexpr uint32_t kCandidateModeEngaged = 30;
    static constexpr float kActDelay = 2.5f;
    static constexpr float kDangerTolerance = 0.01f;

    pscBehaviourFightKid();
    ~pscBehaviourFightKid() override = default;
    static gcoGameObject* create();
    // The fight's own; he always goes back to his stance at stop.
    void setDefinition(const pliBehaviour* definition) override;
    // The player's fight order and chosen target, then the boss step.
    void update(const gcoFrameData* frame) override;
    // The fight's own, then his wait starts again.
    void onActivate() override;
    // By the fight order: 0 default, 1 by danger, 2 the chosen target
    // first, 3 default; any other the fight's own.
    bool compareTargets(const pgmTargetCandidate& a, const pgmTargetCandidate& b) override;

    bool compareDefault(const pgmTargetCandidate& a, const pgmTargetCandidate& b);
    // The more dangerous first when they differ by more than 0.01.
    bool compareByAttribute(const pgmTargetCandidate& a, const pgmTargetCandidate& b);
    bool comparePriorityFirst(const pgmTargetCandidate& a, const pgmTargetCandidate& b);
    bool compareDefaultAgain(const pgmTargetCandidate& a, const pgmTargetCandidate& b);

    float getActDelay() const { return m_actDelay; }
    int32_t getActiveFightOrder() const { return m_activeFightOrder; }
    gcoGameActor* getPriorityTarget() const { return m_priorityTarget; }

protected:
    bool pickTarget(float frameTime, gcoGameActor*& target) override;
    int32_t choosePurpose(gcoGameActor* me, gcoGameActor* target) override;

private:
    int32_t m_activeFightOrder = 0;
    gcoGameActor* m_priorityTarget = nullptr;
    float m_actDelay = 0.0f;
};
} // namespace ZendelGame
