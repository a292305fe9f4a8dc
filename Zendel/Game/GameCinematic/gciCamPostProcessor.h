#pragma once
// gciCamPostProcessor: announces camera cuts. A step key on a camera track
// (of the active cut camera, or of the master) or a camera key that changes
// the active camera requests a cut; at the end of the frame every actor of
// the player (but those a key excluded) and every extra actor is told, once,
// through the animation service, so that the engine does not blend their
// motion across the cut.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciTrackPostProcessor.h"

namespace ZendelGame
{
class gcoGameActor;

class gciCamPostProcessor : public gciTrackPostProcessor
{
    GCO_DECLARE_CLASS()

public:
    void processTrack(gciGAcCutscenePlayer* player, gciTrack* track, int32_t handleIndex, gciBoundObject bound,
                      const gciKeyPair& pair, const float* from, const float* to) override;
    void endFrame(gciGAcCutscenePlayer* player) override;
    void drawDebugText(gciGAcCutscenePlayer* player, float x, float* y) override;
    // A cut in this frame (at the very start of the cutscene or not).
    virtual bool requestCut(gciTrack* track, bool atStart);
    // Drops a pending cut.
    virtual bool cancelCut(gciTrack* track);

    // An actor whose action a key started at once is not told of cuts.
    void excludeActor(gcoGameActor* actor);
    // An actor outside the player's list that is told of cuts too.
    void includeActor(gcoGameActor* actor);

    bool isCutPending() const { return active; }
    bool isCutAtStart() const { return cutAtStart; }
    int32_t getCutCount() const { return cutCount; }

protected:
    bool active = false;
    bool cutAtStart = false;
    bool cutEnabled = false;
    int32_t cutCount = 0;
    CommonCore::zdVector<gcoGameActor*> excludedActors;
    CommonCore::zdVector<gcoGameActor*> extraActors;
    gciTrack* lastTrack = nullptr;
};
} // namespace ZendelGame
