#pragma once
// gciKeyInterpColor: an interpolation key holding a colour (red, green, blue on a 0-255 scale), interpolated on 0-1 and
// written as whole numbers. apply writes the value to the parameter bound to the track's handle. Section
// "KeyPropertyColor" version 1, then "KeyInterpolation" (gciKeyInterpValue).

#include "Game/GameCinematic/gciKeyInterpValue.h"

namespace ZendelGame
{
class gciKeyInterpColor : public gciKeyInterpValue<gciKeyInterpColor>
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSection = "KeyPropertyColor";

    gciKeyInterpColor() = default;
    static gcoGameObject* create();

    uint32_t getSupportedInterpolations() const override { return gciInterpolationCurve::kAllTypes; }
    // The value as floats for the curves.
    void readValue(float* out) const
    {
        for (int32_t i = 0; i < 3; ++i)
            out[i] = Value[i] / 255.0f;
    }
    void serializeValue(Zendel::zdiArchive& archive);
    bool writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer* player, const gciKeyPair& pair,
                    float t);

    float Value[3] = {0.0f, 0.0f, 0.0f};
};
} // namespace ZendelGame
