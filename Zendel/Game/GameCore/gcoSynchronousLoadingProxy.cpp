#include "Game/GameCore/gcoSynchronousLoadingProxy.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
void gcoSynchronousLoadingProxy::addResource(const char* name)
{
    if (!name || name[0] == '\0')
        return;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (Zendel::zdiResourceService* resources = host ? host->getResourceService() : nullptr)
        resources->loadNow(name);
}
} // namespace ZendelGame
