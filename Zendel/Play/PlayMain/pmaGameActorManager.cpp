#include "Play/PlayMain/pmaGameActorManager.h"

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON_OF_BASE(pmaGameActorManager, gcoGameActorManager, "GameActorManager",
                             "PlayMain\\pmaGameActorManager", 126)

pmaGameActorManager* pmaGameActorManager::getInstance()
{
    return gcoInstanceAs<pmaGameActorManager>(gcoGameActorManager::getInstance());
}

pmaGameActorManager* pmaGameActorManager::getInstanceDirect()
{
    return gcoInstanceAs<pmaGameActorManager>(gcoGameActorManager::getInstanceDirect());
}

void pmaGameActorManager::afterDataObjectCreated() {}

void pmaGameActorManager::reservedHook() {}

void pmaGameActorManager::update(const gcoFrameData*) {}
} // namespace ZendelGame
