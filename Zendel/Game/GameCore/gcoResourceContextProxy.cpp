/*
 * Passes each non-empty name with the stored context to the host's resource service, dropping it
 * silently when there is none.
 */
#include "Game/GameCore/gcoResourceContextProxy.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
void gcoResourceContextProxy::addResource(const char* name)
{
    if (!name || name[0] == '\0')
        return;
    if (Zendel::zdiResourceService* resources = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService))
        resources->loadByName(m_context, name);
}
} // namespace ZendelGame
