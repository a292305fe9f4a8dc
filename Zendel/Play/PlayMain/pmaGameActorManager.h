#pragma once
// pmaGameActorManager: the game's actor manager. Once per frame it updates the
// world's actors and components class by class in a fixed order, and it
// distributes game events to the classes that react to them.
//
// Registered as "GameActorManager" with the hooks of gcoGameActorManager.

#include "Game/GameCore/gcoGameActorManager.h"

namespace ZendelGame
{
class pmaGameActorManager : public gcoGameActorManager
{
    GCO_DECLARE_CLASS()

public:
    pmaGameActorManager() = default;

    void afterDataObjectCreated() override;
    void reservedHook() override;
    // The frame's actor pass (the game manager reaches it without the
    // validity test).
    void update(const gcoFrameData* frameData) override;

    // Factory: a new actor manager; null when the host refuses the block.
    static gcoGameObject* create();
    // The actor manager while the host answers valid, null otherwise.
    static pmaGameActorManager* getInstance();
    // The actor manager without the validity test.
    static pmaGameActorManager* getInstanceDirect();
};
} // namespace ZendelGame
