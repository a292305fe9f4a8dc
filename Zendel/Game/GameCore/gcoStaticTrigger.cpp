#include "Game/GameCore/gcoStaticTrigger.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoStaticTrigger::s_classDefinition;

const char* gcoStaticTrigger::getRegisteredName() { return "StaticTrigger"; }

[[maybe_unused]] static const bool s_registered = gcoStaticTrigger::s_classDefinition.initAbstract(
    &gcoGameActor::s_classDefinition, sizeof(gcoStaticTrigger), &gcoStaticTrigger::getRegisteredName);
} // namespace ZendelGame
