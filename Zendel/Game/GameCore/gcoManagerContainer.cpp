#include "Game/GameCore/gcoManagerContainer.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoManagerContainer::s_classDefinition;
gcoManagerContainer* gcoManagerContainer::s_instance = nullptr;
gcoFactory gcoManagerContainer::s_factory = nullptr;

const char* gcoManagerContainer::getRegisteredName() { return "GameManagerContainer"; }

[[maybe_unused]] static const bool s_registered = gcoManagerContainer::s_classDefinition.initSingleton(
    &gcoManager::s_classDefinition, sizeof(gcoManagerContainer), &gcoManagerContainer::getRegisteredName,
    &gcoManagerContainer::create, &gcoManagerContainer::destroyInstance, &gcoManagerContainer::getInstanceUnguarded,
    &gcoManagerContainer::setInstance);

gcoGameObject* gcoManagerContainer::create() { return s_factory ? s_factory() : nullptr; }

void gcoManagerContainer::destroyInstance() { gcoDestroySingleton(s_instance, "GameCore/gcoManagerContainer", 13); }

gcoGameObject* gcoManagerContainer::getInstanceUnguarded() { return s_instance; }

gcoGameObject* gcoManagerContainer::setInstance(gcoGameObject* object)
{
    if (!object || object->isKindOf(&s_classDefinition))
        s_instance = static_cast<gcoManagerContainer*>(object);
    return s_instance;
}

gcoManagerContainer* gcoManagerContainer::getInstance() { return gcoGuardedInstance(s_instance); }
} // namespace ZendelGame
