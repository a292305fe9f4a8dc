/*
 * Hands each resource name on to the target item's own addResource.
 */
#include "Game/GameCore/gcoStreamingItemProxy.h"

#include "Common/CommonCore/zdStreamingItem.h"

namespace ZendelGame
{
void gcoStreamingItemProxy::addResource(const char* name)
{
    if (m_target)
        m_target->addResource(name);
}
} // namespace ZendelGame
