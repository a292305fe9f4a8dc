#pragma once
// gciKeySlowMotion: the speed of the whole game (a time scale handed to the
// host) along a cutscene: steps at each key or ramps linearly toward a
// LINEAR key. The scale stays after the cutscene. Section "KeySlowMotion"
// version 1, then "KeyInterpolation".

#include "Game/GameCinematic/gciKeyInterpolation.h"

namespace ZendelGame
{
class gciKeySlowMotion : public gciKeyInterpolation
{
    GCO_DECLARE_CLASS()

public:
    gciKeySlowMotion() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject bound, gciKeyPair& pair,
               const float* from, const float* to) override;
    uint32_t getSupportedInterpolations() const override { return 3u; }
    void readValue(float* out) const { out[0] = Speed; }

    float Speed = 1.0f;
};
} // namespace ZendelGame
