#pragma once
// gciInitCinematicPostProcessor: the moment a story cutscene really begins.
// Its activation is requested when the game switches to the cutscene (and
// held back by an opening fade-in until the fade's end); at the end of the
// frame in which the request turns on, it activates once. The play layer
// has the characters drop what they were doing then.

#include "Game/GameCinematic/gciTrackPostProcessor.h"

namespace ZendelGame
{
class gciKey;

class gciInitCinematicPostProcessor : public gciTrackPostProcessor
{
    GCO_DECLARE_CLASS()

public:
    void processTrack(gciGAcCutscenePlayer* player, gciTrack* track, int32_t handleIndex, gciBoundObject bound,
                      const gciKeyPair& pair, const float* from, const float* to) override;
    void endFrame(gciGAcCutscenePlayer* player) override;
    void drawDebugText(gciGAcCutscenePlayer* player, float x, float* y) override;
    // Requests (or holds back) the activation; the camera post-processor of
    // the player's set gets a cut at the start, or loses its pending cut.
    virtual void setActivation(gciGAcCutscenePlayer* player, gciKey* activator, bool activate);
    virtual void activate(gciGAcCutscenePlayer* player);

    bool isApplied() const { return applied; }
    bool isRequested() const { return requested; }
    const gciKey* getActivator() const { return activator; }
    int32_t getActivationCount() const { return activationCount; }

protected:
    bool applied = false;
    bool requested = false;
    gciKey* activator = nullptr;
    int32_t activationCount = 0;
};
} // namespace ZendelGame
