#pragma once
// pciKeyActChaFollowPath ("KeyCharFollowPath"): walks the character of its
// animated object once along the waypoint path TargetName. Crossing it stops
// what the character was walking to and hands the player a context that
// steps the walk (an empty name only stops the character); a rewind stops
// the walk; a jump puts the character where the walk ends: Distance from the
// path's last waypoint in the direction Orientation gives, on the ground,
// facing the waypoint. Section "KeyCharFollowPath" version 3, then the
// action key's.

#include "Play/PlayCinematic/pciKeyActChaMove.h"

namespace ZendelGame
{
class pciKeyActChaFollowPath : public pciKeyActChaMove
{
    GCO_DECLARE_CLASS()

public:
    pciKeyActChaFollowPath() : pciKeyActChaMove(250.0f) {}
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    float OrientSpeed = 2.0f;
};
} // namespace ZendelGame
