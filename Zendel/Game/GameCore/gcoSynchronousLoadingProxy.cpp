/*
 * Turns each resource name it is given into an immediate load by the host, and keeps no state.
 */
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
void gcoSynchronousLoadingProxy::addResource(const char* name)
{
    if (!name || name[0] == '\0')
        return;
    if (Zendel::zdiResourceService* resources = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService))
        resources->loadNow(name);
}
} // namespace ZendelGame
