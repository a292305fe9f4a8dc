#pragma once
// pgmInteractiveObjectResources: the streaming item of an interactive object
// (embedded in it). The host loads what the object registered on it and says
// when it arrives and leaves; the object then builds or drops its animations
// and plays its stance.

#include "Game/GameCore/gcoGameActorStreamingItem.h"

namespace ZendelGame
{
class pgmInteractiveObjectResources final : public gcoGameActorStreamingItem
{
public:
    explicit pgmInteractiveObjectResources(gcoGameActor* owner) : gcoGameActorStreamingItem(owner) {}
    ~pgmInteractiveObjectResources() override = default;

    // The owner's onResourcesLoaded, when the owner is an interactive object.
    void onLoaded() override;
    // The owner's onResourcesUnloaded, likewise.
    void onUnloaded() override;
};
} // namespace ZendelGame
