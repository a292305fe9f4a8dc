#pragma once
// gciKeyDepthOfField: the depth of field of the cut camera its track is
// bound to (focus start, end, out, radius, strength), each interpolated over
// the key pair; the camera pushes them with its view settings. On anything
// but a cut camera it changes nothing. Section "KeyDepthOfField" version 3
// (before 2 a "DofEnable" flag in place of the strength; versions 1 and 2
// are followed by the plain "Key" section), then "KeyInterpolation".

#include "Game/GameCinematic/gciKeyInterpolation.h"

namespace ZendelGame
{
class gciKeyDepthOfField : public gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    gciKeyDepthOfField() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    // False without a bound object.
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
               const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return 3u; }

    float DofFocusStart = 2.0f;
    float DofFocusEnd = 1500.0f;
    float DofFocusOut = 3500.0f;
    float DofRadius = 6.0f;
    float DofCoeff = 1.0f;
};
} // namespace ZendelGame
