#pragma once
// pscBehaviourFightDog: the dog boss turns on an opponent that strikes it from near by,
// pushes a guarding target and parries one that aims at it.

#include "Play/PlayGame/AI/pscBehaviourFightBoss.h"

namespace ZendelGame
{
class pscBehaviourFightDog : public pscBehaviourFightBoss
{
    GCO_DECLARE_CLASS()

public:
    pscBehaviourFightDog();
    ~pscBehaviourFightDog() override = default;
    static gcoGameObject* create();

protected:
    bool pickTarget(float frameTime, gcoGameActor*& target) override;
    int32_t choosePurpose(gcoGameActor* me, gcoGameActor* target) override;
};
} // namespace ZendelGame
