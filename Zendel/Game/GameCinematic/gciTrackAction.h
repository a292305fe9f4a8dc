#pragma once
// gciTrackAction: a track of action keys. A key fires when the interval the
// player's time moved through, (from, to], holds its time, and its end event
// follows when the interval holds its end; so a key fires exactly once as the
// time moves across it, never when an interval merely starts on it. Keys
// crossed in one update run in the order of the track's list. Section
// "TrackAction" version 1, then "Track".

#include "Game/GameCinematic/gciTrack.h"

namespace ZendelGame
{
class gciTrackAction : public gciTrack
{
    GCO_DECLARE_CLASS()

public:
    gciTrackAction() = default;
    gciTrackAction(int32_t handleIndex, gciAnimatedObj* animatedObject, gcoGameObjectDefinition* keyClass)
        : gciTrack(handleIndex, animatedObject, keyClass)
    {
    }
    static gcoGameObject* create();

    bool serialize(Zendel::zdiArchive& archive) override;
    bool update(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to) override;
    bool stopKeys(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    // Every action key in time order (equal times keep the list order) is
    // told the jump: alreadyReached when its time is not after `from`.
    bool seek(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to) override;
    bool acceptsKey(const gciKey* key) const override;
    const char* getDisplayName(gciGAcCutscenePlayer* player) const override;
};
} // namespace ZendelGame
