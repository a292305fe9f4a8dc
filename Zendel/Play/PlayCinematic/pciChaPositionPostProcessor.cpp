/*
 * Collects the objects that step keys moved during a frame and lifts the characters among them
 * when the frame ends. processTrack fills the list track by track, and endFrame resolves the
 * handles and empties it.
 */
#include "Play/PlayCinematic/pciChaPositionPostProcessor.h"

#include "Game/GameCinematic/gciKeyInterpolation.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciChaPositionPostProcessor::s_classDefinition;

const char* pciChaPositionPostProcessor::getRegisteredName() { return "ChaPositionPostProcessor"; }

[[maybe_unused]] static const bool s_chaPositionPostProcessorRegistered =
    pciChaPositionPostProcessor::s_classDefinition.initAbstract(&gciTrackPostProcessor::s_classDefinition,
                                                                sizeof(pciChaPositionPostProcessor),
                                                                &pciChaPositionPostProcessor::getRegisteredName);

void pciChaPositionPostProcessor::processTrack(gciGAcCutscenePlayer*, gciTrack*, int32_t, gciBoundObject bound,
                                               const gciKeyPair& pair, const float* from, const float* to)
{
    const gciKeyInterpolation* key = pair.before;
    // The span is open at its start and closed at its end, so adjoining updates count a key once:
    // with a key at 1.5, the update from 1.0 to 1.5 takes it and the one from 1.5 to 2.0 does not.
    if (key && key->getInterpolationType() == gciKeyInterpolation::kStep && from && to && *from < key->Time &&
        key->Time <= *to)
        addSnappedObject(bound);
}

void pciChaPositionPostProcessor::addSnappedObject(gciBoundObject object)
{
    if (object && !snappedObjects.contains(object))
        snappedObjects.pushBack(object);
}

void pciChaPositionPostProcessor::endFrame(gciGAcCutscenePlayer*)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    for (gciBoundObject object : snappedObjects)
    {
        // The list holds handles, not pointers, so an object that has no link by now is skipped,
        // as is one that is no character.
        Zendel::zdiEngineObject* link = scene ? scene->getObjectLink(static_cast<Zendel::zdiHandle>(object)) : nullptr;
        pgmGAcCharacter* character = link ? pgmGAcCharacter::fromActor(link->getGameObject()) : nullptr;
        pgmGCoMovementController* movement = character ? character->getMovementController() : nullptr;
        if (movement && movement->getBody())
            movement->raisePosition(kLift, kSettle);
    }
    // Cleared even when there was no scene service, so no snap is carried into the next frame.
    snappedObjects.clear();
}
} // namespace ZendelGame
