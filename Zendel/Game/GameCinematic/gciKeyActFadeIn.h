#pragma once
// gciKeyActFadeIn: fades the screen in to Color over its Duration when the time crosses it (see gciKeyActFade). A fade
// at the very start is the cutscene's opening: it holds the init-cinematic activation back until its end is crossed.
// Section "KeyActFadeIn" version 1, then the action key's sections.

#include "Game/GameCinematic/gciKeyActFade.h"

namespace ZendelGame
{
class gciKeyActFadeIn : public gciKeyActFade
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActFadeIn() = default;
    static gcoGameObject* create();

    bool serialize(Zendel::zdiArchive& archive) override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    void onPlayerEvent(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to) override;
};
} // namespace ZendelGame
