#include "Play/PlayGame/World/pgmGAcStartPlayer.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcStartPlayer::s_classDefinition;

const char* pgmGAcStartPlayer::getRegisteredName() { return "StartPlayer"; }

gcoGameObject* pgmGAcStartPlayer::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcStartPlayer>(handle, "PlayGame\\pgmGAcStartPlayer.h", __LINE__);
}

[[maybe_unused]] static const bool s_registered = pgmGAcStartPlayer::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pgmGAcStartPlayer), &pgmGAcStartPlayer::getRegisteredName,
    &pgmGAcStartPlayer::createWithArg);
} // namespace ZendelGame
