#pragma once
// gciKeyInterpBool: an interpolation key holding a flag (true or false); not interpolated: the earlier key of the pair
// sets its value. apply writes the value to the parameter bound to the track's handle. Section "KeyPropertyBool"
// version 1, then "KeyInterpolation" (gciKeyInterpValue).

#include "Game/GameCinematic/gciKeyInterpValue.h"

namespace ZendelGame
{
class gciKeyInterpBool : public gciKeyInterpValue<gciKeyInterpBool>
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSection = "KeyPropertyBool";

    gciKeyInterpBool() = default;
    static gcoGameObject* create();

    uint32_t getSupportedInterpolations() const override { return 1u; }
    void serializeValue(Zendel::zdiArchive& archive);
    bool writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer* player, const gciKeyPair& pair,
                    float t);

    bool Value = false;
};
} // namespace ZendelGame
