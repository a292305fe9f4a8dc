#pragma once
// pgmCompass ("Compass"): the level's orientation marker, placed once by the
// level designer. It has no behaviour during play; the editor draws it and
// uses it to keep a camera set-up for the level: two editor buttons copy the
// host's shooting camera into the compass and back, and the captured set-up
// travels with the level data.

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmCompass : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmCompass(const char* label = nullptr);
    ~pgmCompass() override = default;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The base part, then the camera set-up.
    bool copyInto(gcoGameObject* target) const override;
    // "HasCameraData", "CameraPosition" (3 floats), "DistCamEye",
    // "CameraOrthoViewport" (4 floats), no version record, then the actor.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The axes, the origin marker, a circle at the end of X and a marker
    // turned by 45 degrees at the end of Y.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // Mode 0: a fixed ±250 box for picking in the editor; other modes as the actor.
    bool getBounds(int32_t mode, float minimum[3], float maximum[3]) const override;
    // The actor's activation, then engine state 1 and a scene node if the
    // engine object has none.
    void activate() override;

    // With true and a shooting camera present: stores its position, scalar
    // and viewport and marks the set-up captured. Otherwise nothing.
    void captureShootingCamera(bool capture);
    // With true and a captured set-up: makes the shooting camera active and
    // gives it the stored values. Otherwise nothing (the host is not called).
    void applyShootingCamera(bool apply);

    bool hasCameraData() const { return m_hasCameraData; }
    const CommonCore::zdVec3& getCameraPosition() const { return m_cameraPosition; }
    float getDistCamEye() const { return m_distCamEye; }
    const float* getCameraOrthoViewport() const { return m_cameraOrthoViewport; }

    // A cone scaled by `size` (on layer 2, then 0) with the two diagonals of
    // the square of half-size size / 2 in the local XY plane (layer 0).
    static void drawAxisCone(const float transform[16], float size, const uint8_t colour[4]);

private:
    bool m_hasCameraData = false;
    CommonCore::zdVec3 m_cameraPosition;
    float m_distCamEye = 0.0f;
    float m_cameraOrthoViewport[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
} // namespace ZendelGame
