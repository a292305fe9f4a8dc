#pragma once
// gciKeyColorgrading: blends the renderer's colour grading from the table
// file of the earlier key of the pair to that of the later one by the raw
// factor of the segment (the interpolation type does not shape the blend);
// a key alone blends with itself. Section "KeyColorGrading" version 1, then
// "KeyInterpolation". A copy keeps only the interpolation-key part.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciKeyInterpolation.h"

namespace ZendelGame
{
class gciKeyColorgrading : public gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    gciKeyColorgrading() = default;
    static gcoGameObject* create();

    bool serialize(Zendel::zdiArchive& archive) override;
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
               const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return 2u; }

    CommonCore::zdString Filename;
};
} // namespace ZendelGame
