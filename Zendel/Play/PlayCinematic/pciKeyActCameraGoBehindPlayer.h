#pragma once
// pciKeyActCameraGoBehindPlayer: on the cut master's action track, decides
// how the game camera returns behind the player when the cutscene hands
// control back: the world's game state keeps GoBehindPlayerSmooth until it
// leaves the cutscene game type, uses it once and clears it. Crossing or
// jumping over the key both set it (the last one crossed decides).
// Section "KeyActCameraGoBehindPlayer" version 1, then the action key's.

#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class pciKeyActCameraGoBehindPlayer : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    pciKeyActCameraGoBehindPlayer() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    void getDisplayColor(float color[4]) const override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    bool GoBehindPlayerSmooth = true;
};
} // namespace ZendelGame
