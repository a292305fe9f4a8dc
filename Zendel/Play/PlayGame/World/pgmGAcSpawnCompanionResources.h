#pragma once
// pgmGAcSpawnCompanionResources: the two streaming items of a companion spawn
// (embedded in it): one carries the companion actor's items, the other (the
// party's) carries the first and is wanted while the companion travels with
// the party. Once either is loaded the actor is shown or hidden as the spawn
// decided, unless another spawn or the party keeps it.

#include "Game/GameCore/gcoGameActorStreamingItem.h"

namespace ZendelGame
{
class pgmGAcSpawnCompanionResources final : public gcoGameActorStreamingItem
{
public:
    explicit pgmGAcSpawnCompanionResources(gcoGameActor* owner) : gcoGameActorStreamingItem(owner) {}
    ~pgmGAcSpawnCompanionResources() override = default;

    void onLoaded() override;
    // The actor keeps its state until the spawn decides again.
    void onUnloaded() override {}
};
} // namespace ZendelGame
