#pragma once
// gciKeyActForceCascadedLight: hands the renderer the bound object as the one whose
// light casts cascaded shadows (none when Enable is off). A jump does nothing.
// Section "KeyActForceCascadedLight" version 1 ("Enable"), then the action key's sections.

#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class gciKeyActForceCascadedLight : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActForceCascadedLight() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    bool Enable = false;
};
} // namespace ZendelGame
