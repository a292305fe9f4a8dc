#include "Play/PlayCore/pcoInputManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition pcoInputManager::s_classDefinition;

const char* pcoInputManager::getRegisteredName() { return "InputManager"; }

[[maybe_unused]] static const bool s_registered =
    (gcoInputManager::setFactory(&pcoInputManager::create),
     pcoInputManager::s_classDefinition.initSingleton(
         &gcoInputManager::s_classDefinition, sizeof(pcoInputManager), &pcoInputManager::getRegisteredName,
         &pcoInputManager::create, &gcoInputManager::destroyInstance, &gcoInputManager::getInstanceUnguarded,
         &gcoInputManager::setInstance));

gcoGameObject* pcoInputManager::create()
{
    return CommonCore::create<pcoInputManager>("PlayCore\\pcoInputManager", 12);
}

pcoInputManager* pcoInputManager::getInstanceGuarded()
{
    gcoInputManager* instance = gcoInputManager::getInstance();
    return instance && instance->isKindOf(&s_classDefinition) ? static_cast<pcoInputManager*>(instance) : nullptr;
}

void pcoInputManager::update() {}
} // namespace ZendelGame
