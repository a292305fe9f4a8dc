#pragma once
// gciKeyInterpBool: an interpolation key holding a flag (true or false); not interpolated: the earlier key of the pair
// sets its value. apply writes the value to the parameter bound to the track's handle. Section "KeyPropertyBool"
// version 1, then "KeyInterpolation".

#include "Game/GameCinematic/gciKeyInterpolation.h"

namespace ZendelGame
{
class gciKeyInterpBool : public gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    gciKeyInterpBool() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
               const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return 1u; }

    bool Value = false;
};
} // namespace ZendelGame
