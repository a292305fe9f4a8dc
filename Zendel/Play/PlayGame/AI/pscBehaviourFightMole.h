#pragma once
// pscBehaviourFightMole: a mole strikes and pushes a guarding target; it never parries.
// Once its running skill is past its act delay, it plays its weighted
// random action.

#include "Play/PlayGame/AI/pscBehaviourFightBoss.h"

namespace ZendelGame
{
class pscBehaviourFightMole : public pscBehaviourFightBoss
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kRandomActionId = 99;

    pscBehaviourFightMole();
    ~pscBehaviourFightMole() override = default;
    static gcoGameObject* create();
    // The boss step, then the random action of a skill past its act delay.
    void update(const gcoFrameData* frame) override;

protected:
    bool pickTarget(float frameTime, gcoGameActor*& target) override;
    int32_t choosePurpose(gcoGameActor* me, gcoGameActor* target) override;

private:
    // The skill whose random action was played: once per skill, or the
    // action would start again every frame.
    const pgmSkill* m_randomActionSkill = nullptr;
};
} // namespace ZendelGame
