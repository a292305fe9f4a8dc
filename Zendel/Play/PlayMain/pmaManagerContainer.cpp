#include "Play/PlayMain/pmaManagerContainer.h"

namespace ZendelGame
{
gcoGameObjectDefinition pmaManagerContainer::s_classDefinition;

const char* pmaManagerContainer::getRegisteredName() { return "PlayManagerContainer"; }

[[maybe_unused]] static const bool s_registered =
    (gcoManagerContainer::setFactory(&pmaManagerContainer::create),
     pmaManagerContainer::s_classDefinition.initSingleton(
         &gcoManagerContainer::s_classDefinition, sizeof(pmaManagerContainer), &pmaManagerContainer::getRegisteredName,
         &pmaManagerContainer::create, &gcoManagerContainer::destroyInstance,
         &gcoManagerContainer::getInstanceUnguarded, &gcoManagerContainer::setInstance));

gcoGameObject* pmaManagerContainer::create()
{
    return CommonCore::create<pmaManagerContainer>("PlayMain\\pmaManagerContainer", 37);
}
} // namespace ZendelGame
