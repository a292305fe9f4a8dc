#pragma once
// pciChaPositionPostProcessor: a character a step key snaps to a new place
// is lifted a little at the end of the frame, with a downward correction
// queued, so that the physics sets it down on the ground instead of leaving
// it inside it. A character snapped twice in a frame is lifted once.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciTrackPostProcessor.h"

namespace ZendelGame
{
class pciChaPositionPostProcessor : public gciTrackPostProcessor
{
    GCO_DECLARE_CLASS()

public:
    static constexpr float kLift = 20.0f;
    static constexpr float kSettle = -60.0f;

    void processTrack(gciGAcCutscenePlayer* player, gciTrack* track, int32_t handleIndex, gciBoundObject bound,
                      const gciKeyPair& pair, const float* from, const float* to) override;
    void endFrame(gciGAcCutscenePlayer* player) override;
    void addSnappedObject(gciBoundObject object);
    int32_t getSnappedCount() const { return snappedObjects.getCount(); }

private:
    CommonCore::zdVector<gciBoundObject> snappedObjects;
};
} // namespace ZendelGame
