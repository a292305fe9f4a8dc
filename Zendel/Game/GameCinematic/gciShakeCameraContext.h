#pragma once
// gciShakeCameraContext: the running shake of a gciKeyActShakeCamera. Each
// player update adds a drifting offset to the position of the camera bound
// to the key's animated object (where its tracks put it in that update, or
// where the last update left it); the offset is kept inside a box that
// opens and closes with the key's smoothing. It finishes in the update
// after the one that passes the key's end.

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCinematic/gciKeyDynamicContext.h"

namespace ZendelGame
{
class gciShakeCameraContext : public gciKeyDynamicContext
{
    GCO_DECLARE_CLASS()

public:
    explicit gciShakeCameraContext(gciKeyAction* key) : gciKeyDynamicContext(key) {}

    bool start(gciGAcCutscenePlayer*) override { return true; }
    bool update(gciGAcCutscenePlayer* player, const float& from, const float& to) override;
    bool stop(gciGAcCutscenePlayer*) override { return true; }
    bool cancel(gciGAcCutscenePlayer*) override { return true; }
    bool isFinished(gciGAcCutscenePlayer* player, const float& from) override;

    const CommonCore::zdVec3& getOffset() const { return m_offset; }

private:
    // Positions on the noise in 16.16 fixed point (x, y, z).
    int32_t m_noiseCounter[3] = {0, 0, 0};
    CommonCore::zdVec3 m_offset;
    float m_limit = 0.0f;
};
} // namespace ZendelGame
