#pragma once
// gciKeyActShakeCamera: shakes its animated object's camera for Duration
// seconds. When the time crosses it, a shake context (gciShakeCameraContext)
// goes to the player, which steps it until the key's end; rewinding or
// jumping leaves a running shake to its context. The camera drifts along a
// noisy direction (NoiseOrientation weighs the look, side and up axes) at
// Amplitude x AmplitudeMax units a second, inside a box of half-size
// AmplitudeMax that opens over the first StartSmooth part of the duration
// and closes over the last EndSmooth part. Its class record names
// "KeyAction" as its base. Section "KeyActShakeCamera" version 1, then the
// action key's sections.

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCinematic/gciKeyActionDuration.h"

namespace ZendelGame
{
class gciKeyActShakeCamera : public gciKeyActionDuration
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActShakeCamera() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer*, gciBoundObject, bool) override { return true; }

    float Amplitude = 1.0f;
    float AmplitudeMax = 300.0f;
    float Speed = 10.0f;
    // Front (look axis), right (second axis), up.
    CommonCore::zdVec3 NoiseOrientation{1.0f, 1.0f, 1.0f};
    float StartSmooth = 0.1f;
    float EndSmooth = 0.1f;
};
} // namespace ZendelGame
