/*
 * Resets the characters bound to a starting cutscene player. The activate pass runs the base class
 * step, then visits each bound object and keeps only characters that have an action controller;
 * for those it stops the running actions and requests the normal stance. Actors passed to
 * keepActor beforehand are left alone, and the list is emptied at the end of the pass, so it
 * serves a single activation.
 */
#include "Play/PlayCinematic/pciInitCinematicPostProcessor.h"

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciInitCinematicPostProcessor::s_classDefinition;

const char* pciInitCinematicPostProcessor::getRegisteredName() { return "PlayInitCinematicPostProcessor"; }

[[maybe_unused]] static const bool s_initCinematicPostProcessorRegistered =
    pciInitCinematicPostProcessor::s_classDefinition.initAbstract(&gciInitCinematicPostProcessor::s_classDefinition,
                                                                  sizeof(pciInitCinematicPostProcessor),
                                                                  &pciInitCinematicPostProcessor::getRegisteredName);

namespace
{
// The stance change plays at once with this priority and blend.
constexpr int32_t kStancePriority = 2;
constexpr int32_t kStanceBlend = 0;
} // namespace

void pciInitCinematicPostProcessor::keepActor(gcoGameActor* actor)
{
    // Null and repeated actors are ignored, so getKeptCount gives the number of distinct actors.
    if (actor && !keptActors.contains(actor))
        keptActors.pushBack(actor);
}

void pciInitCinematicPostProcessor::activate(gciGAcCutscenePlayer* player)
{
    const auto* dialog = player ? gcoInstanceAs<pciGacDialogPlayer>(player->getDialogPlayer()) : nullptr;
    // A cutscene without a dialogue gives a null dialog here and carries on. An ambient one (type
    // 2) returns before the base step as well.
    if (!player || (dialog && dialog->getDialogType() == 2))
        return;
    gciInitCinematicPostProcessor::activate(player);
    for (int32_t i = 0; i < player->getGameObjectCount(); ++i)
    {
        gcoGameObject* object = player->getGameObjectOfHandle(i);
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(object);
        pgmGCoCharacterActionController* controller = character ? character->getActionController() : nullptr;
        if (!controller)
            continue;
        const pgmCharacterState* state = character->getCharacterState();
        const int32_t stance = controller->getStance();
        // Both tests must hold: a character flagged dead but still in another stance is reset like
        // a living one.
        if (state && state->isDead() && (stance == pliLibEActionStance_DEAD || stance == pliLibEActionStance_DYING))
            continue;
        if (keptActors.contains(character))
            continue;
        controller->stopAllActions();
        controller->requestStance(pliLibEActionStance_NORMAL, kStancePriority, kStanceBlend, true);
    }
    // The list holds bare pointers and would otherwise exempt these actors from the next
    // cutscene's reset too.
    keptActors.clear();
}
} // namespace ZendelGame
