#pragma once
// gciKeyInterpFloat4: an interpolation key holding four floats. apply writes the value to the parameter bound to the
// track's handle. Section "KeyPropertyFloat4" version 1, then "KeyInterpolation" (gciKeyInterpValue).

#include "Game/GameCinematic/gciKeyInterpValue.h"

namespace ZendelGame
{
class gciKeyInterpFloat4 : public gciKeyInterpValue<gciKeyInterpFloat4>
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSection = "KeyPropertyFloat4";

    gciKeyInterpFloat4() = default;
    static gcoGameObject* create();

    uint32_t getSupportedInterpolations() const override { return gciInterpolationCurve::kAllTypes; }
    // The value as floats for the curves.
    void readValue(float* out) const
    {
        for (int32_t i = 0; i < 4; ++i)
            out[i] = Value[i];
    }
    void serializeValue(Zendel::zdiArchive& archive);
    bool writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer* player, const gciKeyPair& pair,
                    float t);

    float Value[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
} // namespace ZendelGame
