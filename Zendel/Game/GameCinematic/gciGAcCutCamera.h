#pragma once
// gciGAcCutCamera: a camera placed in a level (or made for a cutscene) whose
// place, field of view, depth of field and listener distance are animated by
// cutscene tracks. It looks along its actor's first axis with the third one
// up, targetDistance ahead. While it is the active camera of a cutscene the
// game's view shows (camera kind 2), or while an editor has it drive the
// view, its update writes the engine camera and the view settings; an
// editor may instead have it follow the engine's free camera. Angles are
// radians, the field of view degrees. Section "CutCamera" version 2 ("FOV"
// from version 2), then the game actor's.

#include "Common/CommonCore/zdMatrix44.h"
#include "Game/GameCore/gcoGameActor.h"

namespace Zendel
{
class zdiDebugDrawService;
}

namespace ZendelGame
{
struct gcoFrameData;

class gciGAcCutCamera : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    enum Flag : uint32_t
    {
        ACTIVE = 1,        // the active camera of its player
        DRIVES_VIEW = 2,   // drives the engine view (edition)
        FOLLOWS_VIEW = 4,  // follows the engine's free camera (edition)
        SHOW_OVERLAY = 8,  // view volume cut by the shadow cascades
        SHOW_DOF = 16,     // view volume cut by the depth-of-field ranges
        PUSH_SETTINGS = 32 // pushes its view settings every frame
    };

    explicit gciGAcCutCamera(const char* label = nullptr) : gcoGameActor(label) {}
    static gcoGameObject* createWithArg(uintptr_t handle);

    bool serialize(Zendel::zdiArchive& archive) override;
    // The actor part, then engine state 0, a scene node, and the camera takes
    // the engine camera's place.
    void activate() override;
    // Editor view: a film camera (body, two reels, lens) in the camera's
    // frame, its view volume and, while nothing drives the view through it,
    // where the listener stands.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // Mode 0 is the gizmo's box; the other modes are the actor's.
    bool getBounds(int32_t mode, float minimum[3], float maximum[3]) const override;

    void setFlag(uint32_t bit, bool on, bool pushNow);
    bool hasFlag(uint32_t bit) const { return (cameraFlags & bit) != 0; }
    // Field of view (only when it differs), depth of field, listener distance.
    void pushViewSettings();
    // Writes the five depth-of-field values only when one differs.
    void pushDepthOfField();
    // Takes the engine's current field of view, depth of field and listener
    // distance.
    void captureViewSettings();
    void setDepthOfField(float start, float end, float out, float radius, float coeff);
    // The actor takes the place and the orientation of the engine's camera.
    void captureFromEngineCamera(bool doIt);
    // The engine's camera takes the actor's place and look.
    void applyToEngineCamera(bool doIt);
    CommonCore::zdVec3 getLookAtPoint() const;
    // Turns the camera toward the point (keeping the roll) and takes its
    // distance; a point at the camera or straight above or below it leaves
    // the rotation as it is.
    void lookAt(const CommonCore::zdVec3& point);
    // Drives or follows the view as its flags say, then rebuilds its
    // view-projection and shows its view volume cut by the shadow cascades
    // or the depth-of-field ranges when an editor asked for either.
    void update(const gcoFrameData* frame);
    // The inverse of the camera's view times the perspective of its field of
    // view (row vectors; the engine's camera looks along -Z with Y up).
    CommonCore::zdMatrix44 buildViewProjection(float aspect, float nearPlane, float farPlane) const;
    const CommonCore::zdMatrix44& getViewProjection() const { return m_viewProjection; }
    // Editor view: how far the view volume is drawn.
    static constexpr float kViewFarPlane = 5000.0f;

    uint32_t cameraFlags = 0;
    float targetDistance = 500.0f;
    float fieldOfView = 45.0f;
    float roll = 0.0f;
    float DofFocusStart = 500.0f;
    float DofFocusEnd = 1500.0f;
    float DofFocusOut = 2500.0f;
    float DofRadius = 6.0f;
    float DofCoeff = 0.0f;
    float listenerDistance = 0.0f;

private:
    void pushFieldOfView();
    void showViewRanges();
    void drawViewVolume(Zendel::zdiDebugDrawService& draw) const;

    CommonCore::zdMatrix44 m_viewProjection;
};
} // namespace ZendelGame
