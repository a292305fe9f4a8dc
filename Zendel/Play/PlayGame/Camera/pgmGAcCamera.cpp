/*
 * Steers the view behind a followed actor. Each update advances the smoothed values, then
 * computeView picks the fight or normal framing, applies the player's steering, shortens the
 * distance where rays meet obstacles and hands position and look-at to the host camera. Targets
 * set in one frame are mostly approached in the next, except where a pending snap makes the values
 * jump. While the host's view belongs to something else the update stops early, and recentre,
 * syncFromHostCamera or the pending snap bring the camera back in line afterwards. The followed
 * actor and the look target are watched through one shared observer registration, and a small
 * cache finds the camera of a world.
 */
#include "Play/PlayGame/Camera/pgmGAcCamera.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoGameManager.h"
#include "Game/GameCore/gcoInputManager.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiDeviceService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiGraphicSettingsService.h"
#include "Interfaces/zdiGuiService.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiPhysicsService.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Camera/pgmCameraNoise.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayLibrary/World/pliCharCamera.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayMain/pmaGameActorManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace ZendelGame
{
using CommonCore::zdVec3;

namespace
{
// Framing of a followed actor without camera settings: the values a
// settings record starts with.
constexpr float kFallbackZOffset = 160.0f;
constexpr float kFallbackXOffset = 0.0f;
constexpr float kFallbackMinDist = 50.0f;
constexpr float kFallbackMaxDist = 450.0f;
constexpr float kFallbackPlayerEpsilon = 1.0f;
constexpr float kFallbackCollOffset = 100.0f;
constexpr float kFallbackCharCollOffset = 50.0f;
constexpr float kFallbackCharMinCollDist = 50.0f;

// A followed actor this far (squared) from the previous one is recentred on.
constexpr float kRecentreJumpSquared = 500000.0f;
// Shake lengths and fades are given in frames of a thirtieth of a second, so 30 frames are one
// second.
constexpr float kFrameSeconds = 0.033333335f;
// Turns a shake speed into noise phase per second. Speed 1 gives 100000 units, about 1.5 whole
// noise positions a second, as one position is 65536 units.
constexpr float kShakeSpeedScale = 100000.0f;
// The host camera belongs to the game in these camera-control states; a
// cutscene or dialogue holds it in state 1.
constexpr int32_t kCameraStateHeld = 1;
constexpr int32_t kCameraInfoGame = 2;
// Hit kinds of characters.
constexpr int32_t kFirstCharacterHit = 8;
constexpr int32_t kLastCharacterHit = 13;
// Frustum probe: the near-plane half sizes at 20 units for a 60 degree view
// (and the same widened by 16/9), and the screen ratio.
constexpr float kProbeNear = 20.0f;
constexpr float kAspect = 1.7777778f;
constexpr float kPitchFalloffLimit = 1.0995574f; // 63 degrees
// 45 degrees, the largest pitch change a single frame may make.
constexpr float kMaxPitchStep = 0.7853982f;

Zendel::zdiZendelInterface* host() { return Zendel::zdiGetZendelInterface(); }

Zendel::zdiDebugDrawService* debugDraw()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
}

void drawBox(const zdVec3& center, float size, uint8_t r, uint8_t g, uint8_t b)
{
    if (Zendel::zdiDebugDrawService* draw = debugDraw())
    {
        const float c[3] = {center.x, center.y, center.z};
        const float s[3] = {size, size, size};
        draw->drawBox(c, s, r, g, b, 255, 1);
    }
}

// A unit vector, or zero for a zero (or non-finite) one.
zdVec3 gAcCameraUnitOrZero(const zdVec3& v)
{
    // The comparison also turns away NaN and the finite test an overflowed length, so the division
    // is by a usable number.
    const float length = v.length();
    return length > 0.0f && std::isfinite(length) ? v / length : zdVec3();
}

int32_t addWrapping(int32_t a, int32_t b)
{
    // Adding as unsigned makes the overflow wrap, which is undefined for signed integers. Noise
    // phases may therefore run on past the largest value.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The camera-control state of the game-state manager; 3 (the game's) when
// there is no manager.
int32_t cameraControlState()
{
    const pmaGameStateManager* manager = pmaGameStateManager::getInstance();
    return manager ? manager->getMode(2) : 3;
}

// The player input selected in the input manager comes first; without a manager or a selection it
// is that of player 0, or null without an input service.
Zendel::zdiPlayerInput* steeringInput()
{
    if (gcoInputManager* manager = gcoInputManager::getInstance())
        if (Zendel::zdiPlayerInput* selected = manager->getPlayerInput())
            return selected;
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    return input ? input->getPlayerInput(0) : nullptr;
}
} // namespace

gcoGameObjectDefinition pgmGAcCamera::s_classDefinition;

const char* pgmGAcCamera::getRegisteredName() { return "Camera"; }

pgmGAcCamera::pgmGAcCamera(const char* label) : gcoGameActor(label) {}

namespace
{
// The game camera of the last worlds asked for, so that the per-frame look-up
// does not walk a world's objects by name. An entry goes with its camera.
struct CameraCacheEntry
{
    Zendel::zdiWorld* world;
    pgmGAcCamera* camera;
};
constexpr int32_t kCameraCacheSize = 4;
CameraCacheEntry g_cameraCache[kCameraCacheSize] = {};
// The slot to be written next. Slots are taken in turn, so a fifth world replaces the oldest
// entry.
int32_t g_cameraCacheNext = 0;

// pgmFindGameCamera calls into the cached camera to check it, so an entry must be gone before the
// camera's memory is. That is why both release and the destructor come here.
void forgetCachedCamera(const pgmGAcCamera* camera)
{
    for (CameraCacheEntry& entry : g_cameraCache)
        if (entry.camera == camera)
            entry = {};
}
} // namespace

pgmGAcCamera::~pgmGAcCamera()
{
    forgetCachedCamera(this);
    // Ends the observer registrations, as an actor would otherwise notify a camera that no longer
    // exists. After a release both slots are already null and these calls do nothing.
    setObserved(m_followed, nullptr);
    setObserved(m_lookTarget, nullptr);
}

gcoGameObject* pgmGAcCamera::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcCamera>(handle, "playgame\\pgmGAcCamera", 45);
}

pgmGAcCamera* pgmGAcCamera::fromObject(gcoGameObject* object) { return gcoInstanceAs<pgmGAcCamera>(object); }

void pgmGAcCamera::activate()
{
    gcoGameActor::activate();
    if (Zendel::zdiEngineObject* object = getEngineObject())
        if (object->getSceneNode() == 0)
            object->createSceneNode();
}

bool pgmGAcCamera::isDebugDisplayEnabled() const
{
    return pmaGameActorManager::getDebugView(pmaGameActorManager::kViewCamera) || gcoGameActor::isDebugDisplayEnabled();
}

bool pgmGAcCamera::drawDebugDetails(const float*, uint32_t*) { return false; }

void pgmGAcCamera::release(bool destroying)
{
    forgetCachedCamera(this);
    setObserved(m_followed, nullptr);
    setObserved(m_lookTarget, nullptr);
    gcoGameActor::release(destroying);
}

