#pragma once
// gciKeyInterpFloat: an interpolation key holding a float. apply writes the
// value to the parameter bound to the track's handle. Section "KeyPropertyFloat"
// version 1, then "KeyInterpolation".

#include "Game/GameCinematic/gciKeyInterpolation.h"

namespace ZendelGame
{
class gciKeyInterpFloat : public gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    gciKeyInterpFloat() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
               const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return gciInterpolationCurve::kAllTypes; }
    // The value as floats for the curves.
    void readValue(float* out) const { out[0] = Value; }

    float Value = -1.0f;
};
} // namespace ZendelGame
