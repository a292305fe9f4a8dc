#pragma once
// gciKeyInterpString: an interpolation key holding a text; not interpolated: the earlier key of the pair sets its value
// (nothing when it is of another kind). apply writes the value to the parameter bound to the track's handle. Section
// "KeyPropertyString" version 1, then "KeyInterpolation".

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciKeyInterpolation.h"

namespace ZendelGame
{
class gciKeyInterpString : public gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    gciKeyInterpString() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
               const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return 1u; }

    CommonCore::zdString Value;
};
} // namespace ZendelGame
