#include "Game/GameCinematic/gciKeyActionDuration.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActionDuration::s_classDefinition;

const char* gciKeyActionDuration::getRegisteredName() { return "KeyActionDuration"; }

[[maybe_unused]] static const bool s_registered = gciKeyActionDuration::s_classDefinition.initAbstract(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActionDuration), &gciKeyActionDuration::getRegisteredName);
} // namespace ZendelGame
