#include "Game/GameCore/gcoResourceContextProxy.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
void gcoResourceContextProxy::addResource(const char* name)
{
    if (!name || name[0] == '\0')
        return;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (Zendel::zdiResourceService* resources = host ? host->getResourceService() : nullptr)
        resources->loadByName(m_context, name);
}
} // namespace ZendelGame
