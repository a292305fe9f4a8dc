#pragma once
// The small interface through which other objects (triggers, controllers,
// squads, behaviours, fight instances) learn that an actor is being released.
// Classes mix it in beside their main base and register with
// gcoGameActor::addObserver.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameActor;

class gcoGameActorObserver
{
public:
    gcoGameActorObserver() = default;
    gcoGameActorObserver(const gcoGameActorObserver&) = default;
    gcoGameActorObserver& operator=(const gcoGameActorObserver&) = default;
    virtual ~gcoGameActorObserver() = default;

    // The actor is being released; it forgets its observers right before this
    // call, so the observer need not (but may) remove itself.
    virtual void onActorDestroyed(gcoGameActor* actor);
    // Deleting destructor: runs the destructor chain and, with bit 0 of flags,
    // frees the whole object through the host.
    virtual void destroy(uint32_t flags);
};
} // namespace ZendelGame
