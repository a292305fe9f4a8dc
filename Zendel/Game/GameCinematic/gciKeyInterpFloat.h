#pragma once
// gciKeyInterpFloat: an interpolation key holding a float. apply writes the value to the parameter bound to the track's
// handle. Section "KeyPropertyFloat" version 1, then "KeyInterpolation" (gciKeyInterpValue).

#include "Game/GameCinematic/gciKeyInterpValue.h"

namespace ZendelGame
{
class gciKeyInterpFloat : public gciKeyInterpValue<gciKeyInterpFloat>
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSection = "KeyPropertyFloat";

    gciKeyInterpFloat() = default;
    static gcoGameObject* create();

    uint32_t getSupportedInterpolations() const override { return gciInterpolationCurve::kAllTypes; }
    // The value as floats for the curves.
    void readValue(float* out) const { out[0] = Value; }
    void serializeValue(Zendel::zdiArchive& archive);
    bool writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer* player, const gciKeyPair& pair,
                    float t);

    float Value = -1.0f;
};
} // namespace ZendelGame
