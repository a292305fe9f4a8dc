/*
 * Plays one voice event through the host and ties a lip-sync animation to it. playLine fills
 * soundHandle, so it has to run before startLipSync, which reads that handle to decide whether the
 * mouth leaves the speaker's actions. From then on update polls the host each frame: it retries
 * the lip sync until it is made or given up, and calls stop when the sound has ended.
 */
#include "Play/PlayCinematic/pciDialogVoice.h"

#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"

namespace ZendelGame
{
namespace
{
void setMouthAllowed(gcoGameActor* speaker, bool allowed)
{
    if (pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(speaker))
        controller->setMouthAllowed(allowed);
}
} // namespace

bool pciDialogVoice::playLine(gcoGameActor* speaker, Zendel::zdiHandle emitter, const char* dialogId,
                              const char* lineId, const char* event)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host || !event || !event[0])
        return false;
    char bank[pliDialogLibrary::kVoiceBankRoom];
    if (!pliDialogLibrary::writeVoiceBankFileName(dialogId, lineId, bank, sizeof bank) ||
        !host->hasSoundEvent(bank, event))
        return false;
    // Reached only once the bank is known to hold the event, so a refused line leaves the voice
    // already playing untouched.
    stop(speaker);
    host->playSound(&soundHandle, emitter, bank, event, 0);
    return soundHandle != 0;
}

void pciDialogVoice::startLipSync(gcoGameActor* speaker)
{
    lipSyncWanted = soundHandle != 0;
    setMouthAllowed(speaker, !lipSyncWanted);
    updateLipSync(speaker);
}

void pciDialogVoice::updateLipSync(gcoGameActor* speaker)
{
    // At most one request succeeds per line: started blocks a second one, and a cleared wanted
    // ends the retries.
    if (!lipSyncWanted || lipSyncStarted)
        return;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    uint32_t info = 0;
    // The host may not know a sound on its first frame: the sync waits.
    if (!host || !host->getSoundHandleInfo(soundHandle, &info))
        return;
    Zendel::zdiAnimationService* animations = host->getAnimationService();
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(speaker);
    const pgmGCoGraphicController* graphic = character ? character->getGraphicController() : nullptr;
    const Zendel::zdiHandle model = graphic ? graphic->getSceneModel() : 0;
    if (animations && model)
    {
        pgmAnimationRequest request;
        pgmAnimationRequest::init(request);
        request.header = Zendel::zdiAnimationRequestKind::LIP_SYNC;
        // The name field carries the value the host gave for the sound, not a text.
        request.animationName.m_offset = info;
        request.reserved = animations->getAnimationHandle(speaker->getEngineObject());
        request.blendInTime = kLipSyncBlendIn;
        request.mode = Zendel::zdiAnimationMode::ENDLESS;
        // Only the size is checked here. Reordered fields would still compile, so both structs
        // have to change together.
        static_assert(sizeof(request) == sizeof(Zendel::zdiAnimationRequest), "one record, read by the host as it is");
        lipSyncHandle = uint32_t(
            animations->findModelAnimation(model, reinterpret_cast<const Zendel::zdiAnimationRequest*>(&request)));
    }
    if (lipSyncHandle != 0)
    {
        lipSyncStarted = true;
        lipSyncModel = model;
        return;
    }
    // No animation service, no model and a zero handle all end here. The mouth is returned now
    // because stop, finding both flags false, would not do it.
    lipSyncWanted = false;
    setMouthAllowed(speaker, true);
}

void pciDialogVoice::update(gcoGameActor* speaker)
{
    updateLipSync(speaker);
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (soundHandle && host && !host->isSoundPlaying(soundHandle))
        stop(speaker);
}

void pciDialogVoice::stop(gcoGameActor* speaker)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (soundHandle && host)
        host->stopSound(soundHandle);
    if (lipSyncHandle && lipSyncModel && host)
    {
        if (Zendel::zdiAnimationService* animations = host->getAnimationService())
            animations->stopModelAnimations(lipSyncModel, kLipSyncFadeOut, Zendel::zdiAnimationStopMode::ONE,
                                            int32_t(lipSyncHandle));
    }
    // A line stopped before startLipSync never took the mouth, so its actions are left alone.
    if (lipSyncWanted || lipSyncStarted)
        setMouthAllowed(speaker, true);
    // Cleared last, since the steps above read these fields. A second stop then finds nothing to
    // do.
    soundHandle = 0;
    lipSyncHandle = 0;
    lipSyncWanted = false;
    lipSyncStarted = false;
    lipSyncModel = 0;
}
} // namespace ZendelGame
