/*
 * Passes the end of loading on to the owning companion spawn, which then applies its spawned
 * state.
 */
#include "Play/PlayGame/World/pgmGAcSpawnCompanionResources.h"

#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"

namespace ZendelGame
{
void pgmGAcSpawnCompanionResources::onLoaded()
{
    if (auto* spawn = gcoInstanceAs<pgmGAcSpawnCompanion>(m_actor))
        spawn->applySpawnedToActor();
}
} // namespace ZendelGame
