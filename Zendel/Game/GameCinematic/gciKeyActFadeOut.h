#pragma once
// gciKeyActFadeOut: fades the screen out to Color (0-255) over its Duration
// when the time crosses it, while the player shows the cutscene's own
// cameras (control mode 2; the editors' modes leave the screen alone).
// Rewinding or jumping clears the fade. Its editor colour is its own,
// each channel capped at 0.8. Section "KeyActFadeOut" version 1, then the
// action key's sections.

#include "Game/GameCinematic/gciKeyActionDuration.h"

namespace ZendelGame
{
class gciKeyActFadeOut : public gciKeyActionDuration
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActFadeOut() { Duration = 0.3f; }
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    void getDisplayColor(float color[4]) const override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    float Color[3] = {0.0f, 0.0f, 0.0f};
    bool FromCurrent = false;
};
} // namespace ZendelGame
