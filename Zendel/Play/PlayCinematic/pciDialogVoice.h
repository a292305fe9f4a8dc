#pragma once
// pciDialogVoice: the voice of one dialogue line on its speaker: the host
// sound playing the line's voice event (from the dialogue's voice bank,
// "bk_voices_<character>_<dialog>.pgz") and the lip sync that takes the
// speaker's mouth from its actions while the voice speaks. Used by the
// dialogue player for its current line and by characters for the debug
// voice of the editor. A voice whose sound handle is 0 is finished.
//
// Lip sync is an animation request of the lip-sync kind on the speaker's
// animated model, made once the host knows the playing sound (it may not on
// the sound's first frame); the model that plays it is remembered, so the
// fade-out reaches it even when the speaker is gone or another one speaks.

#include "Interfaces/zdiSceneTypes.h"

#include <cstdint>

namespace ZendelGame
{
class gcoGameActor;

class pciDialogVoice
{
public:
    // Blend-in of the lip-sync animation and fade-out when the voice stops.
    static constexpr float kLipSyncBlendIn = 0.2f;
    static constexpr float kLipSyncFadeOut = 0.1f;

    // Plays the event of the voice bank of (dialogId, lineId) from the
    // emitter and keeps the sound; false (nothing played) when the bank
    // lacks the event. A voice still playing is stopped first.
    bool playLine(gcoGameActor* speaker, Zendel::zdiHandle emitter, const char* dialogId, const char* lineId,
                  const char* event);
    // With a sound the speaker's mouth leaves its actions and the lip sync
    // is wanted (and asked for at once); without one the mouth goes back to
    // the actions.
    void startLipSync(gcoGameActor* speaker);
    // Each frame, the wanted lip sync once the host knows the sound: the
    // request on the speaker's model. When the host refuses it the lip sync
    // is given up for the line (the mouth back to the actions) and the voice
    // plays on.
    void updateLipSync(gcoGameActor* speaker);
    // Each frame: updateLipSync, then stop once the sound is over.
    void update(gcoGameActor* speaker);
    // Stops the sound, fades the lip sync out, gives the mouth back and
    // clears the record.
    void stop(gcoGameActor* speaker);

    bool isFinished() const { return soundHandle == 0; }

    uint32_t soundHandle = 0;
    uint32_t lipSyncHandle = 0;
    bool lipSyncWanted = false;
    bool lipSyncStarted = false;
    // The animated model playing the lip sync (0: none).
    Zendel::zdiHandle lipSyncModel = 0;
};
} // namespace ZendelGame
