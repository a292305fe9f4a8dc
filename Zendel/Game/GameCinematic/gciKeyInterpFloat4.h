#pragma once
// gciKeyInterpFloat4: an interpolation key holding four floats. apply writes the
// value to the parameter bound to the track's handle. Section "KeyPropertyFloat4"
// version 1, then "KeyInterpolation".

#include "Game/GameCinematic/gciKeyInterpolation.h"

namespace ZendelGame
{
class gciKeyInterpFloat4 : public gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    gciKeyInterpFloat4() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
               const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return gciInterpolationCurve::kAllTypes; }
    // The value as floats for the curves.
    void readValue(float* out) const
    {
        for (int32_t i = 0; i < 4; ++i)
            out[i] = Value[i];
    }

    float Value[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
} // namespace ZendelGame
