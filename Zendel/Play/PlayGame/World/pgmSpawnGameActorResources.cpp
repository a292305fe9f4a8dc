/*
 * Once loaded, the spawned actor takes the enabled state its spawn decided; without spawn or actor
 * nothing happens.
 */
#include "Play/PlayGame/World/pgmSpawnGameActorResources.h"

#include "Play/PlayGame/World/pgmGAcSpawnGameActor.h"

namespace ZendelGame
{
void pgmSpawnGameActorResources::onLoaded()
{
    auto* spawn = gcoInstanceAs<pgmGAcSpawnGameActor>(m_actor);
    if (gcoGameActor* actor = spawn ? spawn->getActor() : nullptr)
        actor->setEnabled(spawn->isSpawned());
}
} // namespace ZendelGame
