/*
 * Registers the play-level class name helper as a singleton that builds on
 * gliGameComponentClassNameHelper and shares its instance.
 */
#include "Play/PlayLibrary/pliGameComponentClassNameHelper.h"

namespace ZendelGame
{
gcoGameObjectDefinition pliGameComponentClassNameHelper::s_classDefinition;

const char* pliGameComponentClassNameHelper::getRegisteredName() { return "PlayGameComponentClassNameHelper"; }

// Runs during static initialisation and must stay below s_classDefinition, which has to be
// constructed first. Destroying, reading and setting the instance use the base class's functions,
// so only the name and the creation are specific to this class.
[[maybe_unused]] static const bool s_registered = pliGameComponentClassNameHelper::s_classDefinition.initSingleton(
    &gliGameComponentClassNameHelper::s_classDefinition, sizeof(pliGameComponentClassNameHelper),
    &pliGameComponentClassNameHelper::getRegisteredName, &pliGameComponentClassNameHelper::create,
    &gliGameComponentClassNameHelper::destroyInstance, &gliGameComponentClassNameHelper::getInstanceUnguarded,
    &gliGameComponentClassNameHelper::setInstance);

gcoGameObject* pliGameComponentClassNameHelper::create()
{
    constexpr uint32_t kCreateLine = 49;
    return CommonCore::create<pliGameComponentClassNameHelper>("PlayLibrary\\pliGameComponentLibrary", kCreateLine);
}

pliGameComponentClassNameHelper* pliGameComponentClassNameHelper::getInstance()
{
    // The instance is held by the base class, so it is fetched there and converted to this type.
    return gcoInstanceAs<pliGameComponentClassNameHelper>(gliGameComponentClassNameHelper::getInstance());
}

const char* pliGameComponentClassNameHelper::getComponentClassName(const gliGameComponent*) const { return nullptr; }
} // namespace ZendelGame
