#pragma once
// gciKeyInterpInt: an interpolation key holding an integer; interpolated in float and truncated toward zero. apply
// writes the value to the parameter bound to the track's handle. Section "KeyPropertyInt" version 1, then
// "KeyInterpolation" (gciKeyInterpValue).

#include "Game/GameCinematic/gciKeyInterpValue.h"

namespace ZendelGame
{
class gciKeyInterpInt : public gciKeyInterpValue<gciKeyInterpInt>
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSection = "KeyPropertyInt";

    gciKeyInterpInt() = default;
    static gcoGameObject* create();

    uint32_t getSupportedInterpolations() const override { return gciInterpolationCurve::kAllTypes; }
    // The value as floats for the curves.
    void readValue(float* out) const { out[0] = static_cast<float>(Value); }
    void serializeValue(Zendel::zdiArchive& archive);
    bool writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer* player, const gciKeyPair& pair,
                    float t);

    int32_t Value = -1;
};
} // namespace ZendelGame
