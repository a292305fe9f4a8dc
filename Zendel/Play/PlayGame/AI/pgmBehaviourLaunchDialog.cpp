/*
 * Asks the cinematic manager for one dialogue on each activation, with the owner as speaker and
 * both names taken from the definition. It remembers nothing between activations, so each further
 * one makes the request again.
 */
#include "Play/PlayGame/AI/pgmBehaviourLaunchDialog.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayLibrary/AI/pliBehaviourLaunchDialog.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourLaunchDialog::s_classDefinition;

const char* pgmBehaviourLaunchDialog::getRegisteredName() { return "pgmBehaviourLaunchDialog"; }

gcoGameObject* pgmBehaviourLaunchDialog::create()
{
    return CommonCore::create<pgmBehaviourLaunchDialog>("PlayGame\\pgmBehaviourLaunchDialog", __LINE__);
}

[[maybe_unused]] static const bool s_pgmBehaviourLaunchDialogRegistered =
    pgmBehaviourLaunchDialog::s_classDefinition.initWithFactory(
        &pgmBehaviour::s_classDefinition, sizeof(pgmBehaviourLaunchDialog),
        &pgmBehaviourLaunchDialog::getRegisteredName, &pgmBehaviourLaunchDialog::create);

void pgmBehaviourLaunchDialog::onActivate()
{
    gcoGameActor* owner = getOwnerActor();
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    // The kind test has to come before the static_cast below, which checks nothing by itself. If
    // one of these is missing, the activation passes without a dialogue.
    if (!owner || !cinematics || !m_definition ||
        !m_definition->isKindOf(pliBehaviourLaunchDialog::getStaticMetadata()))
        return;
    const auto* definition = static_cast<const pliBehaviourLaunchDialog*>(m_definition);
    // A refused request is not repeated from here, since update is empty; the next attempt comes
    // with the next activation.
    cinematics->playDialog(owner->getWorld(), owner, definition->charName.get(), definition->dialogName.get(), false,
                           -1.0f, false);
}

void pgmBehaviourLaunchDialog::update(const gcoFrameData*) {}
} // namespace ZendelGame
