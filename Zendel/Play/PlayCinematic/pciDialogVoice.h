#pragma once
// pciDialogVoice: the voice of one dialogue line on its speaker: the host
// sound playing the line's voice event (from the dialogue's voice bank,
// "bk_voices_<character>_<dialog>.pgz") and the lip sync that takes the
// speaker's mouth from its actions while the voice speaks. Used by the
// dialogue player for its current line and by characters for the debug
// voice of the editor. A voice whose sound handle is 0 is finished.

#include "Interfaces/zdiSceneTypes.h"

#include <cstdint>

namespace ZendelGame
{
class gcoGameActor;

class pciDialogVoice
{
public:
    // Plays the event of the voice bank of (dialogId, lineId) from the
    // emitter and keeps the sound; false (nothing played) when the bank
    // lacks the event. A voice still playing is stopped first.
    bool playLine(gcoGameActor* speaker, Zendel::zdiHandle emitter, const char* dialogId, const char* lineId,
                  const char* event);
    // Lip sync: with a sound the speaker's mouth leaves its actions, and the
    // sync starts as soon as the host knows the sound; without one the
    // mouth goes back to the actions.
    void startTalkAnimation(gcoGameActor* speaker);
    // Each frame: starts a wanted lip sync the host can now follow, and
    // stops the voice once its sound is over.
    void update(gcoGameActor* speaker);
    // Stops the sound, gives the mouth back and clears the record.
    void stop(gcoGameActor* speaker);

    bool isFinished() const { return soundHandle == 0; }

    uint32_t soundHandle = 0;
    uint32_t lipSyncHandle = 0;
    bool lipSyncWanted = false;
    bool lipSyncStarted = false;

private:
    void updateTalkAnimation();
};
} // namespace ZendelGame
