/*
 * Finds the engine object of a streaming item through its actor, if any.
 */
#include "Game/GameCore/gcoGameActorStreamingItem.h"

#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
Zendel::zdiEngineObject* gcoGameActorStreamingItem::getOwnerEngineObject()
{
    return m_actor ? m_actor->getEngineObject() : nullptr;
}
} // namespace ZendelGame
