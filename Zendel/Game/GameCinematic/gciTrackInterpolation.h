#pragma once
// gciTrackInterpolation: a track of interpolation keys of one class. Each
// update evaluates the pair of keys around the new time when the segment is
// not a step, when the interval crossed the earlier key, or while the player
// forces interpolation. relativeToMaster tells which part of the cut
// master's transform the values are relative to. Section
// "TrackInterpolation" version 3, then "Track".

#include "Game/GameCinematic/gciTrack.h"

namespace ZendelGame
{
class gciTrackInterpolation : public gciTrack
{
    GCO_DECLARE_CLASS()

public:
    enum RelativeToMaster : int32_t
    {
        NONE = 0,
        TRANSLATION = 1,
        ROTATION = 2,
        SCALE = 3,
    };

    gciTrackInterpolation() = default;
    gciTrackInterpolation(int32_t handleIndex, gciAnimatedObj* animatedObject, gcoGameObjectDefinition* keyClass)
        : gciTrack(handleIndex, animatedObject, keyClass)
    {
    }
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool update(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to) override;
    bool stopKeys(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool seek(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to) override;
    // An interpolation key when the track is empty, else only a key of the
    // first key's class.
    bool acceptsKey(const gciKey* key) const override;
    const char* getDisplayName(gciGAcCutscenePlayer* player) const override;

    int32_t relativeToMaster = NONE;

private:
    bool evaluate(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to, bool force);
};
} // namespace ZendelGame
