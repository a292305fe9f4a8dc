/*
 * Registers the "StartPlayer" class with pgmWaypoint's definition and gives its actors a character
 * component through the scene service.
 */
#include "Play/PlayGame/World/pgmGAcStartPlayer.h"

#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcStartPlayer::s_classDefinition;

const char* pgmGAcStartPlayer::getRegisteredName() { return "StartPlayer"; }

gcoGameObject* pgmGAcStartPlayer::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcStartPlayer>(handle, "PlayGame\\pgmGAcStartPlayer.h", __LINE__);
}

// The flag exists only so that its initialiser registers the class during static initialisation.
[[maybe_unused]] static const bool s_gAcStartPlayerRegistered = pgmGAcStartPlayer::s_classDefinition.initWithArgFactory(
    &pgmWaypoint::s_classDefinition, sizeof(pgmGAcStartPlayer), &pgmGAcStartPlayer::getRegisteredName,
    &pgmGAcStartPlayer::createWithArg);

void pgmGAcStartPlayer::initComponents()
{
    // Calls gcoGameActor's version directly, so any pgmWaypoint override would not run.
    gcoGameActor::initComponents();
    // An existing kStartNodeKind component ends the call here, before another is requested.
    if (!m_engineObject || getEngineComponent(kStartNodeKind))
        return;
    if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
        scene->createCharacterComponent(getHandle());
}
} // namespace ZendelGame