// Both slots may hold the same actor. Clearing the first then keeps the registration, because the
// other slot still needs it, and clearing the second removes it.
void pgmGAcCamera::onActorDestroyed(gcoGameActor* actor)
{
    if (actor == m_followed)
        setObserved(m_followed, nullptr);
    if (actor == m_lookTarget)
        setObserved(m_lookTarget, nullptr);
}

// Puts an actor, or null, into one of the two observed slots. The slots share a single
// registration per actor: it is added only if there is none yet, and the previous actor's is
// removed only if neither slot holds that actor any more. Write the slots through this method
// alone, or the registrations no longer match them.
void pgmGAcCamera::setObserved(gcoGameActor*& slot, gcoGameActor* actor)
{
    gcoGameActor* previous = slot;
    // An actor the camera cannot observe (memory refused) is not kept: it
    // could go without telling.
    if (actor && !actor->hasObserver(this) && !actor->addObserver(this))
        actor = nullptr;
    slot = actor;
    gcoGameActor* other = &slot == &m_followed ? m_lookTarget : m_followed;
    if (previous && previous != actor && previous != other)
        previous->removeObserver(this);
}

// --- settings of the followed character

const pliCharCamera* pgmGAcCamera::getCameraSettings() const
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(m_followed);
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    return definition ? definition->cameraSettings.get() : nullptr;
}

// Null if the actor is no character, has no camera settings or has no entry for the current
// setting. The framing getters below then fall back to the character's defaults, and without
// settings to the constants.
const pliCharCameraSetting* pgmGAcCamera::getActiveSetting() const
{
    const pliCharCamera* settings = getCameraSettings();
    return settings ? settings->getSetting(m_setting) : nullptr;
}

void pgmGAcCamera::setSetting(int32_t setting)
{
    if (setting == m_setting)
        return;
    // selectLookTarget asks for a setting every frame, so the early return above makes the
    // transition factor apply once per change. The factor scales the time step of the distance
    // smoothing and so sets how fast the camera moves to the new framing.
    m_setting = setting;
    if (const pliCharCamera* settings = getCameraSettings())
        m_distanceSpeed = settings->getTransitionFactor(setting, m_distanceSpeed);
}

// Height of the pivot above the actor's position. With an active setting it depends on the current
// distance, so it has to be asked again once the distance has changed.
float pgmGAcCamera::getZOffset() const
{
    const pliCharCamera* settings = getCameraSettings();
    if (const pliCharCameraSetting* setting = getActiveSetting())
        return setting->getZOffset(m_distance.current);
    return settings ? float(settings->defaultZOffset) : kFallbackZOffset;
}

// The same height without the dependence on distance: the setting's plain value. probeCollisions
// uses it to send a second ray from that height.
float pgmGAcCamera::getFarZOffset() const
{
    const pliCharCamera* settings = getCameraSettings();
    if (const pliCharCameraSetting* setting = getActiveSetting())
        return setting->camZOffset;
    return settings ? float(settings->defaultZOffset) : kFallbackZOffset;
}

void pgmGAcCamera::getXOffset(float& offset, float& extra) const
{
    const pliCharCamera* settings = getCameraSettings();
    if (const pliCharCameraSetting* setting = getActiveSetting())
    {
        offset = setting->getXOffset(isTacticalPauseOpen());
        // The part of the offset that goes beyond the setting's plain value: an offset of 80 over
        // a plain 50 gives 80 and 30. Without a setting there is no such part.
        extra = offset - setting->camXOffset;
        return;
    }
    offset = settings ? float(settings->defaultXOffset) : kFallbackXOffset;
    extra = 0.0f;
}

float pgmGAcCamera::getMinDistance() const
{
    const pliCharCamera* settings = getCameraSettings();
    if (const pliCharCameraSetting* setting = getActiveSetting())
        return setting->camMinDist;
    return settings ? float(settings->defaultMinDist) : kFallbackMinDist;
}

float pgmGAcCamera::getMaxDistance() const
{
    const pliCharCamera* settings = getCameraSettings();
    if (const pliCharCameraSetting* setting = getActiveSetting())
        return setting->camMaxDist;
    return settings ? float(settings->defaultMaxDist) : kFallbackMaxDist;
}

bool pgmGAcCamera::isTacticalPauseOpen() const
{
    const pmaGameStateManager* manager = pmaGameStateManager::getInstance();
    return manager && manager->isActivePause();
}

// Turns a direction from camera space (x right, y into the view, z up) into world space, using the
// smoothed angles and not their targets. With both angles 0 the axes are the world's. A yaw of
// minus 90 degrees makes the view (1, 0, 0), which is why headings are reduced by half pi before
// they become a yaw.
zdVec3 pgmGAcCamera::toWorldDirection(const zdVec3& local) const
{
    const float ca = std::cos(m_angleX.value), sa = std::sin(m_angleX.value);
    const float cb = std::cos(m_angleZ.value), sb = std::sin(m_angleZ.value);
    const zdVec3 right(cb, sb, 0.0f);
    const zdVec3 view(-ca * sb, ca * cb, sa);
    const zdVec3 up(sa * sb, -sa * cb, ca);
    return right * local.x + view * local.y + up * local.z;
}

// --- hand-offs

void pgmGAcCamera::setFollowed(gcoGameActor* actor)
{
    // Null is no way to stop following; the present actor stays.
    if (!actor)
        return;
    if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
    {
        const pliCharacter* definition = character->getCharacterElement();
        if (const pliCharCamera* settings = definition ? definition->cameraSettings.get() : nullptr)
        {
            // The smoothing times belong to the followed character. An actor without camera
            // settings leaves those of the previous one in force.
            m_angleZ.smoothingTime = settings->angleSmoothTime;
            m_angleX.smoothingTime = settings->angleSmoothTime;
            m_distance.smoothingTime = settings->distSmoothTime;
            m_lookAt.smoothingTime = settings->targetSmoothTime;
            m_position.smoothingTime = settings->posSmoothTime;
            m_distance.snapTo(settings->defaultMaxDist);
        }
    }
    gcoGameActor* previous = m_followed;
    setObserved(m_followed, actor);
    // The limit is squared: about 707 units between the old and the new actor. Nearer actors are
    // reached by smoothing, farther ones by a jump. The first actor followed has no previous one
    // and causes no recentring, nor does an actor that setObserved refused.
    if (previous && m_followed == actor &&
        (previous->getPosition() - actor->getPosition()).squaredLength() > kRecentreJumpSquared)
        recentre(false);
}

void pgmGAcCamera::pushToHost(const zdVec3& position, const zdVec3& lookAt) const
{
    // With the debug camera on, the host's view stays free, so that the computed camera can be
    // looked at from outside.
    if (m_debugCamera)
        return;
    const Zendel::zdiEngineId camera = gcoCameraHelpers::getActiveCamera();
    gcoCameraHelpers::setCamPosition(camera, position);
    gcoCameraHelpers::setCamLookAt(camera, lookAt);
}

