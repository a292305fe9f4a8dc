#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoGameActor::s_classDefinition;

const char* gcoGameActor::getRegisteredName() { return "GameActor"; }

[[maybe_unused]] static const bool s_registered = gcoGameActor::s_classDefinition.initAbstract(
    &gcoGameLevelObject::s_classDefinition, sizeof(gcoGameActor), &gcoGameActor::getRegisteredName);
} // namespace ZendelGame
