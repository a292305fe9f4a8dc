#pragma once
// gciKeyActPlayVideo ("KeyActPlayVideo"): plays the full-screen video
// VideoName with the sound SoundName through the host's video service and
// blends the mixer to its "video" snapshot. A jump over it stops the video,
// and so does the end of the cutscene's playback. Its length is two seconds
// (0 without a player or for a muted one). Section "KeyActPlayVideo"
// version 1: both names whatever the stored version.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class gciKeyActPlayVideo : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActPlayVideo() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return CONTENT_LENGTH; }
    float getLength(gciGAcCutscenePlayer* player) const override;
    void getDisplayColor(float color[4]) const override;
    // False without a player, a bound object or both names; a muted player
    // answers true and plays nothing.
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    CommonCore::zdString VideoName;
    CommonCore::zdString SoundName;
};
} // namespace ZendelGame