void pgmGAcCamera::recentre(bool resume)
{
    // Resuming takes over the host's present view, but not if the camera was already recentred
    // since the start of the last update, as that placement would be lost.
    if (resume)
    {
        if (!m_recentred)
            syncFromHostCamera();
        return;
    }
    // Set even without an actor to follow; the next update clears it.
    m_recentred = true;
    if (!m_followed)
        return;
    const zdVec3 pivot = m_followed->getPosition() + zdVec3(0.0f, 0.0f, getZOffset());
    const pliCharCamera* settings = getCameraSettings();
    // On the ground the camera comes in to its ground distance; in the air,
    // or for an actor that does not move by itself, it stands at its default
    // distance.
    const pgmGCoMovementController* movement = pgmGetMovementController(m_followed);
    const bool grounded = movement && movement->hasGroundContact();
    float back = kFallbackMaxDist;
    if (settings)
        back = grounded ? float(settings->groundDist) : float(settings->defaultMaxDist);
    // The camera stands behind the actor on its X axis. With the pivot at (0, 0, 160), the axis
    // (1, 0, 0) and a distance of 450 it comes to (-450, 0, 160).
    const zdVec3 position = pivot - m_followed->getAxisX() * back;
    m_distanceSpeed = 1.0f;
    m_distance.snapTo((position - pivot).length());
    m_position.snapTo(position);
    m_lookAt.snapTo(pivot);
    float heading = 0.0f;
    // The yaw of the view is the heading less half pi: looking along world X is heading 0 and yaw
    // minus 90 degrees. If camera and pivot give no heading, the yaw goes to its present target.
    if (pgmComputeYaw(heading, position, pivot))
        m_angleZ.init(heading - CommonCore::kHalfPi);
    else
        m_angleZ.init(m_angleZ.target);
    m_angleX.init(kDefaultPitch);
    setPosition(position);
    pushToHost(position, pivot);
}

void pgmGAcCamera::syncFromHostCamera()
{
    if (!m_followed)
        return;
    const Zendel::zdiEngineId camera = gcoCameraHelpers::getActiveCamera();
    zdVec3 orientation;
    gcoCameraHelpers::getCamOrientation(camera, orientation);
    // The angles must be taken over first, since toWorldDirection below works from them. The
    // host's X orientation is a quarter turn ahead of the pitch used here, so half pi there is a
    // level view.
    m_angleZ.init(orientation.z);
    m_angleX.init(orientation.x - CommonCore::kHalfPi);
    zdVec3 hostPosition;
    gcoCameraHelpers::getCamPosition(camera, hostPosition);
    m_position.snapTo(hostPosition);
    const zdVec3 pivot = m_followed->getPosition() + zdVec3(0.0f, 0.0f, getZOffset());
    const float distance = (hostPosition - pivot).length();
    m_distanceSpeed = 1.0f;
    m_distance.snapTo(distance);
    // The look-at is put on the host camera's own line of view, as far off as the pivot is. The
    // view therefore does not turn in this frame, even if the actor is not in its centre; the
    // smoothing brings it there later.
    const zdVec3 back = -toWorldDirection({0.0f, 1.0f, 0.0f});
    const zdVec3 lookAt = hostPosition - back * distance;
    m_lookAt.snapTo(lookAt);
    setPosition(hostPosition);
    pushToHost(hostPosition, lookAt);
    // Position and look-at follow slowly at first, faster as the blend rises.
    m_blend.current = 0.1f;
}

void pgmGAcCamera::resume()
{
    // After setAngles the given angles must survive, so the next view jumps to them. Recentring
    // would replace them with the default pitch and a yaw behind the actor.
    if (m_deferredSnap)
    {
        m_snapPending = true;
        m_deferredSnap = false;
        return;
    }
    recentre(false);
}

void pgmGAcCamera::setAngles(float angleX, float angleZ)
{
    m_angleX.init(angleX);
    m_angleZ.init(angleZ);
    m_deferredSnap = true;
}

void pgmGAcCamera::captureFov()
{
    // Only the current value is replaced, so the next updates move from the host's angle towards
    // the target already set. Dropping the pending snap lets the position smooth as well.
    m_fov.current = gcoCameraHelpers::getFov();
    m_snapPending = false;
}

void pgmGAcCamera::setMode(int32_t mode)
{
    m_mode = mode;
    // With the latch open, selectLookTarget may turn towards the look target again.
    m_autoOrientLatch = false;
}

// --- shake

void pgmGAcCamera::startShake(float durationFrames, float speed, float amplitude, float amplitudeMax, float front,
                              float right, float up, float fadeInFrames, float fadeOutFrames)
{
    m_shake.duration = durationFrames * kFrameSeconds;
    m_shake.speed = kShakeSpeedScale * speed;
    m_shake.amplitude = amplitude;
    m_shake.amplitudeMax = amplitudeMax;
    m_shake.front = front;
    m_shake.right = right;
    m_shake.up = up;
    m_shake.fadeIn = fadeInFrames * kFrameSeconds;
    m_shake.fadeOut = fadeOutFrames * kFrameSeconds;
    // The clock is known only in updateShake, so the first call there fixes the start time.
    m_shake.startPending = true;
    m_shake.phases[0] = m_shake.phases[1] = m_shake.phases[2] = 0;
    m_shake.offset = zdVec3();
}

void pgmGAcCamera::updateShake(double time, float dt)
{
    Shake& s = m_shake;
    if (!(s.duration > 0.0f))
        return;
    if (s.startPending)
    {
        s.startTime = time;
        s.startPending = false;
    }
    const float elapsed = static_cast<float>(time - s.startTime);
    if (elapsed > s.duration)
    {
        s.duration = 0.0f;
        // Both offsets are cleared together, so computeView sees no difference and the end of the
        // shake gives no last jolt.
        s.offset = s.previousOffset = zdVec3();
        return;
    }
    // Without fades (0) neither branch is taken: full envelope.
    float envelope = 1.0f;
    // Rises from 0 to 1 over the fade-in and falls back over the fade-out. With 2 seconds and
    // fades of 0.5 it is 0.5 at 0.25 and again at 1.75 seconds. If the fades overlap, the fade-in
    // goes first.
    if (elapsed < s.fadeIn)
        envelope = elapsed / s.fadeIn;
    else if (elapsed > s.duration - s.fadeOut)
        envelope = (s.duration - elapsed) / s.fadeOut;
    // The envelope slows the noise down as well as shrinking the offset further below.
    const float h = s.speed * envelope;
    // The three phases run at different rates, 1 to 1.2 to 1.4, so that the axes do not swing in
    // step.
    s.phases[0] = addWrapping(s.phases[0], CommonCore::truncateToInt32(h * dt));
    s.phases[1] = addWrapping(s.phases[1], CommonCore::truncateToInt32(h * 1.2f * dt));
    s.phases[2] = addWrapping(s.phases[2], CommonCore::truncateToInt32(h * 1.4f * dt));
    const zdVec3 noise(pgmCameraNoise(s.phases[0]) * s.front, pgmCameraNoise(s.phases[1]) * s.right,
                       pgmCameraNoise(s.phases[2]) * s.up);
    // The transform still is the one the previous update left, with the view direction in row 0,
    // so the weights act along the camera's axes and not the world's.
    const CommonCore::zdMatrix44 transform = getTransform();
    const zdVec3 rotated =
        transform.getRowVec3(0) * noise.x + transform.getRowVec3(1) * noise.y + transform.getRowVec3(2) * noise.z;
    // Axes without weight give no direction: the offset only fades then.
    const zdVec3 v = gAcCameraUnitOrZero(rotated);
    // The noise gives only a direction; the step's length is dt times both amplitudes, so 10 and 3
    // at a thirtieth of a second move the offset by 1 unit. Steps add up from frame to frame, and
    // an envelope below 1 pulls the whole sum towards zero each time.
    s.offset = (s.offset + v * (dt * s.amplitude * s.amplitudeMax)) * envelope;
}

