#pragma once
// pgmEffectCameraShake: at its start, has the game camera of the subject's
// world shake for the effect's duration (frames; none when negative) with the
// noise of its data, then stops itself: the camera runs the shake on its own.
// Only the launcher shakes the camera.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectCameraShake : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectCameraShake() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    uint32_t getTargetFlags() const override { return kTargetLauncher; }
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
