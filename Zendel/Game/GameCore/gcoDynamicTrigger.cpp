#include "Game/GameCore/gcoDynamicTrigger.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoDynamicTrigger::s_classDefinition;

const char* gcoDynamicTrigger::getRegisteredName() { return "DynamicTrigger"; }

[[maybe_unused]] static const bool s_registered = gcoDynamicTrigger::s_classDefinition.initAbstract(
    &gcoGameComponent::s_classDefinition, sizeof(gcoDynamicTrigger), &gcoDynamicTrigger::getRegisteredName);
} // namespace ZendelGame