// --- the frame

void pgmGAcCamera::update(double time, float timeStep, float timeScale)
{
    // Cleared before the early returns, so a recentring counts only until the next update.
    m_recentred = false;
    // Takes the time scale out again, so the camera keeps its pace in slow motion: a step of 0.01
    // at scale 0.5 gives 0.02. A scale of 0 leaves the step as it is.
    const float dt = timeScale > 0.0f ? timeStep / timeScale : timeStep;
    Zendel::zdiZendelInterface* h = host();
    if (!h)
        return;
    const int32_t state = cameraControlState();
    const bool gameOwnsView = h->getCameraInfo().kind == kCameraInfoGame && (state == 3 || state == 4);
    if (!m_debugCamera && !gameOwnsView)
    {
        // After the view was held elsewhere the camera should stand in its place at once and not
        // glide there from where it was left. Other states that stop the update ask for no snap.
        if (state == kCameraStateHeld)
            m_snapPending = true;
        return;
    }
    // Advanced before computeView, which reads the results and sets new targets for the next
    // frame. Position, look-at and blend are advanced inside computeView, as their targets are
    // known only there.
    m_distance.update(dt * m_distanceSpeed);
    m_offsetX.update(dt);
    m_offsetY.update(dt);
    m_angleX.update(dt);
    m_angleZ.update(dt);
    updateShake(time, dt);

    // A target of -1 means that none has been set, so the host's angle is taken over. Otherwise
    // the host is written to only while the value is still moving.
    if (m_fov.target == -1.0f)
        m_fov.snapTo(gcoCameraHelpers::getFov());
    else if (m_fov.current != m_fov.target)
    {
        m_fov.update(dt);
        gcoCameraHelpers::setFov(m_fov.current);
    }

    computeView(dt);

    if (m_followed)
        if (Zendel::zdiRenderService* render = h->getRenderService())
        {
            const zdVec3 focus = m_followed->getPosition();
            const float point[3] = {focus.x, focus.y, focus.z};
            render->setFocusPoint(point);
        }

    zdVec3 direction;
    if (!gcoCameraHelpers::getCamDirection(gcoCameraHelpers::getActiveCamera(), direction))
        direction = toWorldDirection({0.0f, 1.0f, 0.0f});
    // The character's movement steers relative to what the player sees.
    if (pgmGCoMovementController* movement = pgmGetMovementController(m_followed))
        movement->setCameraDirection({direction.x, direction.y, 0.0f});
    zdVec3 right, up;
    pgmMakeBasisFromDirection(direction, right, up);
    CommonCore::zdMatrix44 transform;
    // Row 0 looks ahead, row 1 points left and row 2 up. updateShake reads these rows in the next
    // frame, and the position is the one computeView has just set.
    transform.setRow(0, direction, 0.0f);
    transform.setRow(1, -right, 0.0f);
    transform.setRow(2, up, 0.0f);
    transform.setTranslation(getPosition());
    setTransform(transform);
}

void pgmGAcCamera::selectLookTarget()
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(m_followed);
    gcoGameActor* target = character ? character->getTargetByType(pgmTargetKind_LOCKED_TARGET) : nullptr;
    if (target != m_lookTarget)
    {
        // A newly locked target turns the camera towards it, and losing the lock ends that.
        // Outside a fight this is undone again below.
        m_autoOrient = target != nullptr;
        setObserved(m_lookTarget, target);
    }
    // A character that has drawn for a fight is framed as fighting before the
    // fight manager engages it.
    const pgmFightManager* fights = pgmFightManager::getInstance();
    const bool inFight = (fights && fights->isActorInFight(m_followed)) ||
                         (character && pgmGetActorStance(m_followed) == pliLibEActionStance_OFFENSIVE);
    if (!inFight)
    {
        m_autoOrient = false;
        m_autoOrientLatch = false;
        setSetting(1);
        return;
    }
    // Turns the camera to the target once per fight and then latches, so that it is not forced
    // back every frame. In mode 1 steering clears m_autoOrient and the latch keeps it cleared; in
    // other modes readInput opens the latch, and the turning is switched on again here.
    if (m_lookTarget && !m_autoOrientLatch)
    {
        m_autoOrient = true;
        m_autoOrientLatch = true;
    }
    setSetting(2);
}

