#include "Game/GameCore/gcoGameActorObserver.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
void gcoGameActorObserver::onActorDestroyed(gcoGameActor*) {}

void gcoGameActorObserver::destroy(uint32_t flags)
{
    // The observer is usually a second base: free the complete object, not this part.
    void* block = dynamic_cast<void*>(this);
    this->~gcoGameActorObserver();
    if (flags & 1u)
        CommonCore::classFree(block);
}
} // namespace ZendelGame
