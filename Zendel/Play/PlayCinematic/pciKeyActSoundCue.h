#pragma once
// pciKeyActSoundCue: switches the level music to the entry Cue of the
// world's music when crossed; rewinding or stopping the cutscene stops the
// music. A jump starts the cue of every key not yet reached, in time order,
// so the last of them is left playing.
// Section "KeyActSoundCue" version 1, then the action key's.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class pciKeyActSoundCue : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    pciKeyActSoundCue() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return Duration; }
    void getDisplayColor(float color[4]) const override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    CommonCore::zdString Cue;
};
} // namespace ZendelGame
