#pragma once
// gciPlaySoundContext ("PlaySoundContext"): the sound a gciKeyActPlaySound
// started. It plays at the engine object its key's animated object resolves
// to (up the handle chain to the first engine object) and is stopped when the
// player stops the context. It never finishes by itself: a sound that ended
// keeps its context until the key fires again or playback ends. The handle
// stays the context's until it is destroyed, then goes back to the host.

#include "Game/GameCinematic/gciKeyDynamicContext.h"

namespace ZendelGame
{
class gciKeyActPlaySound;

class gciPlaySoundContext : public gciKeyDynamicContext
{
    GCO_DECLARE_CLASS()

public:
    explicit gciPlaySoundContext(gciKeyActPlaySound* key);
    ~gciPlaySoundContext() override;

    // False without a player, an engine object to play at or both names; a
    // muted player answers true and plays nothing.
    bool start(gciGAcCutscenePlayer* player) override;
    bool update(gciGAcCutscenePlayer*, const float&, const float&) override { return true; }
    bool stop(gciGAcCutscenePlayer* player) override;
    bool cancel(gciGAcCutscenePlayer* player) override { return stop(player); }
    bool isFinished(gciGAcCutscenePlayer*, const float&) override { return false; }

    uint32_t getSoundHandle() const { return m_soundHandle; }

private:
    uint32_t m_soundHandle = 0;
};
} // namespace ZendelGame
