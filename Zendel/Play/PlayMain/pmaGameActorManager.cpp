#include "Play/PlayMain/pmaGameActorManager.h"

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kFactoryLine = 126;
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pmaGameActorManager, gcoGameActorManager, "GameActorManager",
                             "PlayMain\\pmaGameActorManager", kFactoryLine)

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
