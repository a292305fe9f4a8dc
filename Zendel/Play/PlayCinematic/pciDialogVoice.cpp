#include "Play/PlayCinematic/pciDialogVoice.h"

#include "Common/CommonCore/zdFileName.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"

namespace ZendelGame
{
bool pciDialogVoice::playLine(gcoGameActor* speaker, Zendel::zdiHandle emitter, const char* dialogId,
                              const char* lineId, const char* event)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host || !event || !event[0])
        return false;
    CommonCore::zdFileName bank;
    pliDialogLibrary::getVoiceBankFileName(dialogId, lineId, bank);
    if (bank.getString().isEmpty() || !host->hasSoundEvent(bank, event))
        return false;
    stop(speaker);
    host->playSound(&soundHandle, emitter, bank, event, 0);
    return soundHandle != 0;
}

void pciDialogVoice::startTalkAnimation(gcoGameActor* speaker)
{
    lipSyncWanted = soundHandle != 0;
    if (pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(speaker))
        controller->setMouthAllowed(!lipSyncWanted);
    updateTalkAnimation();
}

void pciDialogVoice::updateTalkAnimation()
{
    if (!lipSyncWanted || lipSyncStarted)
        return;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    uint32_t info = 0;
    // The host may not know a sound on its first frame: the sync waits.
    if (host && host->getSoundHandleInfo(soundHandle, &info))
        lipSyncStarted = true;
}

void pciDialogVoice::update(gcoGameActor* speaker)
{
    updateTalkAnimation();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (soundHandle && host && !host->isSoundPlaying(soundHandle))
        stop(speaker);
}

void pciDialogVoice::stop(gcoGameActor* speaker)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (soundHandle && host)
        host->stopSound(soundHandle);
    if (lipSyncWanted || lipSyncStarted)
    {
        if (pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(speaker))
            controller->setMouthAllowed(true);
    }
    soundHandle = 0;
    lipSyncHandle = 0;
    lipSyncWanted = false;
    lipSyncStarted = false;
}
} // namespace ZendelGame
