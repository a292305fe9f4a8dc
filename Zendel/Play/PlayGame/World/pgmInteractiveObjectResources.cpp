/*
 * Passes the streaming item's load and unload notices on to the interactive object it belongs to;
 * for an actor of another class both do nothing.
 */
#include "Play/PlayGame/World/pgmInteractiveObjectResources.h"

#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"

namespace ZendelGame
{
void pgmInteractiveObjectResources::onLoaded()
{
    if (pgmGAcInteractiveObject* owner = gcoInstanceAs<pgmGAcInteractiveObject>(m_actor))
        owner->onResourcesLoaded();
}

void pgmInteractiveObjectResources::onUnloaded()
{
    if (pgmGAcInteractiveObject* owner = gcoInstanceAs<pgmGAcInteractiveObject>(m_actor))
        owner->onResourcesUnloaded();
}
} // namespace ZendelGame
