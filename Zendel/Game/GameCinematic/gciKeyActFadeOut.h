#pragma once
// gciKeyActFadeOut: fades the screen out to Color over its Duration when the time crosses it (see gciKeyActFade).
// Section "KeyActFadeOut" version 1, then the action key's sections.

#include "Game/GameCinematic/gciKeyActFade.h"

namespace ZendelGame
{
class gciKeyActFadeOut : public gciKeyActFade
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActFadeOut() = default;
    static gcoGameObject* create();

    bool serialize(Zendel::zdiArchive& archive) override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
};
} // namespace ZendelGame
