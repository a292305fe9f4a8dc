#include "Game/GameCore/gcoGameActorManager.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoGameActorManager::s_classDefinition;
gcoGameActorManager* gcoGameActorManager::s_instance = nullptr;
gcoFactory gcoGameActorManager::s_factory = nullptr;

const char* gcoGameActorManager::getRegisteredName() { return "gcoGameActorManager"; }

[[maybe_unused]] static const bool s_registered = gcoGameActorManager::s_classDefinition.initSingleton(
    &gcoManager::s_classDefinition, sizeof(gcoGameActorManager), &gcoGameActorManager::getRegisteredName,
    &gcoGameActorManager::create, &gcoGameActorManager::destroyInstance, &gcoGameActorManager::getInstanceUnguarded,
    &gcoGameActorManager::setInstance);

gcoGameObject* gcoGameActorManager::create() { return s_factory ? s_factory() : nullptr; }

void gcoGameActorManager::destroyInstance()
{
    if (!s_instance)
        return;
    constexpr uint32_t kDestroyInstanceLine = 27;
    void* block = static_cast<void*>(s_instance);
    s_instance->destroy(0);
    CommonCore::memoryFree(block, "GameCore\\gcoGameActorManager", kDestroyInstanceLine);
    s_instance = nullptr;
}

gcoGameObject* gcoGameActorManager::getInstanceUnguarded() { return s_instance; }

gcoGameObject* gcoGameActorManager::setInstance(gcoGameObject* object)
{
    if (!object || object->isKindOf(&s_classDefinition))
        s_instance = static_cast<gcoGameActorManager*>(object);
    return s_instance;
}

gcoGameActorManager* gcoGameActorManager::getInstance() { return gcoGuardedInstance(s_instance); }

void gcoGameActorManager::afterDataObjectCreated() {}

void gcoGameActorManager::reservedHook() {}

void gcoGameActorManager::update(const gcoFrameData*) {}
} // namespace ZendelGame
