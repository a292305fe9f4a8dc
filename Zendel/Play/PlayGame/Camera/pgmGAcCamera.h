#pragma once
// pgmGAcCamera: the game camera ("Camera"), one per level world, bound to the
// engine object "faeryCamera". It follows the controlled character from
// behind and above at the distance and height of that character's camera
// settings (pliCharCamera: explore out of fights, fight in them), turns with
// the camera stick (or, in interface mode, the pointer at the screen border)
// within its pitch limits, turns by itself towards the combat target, keeps
// in front of walls and characters with ray casts, shakes on demand, and
// each frame writes its position, look-at point and field of view to the
// host's active camera.
//
// While a cutscene or dialogue owns the host camera the game camera stands
// still and arms a snap; when the camera is handed back the caller either
// takes over the host camera's view and blends back (recentre(true)) or
// snaps behind the character (recentre(false)).
//
// Frame: Z up, radians. The camera frame R is the rotation about X by the
// pitch (angle X) then about Z by the yaw (angle Z), applied to row vectors;
// local +Y is the view direction, +X the camera's right, +Z its up. The view
// heading is angle Z + pi/2; a negative angle X looks down.
//
// The followed actor and the look target are observed: an actor destroyed
// while the camera holds it is dropped, and one it cannot observe (the host
// refused the memory) is not taken.

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/Camera/pgmSmoothedAngle.h"
#include "Play/PlayGame/Camera/pgmSmoothedFloat.h"
#include "Play/PlayGame/Camera/pgmSmoothedVec3.h"

namespace Zendel
{
class zdiWorld;
struct zdiPhysicsHit;
} // namespace Zendel

namespace ZendelGame
{
struct pliCharCamera;
struct pliCharCameraSetting;

class pgmGAcCamera : public gcoGameActor, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kEngineName = "faeryCamera";
    static constexpr float kDefaultPitch = -0.3926991f; // -pi/8
    static constexpr float kPitchMin = -0.6283185f;     // -36 degrees
    static constexpr float kPitchMax = 0.4712389f;      // 27 degrees
    static constexpr float kNoHit = 3.4028235e38f;
    static constexpr uint32_t kBackMask = 0x91;
    static constexpr uint32_t kFrustumMask = 0x81;
    static constexpr float kRayLength = 2000.0f;
    // Camera-stick command and the size of the border band (pixels) that
    // steers the camera in interface mode.
    static constexpr int32_t kStickCommand = 10;
    static constexpr int32_t kBorderPixels = 20;

    explicit pgmGAcCamera(const char* label = nullptr);
    // Stops observing the followed actor and the look target.
    ~pgmGAcCamera() override;

    // The class record's factory: a camera around an engine object.
    static gcoGameObject* createWithArg(uintptr_t handle);
    // The object when it is a camera, else null; null for null.
    static pgmGAcCamera* fromObject(gcoGameObject* object);

    using gcoGameObject::destroy;

    // --- overrides
    // The actor's activation, then the engine object gets a scene node when
    // it has none (the view is placed through it).
    void activate() override;
    // The camera's debug view ("VIEWDEBUG\Camera" of the actor manager), or the actor's.
    bool isDebugDisplayEnabled() const override;
    // Draws nothing of its own.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // Drops the followed actor and the look target, then the base part.
    void release(bool destroying) override;
    // Observer part: a followed actor or look target that goes is dropped.
    void onActorDestroyed(gcoGameActor* actor) override;

    // --- the frame
    // One frame: time in seconds, the frame's time step and time scale (the
    // camera keeps real-time speed: the step is divided by a scale above 0).
    // Runs only while the host camera belongs to the game (camera info kind
    // 2 and camera-control state 3 or 4) or with the debug camera; while a
    // cutscene or dialogue holds the camera (state 1) it arms a snap.
    void update(double time, float timeStep, float timeScale);
    // Places the camera behind the followed actor for this frame: pivot,
    // steering, collision probe, smoothing, shake, host camera.
    void computeView(float dt);

