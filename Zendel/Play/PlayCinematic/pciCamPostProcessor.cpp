/*
 * Holds back or passes on a player's pending camera cut at the end of its frame. The waiting case
 * returns before the base call, so the cut stays pending and is looked at again next frame. Once a
 * cut at the start has gone through, the bound characters are cleared of what they were playing.
 */
#include "Play/PlayCinematic/pciCamPostProcessor.h"

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciCamPostProcessor::s_classDefinition;

const char* pciCamPostProcessor::getRegisteredName() { return "PlayCamPostProcessor"; }

// Nothing reads the flag; it is there so that initAbstract runs during static initialization.
[[maybe_unused]] static const bool s_camPostProcessorRegistered = pciCamPostProcessor::s_classDefinition.initAbstract(
    &gciCamPostProcessor::s_classDefinition, sizeof(pciCamPostProcessor), &pciCamPostProcessor::getRegisteredName);

void pciCamPostProcessor::endFrame(gciGAcCutscenePlayer* player)
{
    if (!active || !player)
        return;
    const auto* dialog = gcoInstanceAs<pciGacDialogPlayer>(player->getDialogPlayer());
    if (dialog && (dialog->getDialogType() == 1 || dialog->getDialogType() == 2) &&
        !dialog->isLinePlayingNodeCutscene())
        return; // the generated line keeps the camera: the cut waits
    // Copied before the base call, so the test below sees this frame's value whatever that call
    // does to the member.
    const bool atStart = cutAtStart;
    gciCamPostProcessor::endFrame(player);
    if (!atStart)
        return;
    Zendel::zdiAnimationService* animation = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    for (int32_t i = 0; i < player->getGameObjectCount(); ++i)
    {
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(player->getGameObjectOfHandle(i));
        pgmGCoCharacterActionController* controller = character ? character->getActionController() : nullptr;
        // A character that refuses an interruption at this priority keeps its animations as well
        // as its actions.
        if (!controller || !controller->canInterrupt(kCutPriority))
            continue;
        controller->stopActionsByMask(pgmGCoActionController::kAllSlots, kCutPriority, 0.0f);
        if (controller->isAlive() && animation)
            if (gcoGameActor* owner = controller->getOwnerActor())
                animation->stopAnimations(owner->getEngineObject(), 0.0f, kCutPriority, 0);
    }
}
} // namespace ZendelGame
