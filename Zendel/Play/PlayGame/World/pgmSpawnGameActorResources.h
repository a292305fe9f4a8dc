#pragma once
// pgmSpawnGameActorResources: the streaming item of a spawn game actor
// (embedded in it). It carries the streaming items of the spawned actor;
// once they are loaded the actor is shown or hidden as the spawn decided.

#include "Game/GameCore/gcoGameActorStreamingItem.h"

namespace ZendelGame
{
class pgmSpawnGameActorResources final : public gcoGameActorStreamingItem
{
public:
    explicit pgmSpawnGameActorResources(gcoGameActor* owner) : gcoGameActorStreamingItem(owner) {}
    ~pgmSpawnGameActorResources() override = default;

    // The spawned actor's enabled state becomes the spawn's decision.
    void onLoaded() override;
    // The actor keeps its state until the spawn decides again.
    void onUnloaded() override {}
};
} // namespace ZendelGame
