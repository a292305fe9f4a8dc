#pragma once
// gciKeyCutsceneShadowSettings: the four cascade split distances of the
// shadows during a cutscene, interpolated over the key pair. Section
// "KeyCutsceneShadowSettings" version 2 (version 1 also carried two shadow
// biases, read and dropped), then "KeyInterpolation".

#include "Game/GameCinematic/gciKeyInterpolation.h"

namespace ZendelGame
{
class gciKeyCutsceneShadowSettings : public gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    gciKeyCutsceneShadowSettings() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
               const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return 3u; }
    void readValue(float* out) const
    {
        for (int32_t i = 0; i < 4; ++i)
            out[i] = SplitDistances[i];
    }

    float SplitDistances[4] = {1000.0f, 2000.0f, 4000.0f, 8000.0f};
};
} // namespace ZendelGame
