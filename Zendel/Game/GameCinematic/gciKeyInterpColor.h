#pragma once
// gciKeyInterpColor: an interpolation key holding a colour (red, green, blue on a 0-255 scale), interpolated on 0-1 and
// written as whole numbers. apply writes the value to the parameter bound to the track's handle. Section
// "KeyPropertyColor" version 1, then "KeyInterpolation".

#include "Game/GameCinematic/gciKeyInterpolation.h"

namespace ZendelGame
{
class gciKeyInterpColor : public gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    gciKeyInterpColor() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
               const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return gciInterpolationCurve::kAllTypes; }
    // The value as floats for the curves.
    void readValue(float* out) const
    {
        for (int32_t i = 0; i < 3; ++i)
            out[i] = Value[i] / 255.0f;
    }

    float Value[3] = {0.0f, 0.0f, 0.0f};
};
} // namespace ZendelGame
