#pragma once
// gciKeyInterpEnum: an interpolation key holding an enumerator value; not interpolated: the earlier key of the pair
// sets its value. apply writes the value to the parameter bound to the track's handle. Section "KeyPropertyEnum"
// version 1, then "KeyInterpolation" (gciKeyInterpValue).

#include "Game/GameCinematic/gciKeyInterpValue.h"

namespace ZendelGame
{
class gciKeyInterpEnum : public gciKeyInterpValue<gciKeyInterpEnum>
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSection = "KeyPropertyEnum";

    gciKeyInterpEnum() = default;
    static gcoGameObject* create();

    uint32_t getSupportedInterpolations() const override { return 1u; }
    void serializeValue(Zendel::zdiArchive& archive);
    bool writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer* player, const gciKeyPair& pair,
                    float t);

    int32_t Value = 0;
};
} // namespace ZendelGame
