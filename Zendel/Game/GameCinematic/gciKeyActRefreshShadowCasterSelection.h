#pragma once
// gciKeyActRefreshShadowCasterSelection: has the renderer choose its shadow casters again.
// A jump does nothing.
// Section "KeyActRefreshShadowCasterSelection" version 1 without fields, then the action key's sections.

#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class gciKeyActRefreshShadowCasterSelection : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActRefreshShadowCasterSelection() = default;
    static gcoGameObject* create();

    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;
};
} // namespace ZendelGame
