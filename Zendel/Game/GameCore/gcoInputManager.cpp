#include "Game/GameCore/gcoInputManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoInputManager::s_classDefinition;
gcoInputManager* gcoInputManager::s_instance = nullptr;
gcoFactory gcoInputManager::s_factory = nullptr;

const char* gcoInputManager::getRegisteredName() { return "InputManager"; }

[[maybe_unused]] static const bool s_registered = gcoInputManager::s_classDefinition.initSingleton(
    &gcoManager::s_classDefinition, sizeof(gcoInputManager), &gcoInputManager::getRegisteredName,
    &gcoInputManager::create, &gcoInputManager::destroyInstance, &gcoInputManager::getInstanceUnguarded,
    &gcoInputManager::setInstance);

gcoGameObject* gcoInputManager::create() { return s_factory ? s_factory() : nullptr; }

void gcoInputManager::destroyInstance() { gcoDestroySingleton(s_instance, "GameCore/gcoInputManager", 29); }

gcoGameObject* gcoInputManager::getInstanceUnguarded() { return s_instance; }

gcoGameObject* gcoInputManager::setInstance(gcoGameObject* object)
{
    if (!object || object->isKindOf(&s_classDefinition))
        s_instance = static_cast<gcoInputManager*>(object);
    return s_instance;
}

gcoInputManager* gcoInputManager::getInstance() { return gcoGuardedInstance(s_instance); }

bool gcoInputManager::copyInto(gcoGameObject*) const { return false; }

bool gcoInputManager::loadPlayerConfigs(const char*) { return true; }

void gcoInputManager::update() {}
} // namespace ZendelGame
