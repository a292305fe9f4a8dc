#pragma once
// gciKeyActForceCascadedLight: hands the renderer the bound object as the one whose
// light casts cascaded shadows (none when Enable is off). A jump does nothing.
// Section "KeyActForceCascadedLight" version 1 ("Enable"), then the action key's sections.

#include "Game/GameCinematic/gciKeyActSwitch.h"

namespace ZendelGame
{
class gciKeyActForceCascadedLight : public gciKeyActSwitch
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActForceCascadedLight() : gciKeyActSwitch(false) {}
    static gcoGameObject* create();

    bool serialize(Zendel::zdiArchive& archive) override;
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;
};
} // namespace ZendelGame
