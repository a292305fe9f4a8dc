#include "Game/GameCinematic/gciGAcCutCamera.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciGAcCutCamera::s_classDefinition;

const char* gciGAcCutCamera::getRegisteredName() { return "CutCamera"; }

[[maybe_unused]] static const bool s_registered = gciGAcCutCamera::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(gciGAcCutCamera), &gciGAcCutCamera::getRegisteredName, nullptr);
} // namespace ZendelGame