    // --- hand-offs
    // Follows the actor (null changes nothing). A character's camera
    // settings give the smoothing times and the start distance; a jump of
    // more than about 707 units from the previous followed actor recentres.
    void setFollowed(gcoGameActor* actor);
    gcoGameActor* getFollowed() const { return m_followed; }
    // false: snap behind the followed actor; true: take over the host
    // camera's view and blend back (nothing when a recentre behind the
    // actor already happened this frame).
    void recentre(bool resume);
    // After a load: the snap that setAngles deferred, else recentre(false).
    void resume();
    // Restored angles (current and target); resume() then snaps to them.
    void setAngles(float angleX, float angleZ);
    // The field of view current is taken from the host view.
    void captureFov();
    // 1 while an interface screen (tactical pause, dialogue choice) is open.
    void setMode(int32_t mode);
    int32_t getMode() const { return m_mode; }
    // Starts (or replaces) a shake: duration and fades in frames of 1/30 s.
    void startShake(float durationFrames, float speed, float amplitude, float amplitudeMax, float front, float right,
                    float up, float fadeInFrames, float fadeOutFrames);
    void updateShake(double time, float dt);

    // --- collision and steering
    // A ray from origin along the local direction in the current camera
    // frame (up to 2000 units); the distance to the hit or kNoHit. The hit
    // is copied out when asked for.
    float castRay(Zendel::zdiWorld* world, const CommonCore::zdVec3& origin, const CommonCore::zdVec3& localDirection,
                  uint32_t mask, Zendel::zdiPhysicsHit* hitOut);
    // The nearest usable distance behind the pivot (two backward rays and
    // four frustum rays) or kNoHit; the frustum rays also fill the push
    // values (left, right, lower, upper), which the caller zeroes first.
    float probeCollisions(Zendel::zdiWorld* world, gcoGameActor* followed, const CommonCore::zdVec3& pivot,
                          float wanted, Zendel::zdiPhysicsHit* hitOut, float push[4]);
    // How far a hit really limits the camera: a character close behind the
    // pivot does not push the camera in unless static geometry is there too.
    float evaluateHit(Zendel::zdiWorld* world, const CommonCore::zdVec3& localDirection, float distance,
                      const Zendel::zdiPhysicsHit& hit, const CommonCore::zdVec3& origin, float wanted);
    // The share of the lateral offset that is free of geometry, in [0, 1].
    float lateralClearance(Zendel::zdiWorld* world, gcoGameActor* followed, float offset);
    // The steering axes: the stick (stick values or null), or in interface
    // mode the pointer at the screen border; false when there is neither.
    bool readPointerOrStick(const float* stick, bool stickActive, float& x, float& y);
    // Pitch and yaw steps of this frame from the player's steering.
    void readInput(float dt, float scale, float& pitchStep, float& yawStep);
    // Applies the steering (or the auto-orientation towards the look
    // target) to the angles within the pitch limits.
    void applyInput(float dt, const CommonCore::zdVec3& pivot, gcoGameActor* followed);

    // --- settings of the followed character
    // The followed character's camera settings, or null.
    const pliCharCamera* getCameraSettings() const;
    // The active setting's sub-element, or null.
    const pliCharCameraSetting* getActiveSetting() const;
    int32_t getSetting() const { return m_setting; }
    void setSetting(int32_t setting);
    float getZOffset() const;
    float getFarZOffset() const;
    // The lateral offset and its extra over camXOffset.
    void getXOffset(float& offset, float& extra) const;
    float getMinDistance() const;
    float getMaxDistance() const;

