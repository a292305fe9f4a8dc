#pragma once
// pciKeyActEnableIK ("KeyActEnableIK"): switches the inverse kinematics of
// every bone of its animated object's actor (any actor), crossed or jumped
// over alike. Section "KeyActEnableIK" version 1, then the action key's.

#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class pciKeyActEnableIK : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    pciKeyActEnableIK() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return CONTENT_LENGTH; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    void getDisplayColor(float color[4]) const override;
    // Answers false: nothing of the player depends on it.
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool) override { return trigger(player, bound); }

    bool IKEnable = false;
};
} // namespace ZendelGame
