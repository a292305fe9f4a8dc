#include "Play/PlayMain/pmaGameActorManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition pmaGameActorManager::s_classDefinition;

const char* pmaGameActorManager::getRegisteredName() { return "GameActorManager"; }

[[maybe_unused]] static const bool s_registered =
    (gcoGameActorManager::setFactory(&pmaGameActorManager::create),
     pmaGameActorManager::s_classDefinition.initSingleton(
         &gcoGameActorManager::s_classDefinition, sizeof(pmaGameActorManager), &pmaGameActorManager::getRegisteredName,
         &pmaGameActorManager::create, &gcoGameActorManager::destroyInstance,
         &gcoGameActorManager::getInstanceUnguarded, &gcoGameActorManager::setInstance));

gcoGameObject* pmaGameActorManager::create()
{
    return CommonCore::create<pmaGameActorManager>("PlayMain\\pmaGameActorManager", 126);
}

pmaGameActorManager* pmaGameActorManager::getInstance()
{
    gcoGameActorManager* instance = gcoGameActorManager::getInstance();
    return instance && instance->isKindOf(&s_classDefinition) ? static_cast<pmaGameActorManager*>(instance) : nullptr;
}

pmaGameActorManager* pmaGameActorManager::getInstanceDirect()
{
    gcoGameActorManager* instance = gcoGameActorManager::getInstanceDirect();
    return instance && instance->isKindOf(&s_classDefinition) ? static_cast<pmaGameActorManager*>(instance) : nullptr;
}

void pmaGameActorManager::afterDataObjectCreated() {}

void pmaGameActorManager::reservedHook() {}

void pmaGameActorManager::update(const gcoFrameData*) {}
} // namespace ZendelGame
