#pragma once
// gciKeyInterpFloat3: an interpolation key holding three floats (a position, angles in degrees, a scale), placed
// through the cut master when the track is relative to it. apply writes the value to the parameter bound to the track's
// handle. Section "KeyPropertyFloat3" version 1, then "KeyInterpolation" (gciKeyInterpValue).

#include "Game/GameCinematic/gciKeyInterpValue.h"

namespace ZendelGame
{
class gciKeyInterpFloat3 : public gciKeyInterpValue<gciKeyInterpFloat3>
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSection = "KeyPropertyFloat3";

    gciKeyInterpFloat3() = default;
    static gcoGameObject* create();

    void serializeValue(Zendel::zdiArchive& archive);
    // The value placed through the cut master.
    bool writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer* player, const gciKeyPair& pair,
                    float t);
    uint32_t getSupportedInterpolations() const override { return gciInterpolationCurve::kAllTypes; }
    // Stores the type, then refreshes the tangents of the track's manual
    // splines (a key leaving that type loses its tangent data).
    void setInterpolationType(uint32_t type) override;
    // The three floats of the pair's segment at factor t, placed through the
    // cut master like the keys' values; false (and the value left relative)
    // for a hand-tangent segment that lacks its tangents.
    static bool evaluateInWorld(const gciGAcCutscenePlayer* player, const gciKeyPair& pair, float t,
                                CommonCore::zdVec3& out);
    // The value as floats for the curves.
    void readValue(float* out) const
    {
        out[0] = Value.x;
        out[1] = Value.y;
        out[2] = Value.z;
    }

    CommonCore::zdVec3 Value;
};
} // namespace ZendelGame