    // --- state (read by tests, the property table and the game state)
    pgmSmoothedAngle& angleX() { return m_angleX; }
    pgmSmoothedAngle& angleZ() { return m_angleZ; }
    const pgmSmoothedFloat& distance() const { return m_distance; }
    const pgmSmoothedFloat& fov() const { return m_fov; }
    const pgmSmoothedFloat& blend() const { return m_blend; }
    const pgmSmoothedFloat& offsetX() const { return m_offsetX; }
    const pgmSmoothedFloat& offsetY() const { return m_offsetY; }
    const pgmSmoothedVec3& position() const { return m_position; }
    const pgmSmoothedVec3& lookAt() const { return m_lookAt; }
    float getDistanceSpeed() const { return m_distanceSpeed; }
    bool isSnapPending() const { return m_snapPending; }
    void setSnapPending(bool pending) { m_snapPending = pending; }
    bool isAutoOrient() const { return m_autoOrient; }
    gcoGameActor* getLookTarget() const { return m_lookTarget; }
    const CommonCore::zdVec3& getShakeOffset() const { return m_shake.offset; }
    float getShakeDuration() const { return m_shake.duration; }
    bool isDebugCamera() const { return m_debugCamera; }
    void setDebugCamera(bool on) { m_debugCamera = on; }
    bool isLogCamera() const { return m_logCamera; }
    void setLogCamera(bool on) { m_logCamera = on; }
    // A direction of the camera frame (current angles) in world space.
    CommonCore::zdVec3 toWorldDirection(const CommonCore::zdVec3& local) const;

private:
    struct Shake
    {
        float duration = 0.0f;
        float speed = 0.0f;
        float amplitude = 0.0f;
        float amplitudeMax = 0.0f;
        float front = 0.0f;
        float right = 0.0f;
        float up = 0.0f;
        float fadeIn = 0.0f;
        float fadeOut = 0.0f;
        bool startPending = false;
        double startTime = 0.0;
        CommonCore::zdVec3 offset;
        CommonCore::zdVec3 previousOffset;
        int32_t phases[3] = {1, 1, 1};
    };

    void selectLookTarget();
    void setObserved(gcoGameActor*& slot, gcoGameActor* actor);
    void syncFromHostCamera();
    // Position and look-at to the host's active camera (unless debug camera).
    void pushToHost(const CommonCore::zdVec3& position, const CommonCore::zdVec3& lookAt) const;
    bool isTacticalPauseOpen() const;

    gcoGameActor* m_followed = nullptr;
    pgmSmoothedAngle m_angleZ{0.0f, 0.0f, 1.0f, 0.0f};
    pgmSmoothedAngle m_angleX{kDefaultPitch, kDefaultPitch, 1.0f, 0.0f};
    int32_t m_setting = 1;
    float m_distanceSpeed = 1.0f;
    pgmSmoothedFloat m_blend{1.0f, 1.0f, 10.0f, 0.0f};
    pgmSmoothedFloat m_fov{-1.0f, -1.0f, 10.0f, 0.0f};
    pgmSmoothedFloat m_distance{1.0f, 1.0f, 1.0f, 0.0f};
    pgmSmoothedFloat m_offsetX{1.0f, 1.0f, 0.5f, 0.0f};
    pgmSmoothedFloat m_offsetY{1.0f, 1.0f, 0.5f, 0.0f};
    pgmSmoothedVec3 m_lookAt{{}, {}, 1.0f, {}};
    pgmSmoothedVec3 m_position{{}, {}, 1.0f, {}};
    bool m_recentred = false;
    bool m_snapPending = false;
    gcoGameActor* m_lookTarget = nullptr;
    bool m_autoOrient = false;
    bool m_autoOrientLatch = false;
    int32_t m_mode = 0;
    bool m_deferredSnap = false;
    Shake m_shake;
    bool m_debugCamera = false;
    bool m_logCamera = false;
    // The previous half-values of the two steering axes (averaging).
    float m_previousHalfX = 0.0f;
    float m_previousHalfY = 0.0f;
};

// The world's game camera (engine object "faeryCamera"), made when missing:
// the engine object and its camera, placed at the position and enabled.
// Null when the object holds another kind of game object or nothing can be
// made.
pgmGAcCamera* pgmGetOrCreateGameCamera(Zendel::zdiWorld* world, const CommonCore::zdVec3& position);
// The world's game camera, or null.
pgmGAcCamera* pgmFindGameCamera(Zendel::zdiWorld* world);
} // namespace ZendelGame
