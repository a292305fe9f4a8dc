#pragma once
// pscBehaviourFightWorm: the worm boss strikes the controlled character, under its own
// fight camera while it runs.

#include "Play/PlayGame/AI/pscBehaviourFightBoss.h"

namespace ZendelGame
{
class pscBehaviourFightWorm : public pscBehaviourFightBoss
{
    GCO_DECLARE_CLASS()

public:
    pscBehaviourFightWorm();
    ~pscBehaviourFightWorm() override = default;
    static gcoGameObject* create();
    // The fight's own, then its camera mode.
    void onActivate() override;
    // The fight's own, then the camera back to none.
    void onDeactivate() override;

protected:
    bool pickTarget(float frameTime, gcoGameActor*& target) override;
    int32_t choosePurpose(gcoGameActor* me, gcoGameActor* target) override;
};
} // namespace ZendelGame