void pgmGAcCamera::computeView(float dt)
{
    gcoGameActor* followed = m_followed;
    if (!followed)
        return;
    Zendel::zdiWorld* world = getWorld();
    selectLookTarget();

    const zdVec3 foot = followed->getPosition();
    zdVec3 pivot = foot + zdVec3(0.0f, 0.0f, getZOffset());
    float xo = 0.0f, extra = 0.0f;
    getXOffset(xo, extra);
    // Share of the sideways offset that has room. Below 1 the offset shrinks with it and the extra
    // part is dropped.
    const float ratio = lateralClearance(world, followed, xo + extra);
    if (ratio < 1.0f)
    {
        xo *= ratio;
        extra = 0.0f;
    }
    if (m_snapPending)
    {
        // The angles jump before anything is derived from them, so the view direction and the rays
        // of this frame already use the final values.
        m_angleX.init(m_angleX.target);
        m_angleZ.init(m_angleZ.target);
    }
    // Cosine and sine of the yaw are the camera's right direction on the ground, so a positive
    // offset moves the pivot to the right.
    float zt = m_angleZ.target;
    pivot.x += std::cos(zt) * xo;
    pivot.y += std::sin(zt) * xo;
    const float maxD = getMaxDistance();
    applyInput(dt, pivot, followed);
    // Read again because applyInput may have changed the target.
    zt = m_angleZ.target;
    pivot.x += std::cos(zt) * extra;
    pivot.y += std::sin(zt) * extra;
    // A maximum below the minimum is raised to it: 30 with a minimum of 50 gives 50.
    const float wanted = std::max(maxD, getMinDistance());
    m_distance.target = wanted;
    const zdVec3 back = -toWorldDirection({0.0f, 1.0f, 0.0f});

    float push[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    Zendel::zdiPhysicsHit hit;
    const float best = probeCollisions(world, followed, pivot, wanted, &hit, push);
    if (push[0] != 0.0f && push[1] != 0.0f)
        push[0] = push[1] = 0.0f;
    if (ratio < 1.0f)
        push[0] = 0.0f;
    const pliCharCamera* settings = getCameraSettings();
    const float epsilon = settings ? float(settings->playerEpsilon) : kFallbackPlayerEpsilon;
    const float collOffset = settings ? float(settings->collOffset) : kFallbackCollOffset;
    // A character close by can make the result negative, as its offset is taken off the hit
    // distance. With the fallback values the limit is 1 - 100 = -99, so a result of -30 still
    // counts and leads to a distance of 1.
    if (best != kNoHit && best > epsilon - collOffset)
    {
        const float d = best < 0.0f ? 1.0f : best;
        // With an obstacle at 300, a camera at 450 jumps to 300, since it must not look through
        // the wall while it smooths. A camera at 200 stays in front and only gets 300 as its
        // target in place of the wanted distance.
        if (m_distance.current > best)
        {
            // In front of the obstacle at once; the position still smooths.
            m_distanceSpeed = 1.0f;
            m_distance.snapTo(d);
        }
        else if (wanted > best)
            m_distance.target = d; // eases back no further than the obstacle
    }

    // Taken afresh from the actor's position, because the height depends on the distance, which
    // may just have jumped.
    zdVec3 base = foot + zdVec3(0.0f, 0.0f, getZOffset());
    const float cz = std::cos(zt), sz = std::sin(zt);
    const float c = cz * xo, s = sz * xo;
    m_offsetX.snapTo(c);
    m_offsetY.snapTo(s);
    m_offsetX.target = c - cz * push[1] + cz * push[0];
    m_offsetY.target = s - sz * push[1] + sz * push[0] - sz * push[3] + sz * push[2];
    if (m_snapPending)
    {
        m_offsetX.snap();
        m_offsetY.snap();
    }
    base.x += m_offsetX.current;
    base.y += m_offsetY.current;
    if (m_snapPending)
        m_distance.snap();
    // From the base backwards along the view, so the look-at stays on the base whatever the
    // distance is.
    m_position.target = base + back * m_distance.current;
    m_lookAt.target = base;
    // Scales the time step of position and look-at. After syncFromHostCamera it starts at 0.1, so
    // both first follow at a tenth of their pace.
    m_blend.update(dt);
    if (m_snapPending)
    {
        m_position.snap();
        m_lookAt.snap();
        // Cleared only here, after angles, offsets, distance, position and look-at have all jumped
        // in the same frame.
        m_snapPending = false;
    }
    else
    {
        m_position.update(dt * m_blend.current);
        m_lookAt.update(dt * m_blend.current);
    }

    zdVec3 cameraPosition = m_position.current;
    zdVec3 cameraLookAt = m_lookAt.current;
    if (!isTacticalPauseOpen())
    {
        // Only the change since the last shaken frame is added, and only to the local copies, so
        // the smoothed values stay free of it. Position and look-at move by the same amount, which
        // keeps the view direction. During a tactical pause the previous offset is kept too.
        const zdVec3 delta = m_shake.offset - m_shake.previousOffset;
        cameraPosition += delta;
        cameraLookAt += delta;
        m_shake.previousOffset = m_shake.offset;
    }
    setPosition(cameraPosition);
    if (!m_debugCamera)
        pushToHost(cameraPosition, cameraLookAt);
    else if (Zendel::zdiDebugDrawService* draw = debugDraw())
    {
        const float l[3] = {cameraLookAt.x, cameraLookAt.y, cameraLookAt.z};
        const float size[3] = {10.0f, 10.0f, 10.0f};
        const float p[3] = {cameraPosition.x, cameraPosition.y, cameraPosition.z};
        draw->drawBox(l, size, 0, 0, 255, 255, 1);
        draw->drawSphere(p, 5.0f, 0, 0, 255, 255, 1);
    }
}

// --- collision

float pgmGAcCamera::castRay(Zendel::zdiWorld* world, const zdVec3& origin, const zdVec3& localDirection, uint32_t mask,
                            Zendel::zdiPhysicsHit* hitOut)
{
    // Directions are given in camera space and need not have unit length; the returned distance is
    // in world units from the origin.
    const zdVec3 direction = gAcCameraUnitOrZero(toWorldDirection(localDirection));
    Zendel::zdiPhysicsHit hit;
    float distance = kNoHit;
    Zendel::zdiPhysicsService* physics = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPhysicsService);
    const float from[3] = {origin.x, origin.y, origin.z};
    const float along[3] = {direction.x, direction.y, direction.z};
    const bool found = physics && world && physics->findGround(world, &hit, from, along, kRayLength, mask);
    if (found)
        distance = (zdVec3(hit.position[0], hit.position[1], hit.position[2]) - origin).length();
    if (m_debugCamera)
    {
        if (found)
            drawBox({hit.position[0], hit.position[1], hit.position[2]}, 10.0f, 255, 0, 0);
        if (Zendel::zdiDebugDrawService* draw = debugDraw())
        {
            const zdVec3 end = origin + direction * kRayLength;
            const float to[3] = {end.x, end.y, end.z};
            // The ray is drawn red if it met something and white if not.
            const uint8_t other = found ? 0 : 255;
            draw->drawLine(from, to, 255, other, other, 255, 1);
        }
    }
    // Written for a miss too, as an empty hit. Tell the two apart by the returned distance.
    if (hitOut)
        *hitOut = hit;
    return distance;
}

float pgmGAcCamera::evaluateHit(Zendel::zdiWorld* world, const zdVec3& localDirection, float distance,
                                const Zendel::zdiPhysicsHit& hit, const zdVec3& origin, float wanted)
{
    if (distance == kNoHit)
        return distance;
    // Only hits on characters are treated specially; the distance to anything else counts as it
    // is.
    if (hit.kind < kFirstCharacterHit || hit.kind > kLastCharacterHit)
        return distance;
    const pliCharCamera* settings = getCameraSettings();
    const float minDistance = settings ? float(settings->charMinCollDist) : kFallbackCharMinCollDist;
    const float offset = settings ? float(settings->charCollOffset) : kFallbackCharCollOffset;
    // A character very near or in the far part of the view stops the camera short of it. With a
    // current distance of 450 the far part starts at 300: a hit at 320 gives 270, and one at 30
    // gives -20 with the fallback offset of 50.
    if (distance <= minDistance || distance >= m_distance.current / 1.5f)
        return distance - offset;
    // A character in between is passed over: the ray is cast again with the frustum mask, and that
    // result counts if it lies nearer than the current or the wanted distance.
    const float again = castRay(world, origin, localDirection, kFrustumMask, nullptr);
    return again < m_distance.current || again < wanted ? again : kNoHit;
}

