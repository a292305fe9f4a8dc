#pragma once
// pgmStaticSpawnResources: the streaming item of a static spawn trigger
// (embedded in it). It carries, as sub-items, the streaming items of the
// spawns and squads the trigger names, so that they are loaded with the
// trigger's own; the trigger itself has nothing to build when they arrive.

#include "Game/GameCore/gcoGameActorStreamingItem.h"

namespace ZendelGame
{
class pgmStaticSpawnResources final : public gcoGameActorStreamingItem
{
public:
    explicit pgmStaticSpawnResources(gcoGameActor* owner) : gcoGameActorStreamingItem(owner) {}
    ~pgmStaticSpawnResources() override = default;

    // The sub-items load and build themselves.
    void onLoaded() override {}
    void onUnloaded() override {}
};
} // namespace ZendelGame
