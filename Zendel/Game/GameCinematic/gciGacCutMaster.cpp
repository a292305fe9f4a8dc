#include "Game/GameCinematic/gciGacCutMaster.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciGacCutMaster::s_classDefinition;

const char* gciGacCutMaster::getRegisteredName() { return "CutMaster"; }

[[maybe_unused]] static const bool s_registered = gciGacCutMaster::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(gciGacCutMaster), &gciGacCutMaster::getRegisteredName, nullptr);
} // namespace ZendelGame