float pgmGAcCamera::probeCollisions(Zendel::zdiWorld* world, gcoGameActor* followed, const zdVec3& pivot, float wanted,
                                    Zendel::zdiPhysicsHit* hitOut, float push[4])
{
    // The followed character's own body must not stop the rays: for the
    // probe its body is put in group 1, which the probe masks leave out.
    // Without a body the host knows (no group to give back) there is
    // nothing for the rays to meet.
    pgmGCoMovementController* movement = pgmGetMovementController(followed);
    // Remembered here and given back at the end, so every way out between the two must restore it.
    // A value of -1 means that nothing was changed.
    const int32_t ownGroup = movement && movement->getBody() ? movement->getCollisionGroup() : -1;
    if (ownGroup < 0)
        movement = nullptr;
    if (movement)
        movement->setCollisionGroup(1);
    if (m_debugCamera)
        drawBox(pivot, 20.0f, 125, 125, 0);
    const zdVec3 backward(0.0f, -1.0f, 0.0f);
    Zendel::zdiPhysicsHit hit;
    const float first = castRay(world, pivot, backward, kBackMask, &hit);
    float best = evaluateHit(world, backward, first, hit, pivot, wanted);
    if (hitOut)
        *hitOut = hit;

    // The pivot's height with its distance-dependent part replaced by the setting's plain value: a
    // pivot offset of 140 and a plain 180 raise the ray by 40.
    const zdVec3 high(pivot.x, pivot.y, pivot.z - getZOffset() + getFarZOffset());
    const float second = castRay(world, high, backward, kBackMask, &hit);
    const float usable = evaluateHit(world, backward, second, hit, pivot, wanted);
    // The nearest usable result wins, and the hit goes with it. This relies on kNoHit ranking
    // above real distances.
    if (usable < best)
    {
        best = usable;
        if (hitOut)
            *hitOut = hit;
    }

    const float a = kProbeNear * std::tan(1.0471975803375244f);
    const float b = kProbeNear * std::tan(1.8616845607757568f);
    // At a distance of exactly 20 the quotient is infinite and alpha pi/2.
    const float alpha = std::atan(a / (m_distance.current - kProbeNear));
    struct FrustumRay
    {
        zdVec3 direction;
        zdVec3 normal;
        int32_t push;
    };
    // The last member names the entry of push that the ray fills: up 3, down 2, right 1 and left
    // 0. Each ray leans out from the backward direction by alpha.
    const FrustumRay rays[] = {
        {{0.0f, -1.0f, alpha}, {0.0f, 0.0f, a / 2.0f}, 3},
        {{0.0f, -1.0f, -alpha}, {0.0f, 0.0f, -a / 2.0f}, 2},
        {{alpha * kAspect, -1.0f, 0.0f}, {b / 2.0f, 0.0f, 0.0f}, 1},
        {{-alpha * kAspect, -1.0f, 0.0f}, {-b / 2.0f, 0.0f, 0.0f}, 0},
    };
    for (const FrustumRay& ray : rays)
    {
        // These distances are compared as they are, without evaluateHit. A ray that misses leaves
        // its push entry alone, so the caller must pass the array in zeroed.
        const float t = castRay(world, pivot, ray.direction, kFrustumMask, &hit);
        if (t == kNoHit)
            continue;
        if (t < best)
        {
            best = t;
            if (hitOut)
                *hitOut = hit;
        }
        const zdVec3 p = gAcCameraUnitOrZero(ray.direction) * t;
        const float normalLength = ray.normal.length();
        // How far the hit lies out along the ray's normal, kept only from 0 up to the normal's
        // length. For the upward ray at a current distance of 450 a hit at 100 gives about 8,
        // within the length of 17.3; one at 300 gives about 24 and counts as 0.
        const float projection = p.dot(ray.normal) / normalLength;
        push[ray.push] = projection >= 0.0f && projection <= normalLength ? projection : 0.0f;
    }
    // From here on other queries meet the character's body in its own group again.
    if (movement)
        movement->setCollisionGroup(ownGroup);
    return best;
}

float pgmGAcCamera::lateralClearance(Zendel::zdiWorld* world, gcoGameActor* followed, float offset)
{
    if (!followed)
        return 1.0f;
    const zdVec3 foot = followed->getPosition();
    // The ray starts above the actor's position at the height of the look-at point, which at this
    // stage is still that of the previous frame.
    const zdVec3 origin(foot.x, foot.y, m_lookAt.current.z);
    const float width = std::fabs(offset);
    // Also avoids a division by zero below, as there is no side to probe without an offset.
    if (width < 0.001f)
        return 1.0f;
    const float distance = castRay(world, origin, {offset / width, 0.0f, 0.0f}, kFrustumMask, nullptr);
    if (m_debugCamera)
        drawBox(origin, 10.0f, 0, 125, 0);
    // Full clearance asks for twice the offset. With an offset of 50 a hit at 60 gives 0.6, and
    // one at 100 or beyond gives 1.
    return std::clamp(distance / (2.0f * width), 0.0f, 1.0f);
}

// --- steering

bool pgmGAcCamera::readPointerOrStick(const float* stick, bool stickActive, float& x, float& y)
{
    Zendel::zdiGuiService* gui = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGuiService);
    const bool pointerActive = gui && gui->isPointerActive();
    const bool blocked = gui && gui->isInputBlocked();
    if (m_mode == 0 || pointerActive || blocked)
    {
        // Without a stick x and y are left as they were, so the caller sets them to zero first.
        if (!stick)
            return false;
        x = stick[0];
        y = stick[1];
        return true;
    }
    // Interface mode: the pointer in the border band steers.
    x = 0.0f;
    y = 0.0f;
    bool steered = false;
    Zendel::zdiGraphicSettingsService* graphics =
        Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGraphicSettingsService);
    Zendel::zdiDeviceService* devices = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDeviceService);
    int32_t px = 0, py = 0;
    if (graphics && devices && devices->getPointerPosition(px, py))
    {
        int32_t width = 0, height = 0;
        graphics->getResolution(width, height);
        // The deflection grows linearly through the band: 0 at its inner edge, 0.5 halfway and 1
        // at the screen's edge, beyond which it is held. The top edge gives a positive y, since
        // pointer rows count downwards.
        const float band = static_cast<float>(kBorderPixels);
        if (px < kBorderPixels)
            x = std::max(-static_cast<float>(kBorderPixels - px) / band, -1.0f);
        else if (px > width - kBorderPixels)
            x = std::min(static_cast<float>(px - (width - kBorderPixels)) / band, 1.0f);
        if (py < kBorderPixels)
            y = std::min(static_cast<float>(kBorderPixels - py) / band, 1.0f);
        else if (py > height - kBorderPixels)
            y = std::max(-static_cast<float>(py - (height - kBorderPixels)) / band, -1.0f);
        // Counts as steering even with the pointer in the middle, so readInput goes on and its
        // averaging can run out.
        steered = true;
    }
    // The stick has its turn only if the pointer gives no deflection.
    if (x == 0.0f && y == 0.0f && stick && stickActive)
    {
        x = stick[0];
        y = stick[1];
        steered = true;
    }
    return steered;
}

