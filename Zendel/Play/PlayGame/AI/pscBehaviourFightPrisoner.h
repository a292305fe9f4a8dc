#pragma once
// pscBehaviourFightPrisoner: the prisoner guards or strikes as its defensive attribute
// says, else parries what comes at it and pushes a guarding target. Its
// definition may keep it off the player or off the companions.

#include "Play/PlayGame/AI/pscBehaviourFightBoss.h"

namespace ZendelGame
{
class pscBehaviourFightPrisoner : public pscBehaviourFightBoss
{
    GCO_DECLARE_CLASS()

public:
    pscBehaviourFightPrisoner();
    ~pscBehaviourFightPrisoner() override = default;
    static gcoGameObject* create();

protected:
    bool pickTarget(float frameTime, gcoGameActor*& target) override;
    int32_t choosePurpose(gcoGameActor* me, gcoGameActor* target) override;
};
} // namespace ZendelGame
