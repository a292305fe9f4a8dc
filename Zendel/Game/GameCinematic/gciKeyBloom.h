#pragma once
// gciKeyBloom: the renderer's bloom multiplier and bloom threshold
// multiplier, each interpolated over the key pair (STEP or LINEAR). Section
// "KeyBloom" version 1, then "KeyInterpolation".

#include "Game/GameCinematic/gciKeyInterpolation.h"

namespace ZendelGame
{
class gciKeyBloom : public gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    gciKeyBloom() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
               const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return 3u; }

    float BloomMultiplier = 1.0f;
    float BloomThresholdMultiplier = 1.0f;
};
} // namespace ZendelGame
