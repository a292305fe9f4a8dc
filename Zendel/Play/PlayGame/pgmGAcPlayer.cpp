/*
 * Registers the player as a kind of character and adds one component to those the character sets
 * up.
 */
#include "Play/PlayGame/pgmGAcPlayer.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcPlayer::s_classDefinition;

const char* pgmGAcPlayer::getRegisteredName() { return "PlayPlayer"; }

gcoGameObject* pgmGAcPlayer::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcPlayer>(handle, "PlayGame\\pgmGAcPlayer.h", __LINE__);
}

void pgmGAcPlayer::initComponents()
{
    pgmGAcCharacter::initComponents();
    // The returned component is not kept here, so code that needs it has to look it up on the
    // actor.
    getOrCreateComponent("ExperienceController", true, false);
}

[[maybe_unused]] static const bool s_registered =
    pgmGAcPlayer::s_classDefinition.initWithArgFactory(&pgmGAcCharacter::s_classDefinition, sizeof(pgmGAcPlayer),
                                                       &pgmGAcPlayer::getRegisteredName, &pgmGAcPlayer::createWithArg);
} // namespace ZendelGame