void pgmGAcCamera::readInput(float dt, float scale, float& pitchStep, float& yawStep)
{
    pitchStep = 0.0f;
    yawStep = 0.0f;
    const float* stick = nullptr;
    bool stickActive = false;
    if (Zendel::zdiPlayerInput* input = steeringInput())
        if (input->isCommandKnown(kStickCommand))
            if (const float* values = input->getCommandValues(kStickCommand); values && values[0] >= 2.0f)
            {
                stick = values + 1;
                // A fifth value is the stick's active word; a stick without
                // one is active while it is pushed.
                stickActive = values[0] >= 5.0f ? stick[4] == 1.0f : (stick[0] != 0.0f || stick[1] != 0.0f);
            }
    float x = 0.0f, y = 0.0f;
    if (!readPointerOrStick(stick, stickActive, x, y))
        return;
    Zendel::zdiGuiService* gui = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGuiService);
    const bool pointerActive = gui && gui->isPointerActive();
    const bool blocked = gui && gui->isInputBlocked();
    if (!pointerActive && !blocked)
    {
        // In mode 1 a push hands the yaw back to the player. In other modes only the latch opens,
        // which lets selectLookTarget turn towards the target again.
        if (m_mode == 1)
        {
            if (x != 0.0f || y != 0.0f)
                m_autoOrient = false;
        }
        else
            m_autoOrientLatch = false;
    }
    // Averaged with the previous frame's half.
    const float ax = x / 2.0f + m_previousHalfX;
    // A full push from rest gives 0.5 in the first frame and 1 in the second; letting go gives 0.5
    // and then 0.
    m_previousHalfX = x / 2.0f;
    float ay = y / 2.0f + m_previousHalfY;
    m_previousHalfY = y / 2.0f;
    float sensitivity = 1.0f;
    if (const pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance())
    {
        if (settings->getSettings().yAxis != 0)
            ay = -ay;
        sensitivity = settings->getSettings().sensitivity;
    }
    const float k = blocked ? 1.8f : 4.0f;
    // Maps a sensitivity from 0 to 2 onto 0.5 to k. A sensitivity of 1 gives 2.25, or 1.15 while
    // input is blocked.
    const float f = sensitivity / 2.0f * (k - 0.5f) + 0.5f;
    float sx = f * ax;
    float sy = f * ay;
    // The dominant axis alone, unless the two are close.
    if (2.0f * std::fabs(sx) < std::fabs(sy))
        sx = 0.0f;
    // With sx at 1 an sy of 0.4 is dropped and one of 0.6 is kept.
    if (2.0f * std::fabs(sy) < std::fabs(sx))
        sy = 0.0f;
    if (blocked)
        sy *= 0.4f;
    // The factor falls from 1 at a level view to about 0.71 at 31.5 degrees and would reach 0 at
    // 63. The floor of 0.15 keeps the camera movable there.
    const float pitch = std::fabs(m_angleX.value);
    float falloff = pitch <= kPitchFalloffLimit ? std::cos(pitch * (CommonCore::kHalfPi / kPitchFalloffLimit)) : 0.0f;
    falloff = std::max(falloff, 0.15f);
    // At most 10 radians a second, so 0.33 in a frame of a thirtieth. Pushing right lowers the
    // yaw, which turns the view to the right.
    const float limit = 10.0f * dt;
    yawStep = std::clamp(-sx * dt * scale, -limit, limit);
    pitchStep = std::clamp(sy * dt * scale, -limit, limit);
    // Steering further towards the limit slows down.
    if ((sy < 0.0f && m_angleX.value < 0.0f) || (sy > 0.0f && m_angleX.value > 0.0f))
        pitchStep *= falloff;
    // Matters only in long frames, from about 0.08 seconds on, where the limit by time exceeds 45
    // degrees.
    pitchStep = std::clamp(pitchStep, -kMaxPitchStep, kMaxPitchStep);
}

void pgmGAcCamera::applyInput(float dt, const zdVec3& pivot, gcoGameActor* followed)
{
    float pitchStep = 0.0f;
    float yawStep = 0.0f;
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(followed);
    const pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    // Steering is read while this state value is 0, or if the actor has no character state; any
    // other value leaves both steps at 0.
    if (!state || state->getStateValue(pliECharacterStateType_ALLOW_CAMERA_CONTROL) == 0)
        readInput(dt, 2.0f, pitchStep, yawStep);
    float heading = 0.0f;
    // Only the target is set here, so the view turns smoothly towards the look target, and the
    // player's yaw step is dropped. A look target along world Y has heading half pi and gives yaw
    // 0.
    if (m_autoOrient && m_lookTarget && pgmComputeYaw(heading, pivot, m_lookTarget->getPosition()))
        m_angleZ.target = heading - CommonCore::kHalfPi;
    else
    {
        // Target and value move together, so steering acts at once and is not delayed by the
        // smoothing.
        m_angleZ.target += yawStep;
        m_angleZ.value += yawStep;
    }
    // The pitch follows the player during automatic turning too. Both numbers are clamped, since
    // either may have been set from outside.
    m_angleX.target = std::clamp(m_angleX.target + pitchStep, kPitchMin, kPitchMax);
    m_angleX.value = std::clamp(m_angleX.value + pitchStep, kPitchMin, kPitchMax);
}

// --- finding the world's camera

pgmGAcCamera* pgmFindGameCamera(Zendel::zdiWorld* world)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene || !world)
        return nullptr;
    // A camera found before answers while its engine object is still the
    // world's object of that name and still holds it.
    for (CameraCacheEntry& entry : g_cameraCache)
    {
        if (entry.world != world || !entry.camera)
            continue;
        // An entry may be outdated even while its camera exists, for example after the engine
        // object was renamed or got another game object, so the link is checked in both
        // directions.
        Zendel::zdiEngineObject* own = entry.camera->getEngineObject();
        const char* name = own ? own->getName() : nullptr;
        if (own && own->getWorld() == world && own->getGameObject() == entry.camera && name &&
            std::strcmp(name, pgmGAcCamera::kEngineName) == 0)
            return entry.camera;
        // An entry that fails the check is emptied, and the search by name below may fill a slot
        // again.
        entry = {};
    }
    Zendel::zdiEngineObject* object = scene->findObjectByName(world, pgmGAcCamera::kEngineName);
    Zendel::zdiEngineObject* linked = object ? scene->getObjectLink(object->getHandle()) : nullptr;
    pgmGAcCamera* camera = linked ? pgmGAcCamera::fromObject(linked->getGameObject()) : nullptr;
    // Only a camera whose own engine object is the one found goes into the cache, as the check
    // above would throw out any other. It is returned in either case.
    if (camera && camera->getEngineObject() == object)
    {
        g_cameraCache[g_cameraCacheNext] = {world, camera};
        g_cameraCacheNext = (g_cameraCacheNext + 1) % kCameraCacheSize;
    }
    return camera;
}

