#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoGameComponent::s_classDefinition;

const char* gcoGameComponent::getRegisteredName() { return "GameComponent"; }

[[maybe_unused]] static const bool s_registered = gcoGameComponent::s_classDefinition.initAbstract(
    &gcoGameLevelObject::s_classDefinition, sizeof(gcoGameComponent), &gcoGameComponent::getRegisteredName);
} // namespace ZendelGame
