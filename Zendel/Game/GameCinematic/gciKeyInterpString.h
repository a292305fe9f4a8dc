#pragma once
// gciKeyInterpString: an interpolation key holding a text; not interpolated: the earlier key of the pair sets its value
// (nothing when it is of another kind). apply writes the value to the parameter bound to the track's handle. Section
// "KeyPropertyString" version 1, then "KeyInterpolation" (gciKeyInterpValue).

#include "Game/GameCinematic/gciKeyInterpValue.h"

namespace ZendelGame
{
class gciKeyInterpString : public gciKeyInterpValue<gciKeyInterpString>
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSection = "KeyPropertyString";

    gciKeyInterpString() = default;
    static gcoGameObject* create();

    uint32_t getSupportedInterpolations() const override { return 1u; }
    void serializeValue(Zendel::zdiArchive& archive);
    bool writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer* player, const gciKeyPair& pair,
                    float t);

    CommonCore::zdString Value;
};
} // namespace ZendelGame