pgmGAcCamera* pgmGetOrCreateGameCamera(Zendel::zdiWorld* world, const zdVec3& position)
{
    // A camera that exists already is returned as it stands; position and enabling below are for
    // one that had to be asked for.
    if (pgmGAcCamera* camera = pgmFindGameCamera(world))
        return camera;
    // Stays 0 if no object comes back, which the line after the service look-up tests.
    Zendel::zdiHandle handle = 0;
    gcoGameManager::findOrCreateObject(&handle, world, pgmGAcCamera::kEngineName, "CAMERA");
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* object = handle && scene ? scene->getObjectLink(handle) : nullptr;
    pgmGAcCamera* camera = object ? pgmGAcCamera::fromObject(object->getGameObject()) : nullptr;
    if (!camera)
        return nullptr;
    camera->setPosition(position);
    camera->setEnabled(true);
    return camera;
}

// --- the property table "Camera"
namespace
{
using Camera = pgmGAcCamera;

template <typename Get, typename Set>
gcoPropertyDescriptor gAcCameraDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}

Camera* gAcCameraCameraOf(gcoGameObject** object) { return gcoInstanceAs<Camera>(object); }

// A float read off the camera.
template <float (*Read)(Camera&)> bool getFloat(float* out, gcoGameObject** object, int32_t)
{
    // Null for an object of another class, in which case the output is not written.
    Camera* camera = gAcCameraCameraOf(object);
    if (!camera || !out)
        return false;
    *out = Read(*camera);
    return true;
}

float wantedDistance(Camera& c) { return c.distance().target; }
float currentDistance(Camera& c) { return c.distance().current; }
// Measured from the actor's position and not from the pivot, so it differs from the camera's own
// distance: 450 at pivot height with an offset of 160 gives about 478. Without a followed actor it
// is -1.
float followedDistanceTo(Camera& c, const zdVec3& point)
{
    return c.getFollowed() ? (point - c.getFollowed()->getPosition()).length() : -1.0f;
}
float realWanted(Camera& c) { return followedDistanceTo(c, c.position().target); }
float realCurrent(Camera& c) { return followedDistanceTo(c, c.position().current); }
float realHost(Camera& c)
{
    zdVec3 hostPosition;
    gcoCameraHelpers::getCamPosition(gcoCameraHelpers::getActiveCamera(), hostPosition);
    return followedDistanceTo(c, hostPosition);
}
float angleXTarget(Camera& c) { return c.angleX().target; }
float angleXValue(Camera& c) { return c.angleX().value; }
float angleZTarget(Camera& c) { return c.angleZ().target; }
float angleZValue(Camera& c) { return c.angleZ().value; }

bool setAngleXTarget(gcoGameObject** object, const float* value, int32_t)
{
    Camera* camera = gAcCameraCameraOf(object);
    if (!camera || !value)
        return false;
    // Only the target is written, so the view moves there smoothly. applyInput clamps it to the
    // pitch limits in the next computed view.
    camera->angleX().target = *value;
    return true;
}
bool setAngleZTarget(gcoGameObject** object, const float* value, int32_t)
{
    Camera* camera = gAcCameraCameraOf(object);
    if (!camera || !value)
        return false;
    // While the camera turns towards a look target, applyInput overwrites this value.
    camera->angleZ().target = *value;
    return true;
}
// Builds getter and setter of a switch from two member functions given as template arguments, so
// that they are plain functions without state, like the other accessors of the table.
template <bool (Camera::*Is)() const, void (Camera::*Set)(bool)> struct GAcCameraSwitch
{
    static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        Camera* camera = gAcCameraCameraOf(object);
        if (!camera || !out)
            return false;
        *out = (camera->*Is)();
        return true;
    }
    static bool set(gcoGameObject** object, const bool* value, int32_t)
    {
        Camera* camera = gAcCameraCameraOf(object);
        if (!camera || !value)
            return false;
        (camera->*Set)(*value);
        return true;
    }
};
using GAcCameraFloatSetter = bool (*)(gcoGameObject**, const float*, int32_t);
// A null of the setter's type, because gAcCameraDescribe deduces its Set parameter from the
// argument and would get std::nullptr_t from a bare nullptr.
constexpr GAcCameraFloatSetter kReadOnly = nullptr;

gcoPropertyDescriptor s_gAcCameraDescriptors[] = {
    gAcCameraDescribe("CAMERA\\WantedCamDistance", gcoPropertyType::FLOAT, &getFloat<&wantedDistance>, kReadOnly),
    gAcCameraDescribe("CAMERA\\CurrentCamDistance", gcoPropertyType::FLOAT, &getFloat<&currentDistance>, kReadOnly),
    gAcCameraDescribe("CAMERA\\RealWantedCamDistance", gcoPropertyType::FLOAT, &getFloat<&realWanted>, kReadOnly),
    gAcCameraDescribe("CAMERA\\RealCurrentCamDistance", gcoPropertyType::FLOAT, &getFloat<&realCurrent>, kReadOnly),
    gAcCameraDescribe("CAMERA\\RealCamDistance", gcoPropertyType::FLOAT, &getFloat<&realHost>, kReadOnly),
    gAcCameraDescribe("CAMERA\\CamAngleXTarget", gcoPropertyType::FLOAT, &getFloat<&angleXTarget>, &setAngleXTarget),
    gAcCameraDescribe("CAMERA\\CamAngleXValue", gcoPropertyType::FLOAT, &getFloat<&angleXValue>, kReadOnly),
    gAcCameraDescribe("CAMERA\\CamAngleZTarget", gcoPropertyType::FLOAT, &getFloat<&angleZTarget>, &setAngleZTarget),
    gAcCameraDescribe("CAMERA\\CamAngleZValue", gcoPropertyType::FLOAT, &getFloat<&angleZValue>, kReadOnly),
    gAcCameraDescribe("CAMERA\\DebugCamera", gcoPropertyType::BOOL,
                      &GAcCameraSwitch<&Camera::isDebugCamera, &Camera::setDebugCamera>::get,
                      &GAcCameraSwitch<&Camera::isDebugCamera, &Camera::setDebugCamera>::set),
    gAcCameraDescribe("CAMERA\\LogCamera", gcoPropertyType::BOOL,
                      &GAcCameraSwitch<&Camera::isLogCamera, &Camera::setLogCamera>::get,
                      &GAcCameraSwitch<&Camera::isLogCamera, &Camera::setLogCamera>::set),
};
// Counted from the array, so a new descriptor above needs no change here. The pointer list and the
// table must stay below the array they refer to.
constexpr uint32_t kGAcCameraPropertyCount = sizeof(s_gAcCameraDescriptors) / sizeof(s_gAcCameraDescriptors[0]);
gcoDescriptorPointers<kGAcCameraPropertyCount> s_gAcCameraDescriptorList(s_gAcCameraDescriptors);
gcoPropertyTable s_gAcCameraPropertyTable("Camera", &pgmGAcCamera::s_classDefinition, s_gAcCameraDescriptorList.items,
                                          kGAcCameraPropertyCount);
} // namespace

[[maybe_unused]] static const bool s_gAcCameraRegistered =
    pgmGAcCamera::s_classDefinition.initWithArgFactory(&gcoGameActor::s_classDefinition, sizeof(pgmGAcCamera),
                                                       &pgmGAcCamera::getRegisteredName, &pgmGAcCamera::createWithArg);
} // namespace ZendelGame
