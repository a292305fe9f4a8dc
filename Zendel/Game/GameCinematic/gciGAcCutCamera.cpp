/*
 * Runs a camera actor that can copy the engine's camera, drive it, or merely stand in the scene.
 * An update first settles the place, in the direction the flags choose, then sends the lens, depth
 * of field and listener distance where the flags ask for it, rebuilds the view-projection and
 * draws the optional distance ranges with it. The transform, lens values and flags are the shared
 * state: the property table at the end edits place and lens by name, and the push methods carry
 * the settings to the engine.
 */
#include "Game/GameCinematic/gciGAcCutCamera.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <algorithm>
#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition gciGAcCutCamera::s_classDefinition;

const char* gciGAcCutCamera::getRegisteredName() { return "CutCamera"; }

gcoGameObject* gciGAcCutCamera::createWithArg(uintptr_t handle)
{
    return createAroundHandle<gciGAcCutCamera>(handle, "GameCinematic\\gciGAcCutCamera.h", __LINE__);
}

// The variable exists for its initialiser, which registers the class while statics are set up.
// s_classDefinition is defined above it in the same file and so is constructed first.
[[maybe_unused]] static const bool s_gAcCutCameraRegistered = gciGAcCutCamera::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(gciGAcCutCamera), &gciGAcCutCamera::getRegisteredName,
    &gciGAcCutCamera::createWithArg);

namespace
{
Zendel::zdiRenderService* renderService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService);
}

CommonCore::zdVec3 normalized(const CommonCore::zdVec3& v)
{
    // A zero vector is returned as it is, so no division by zero puts infinities into a matrix.
    const float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : v;
}

CommonCore::zdVec3 cross(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b)
{
    // The order of the arguments matters: up (0, 0, 1) crossed with forward (1, 0, 0) gives (0, 1,
    // 0), the actor's second axis; swapped, it gives the opposite side.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
} // namespace

bool gciGAcCutCamera::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "CutCamera");
    // Archives of version 1 hold no FOV, so reading one keeps the current fieldOfView; writing
    // stores it in every case.
    if (!archive.isReading() || version.getStoredVersion() > 1)
        archive.serializeFloat("FOV", fieldOfView);
    return gcoGameActor::serialize(archive);
}

void gciGAcCutCamera::activate()
{
    gcoGameActor::activate();
    if (Zendel::zdiEngineObject* object = getEngineObject())
    {
        object->setState(0);
        if (!object->getSceneNode())
            object->createSceneNode();
    }
    // The camera starts out where the view is now; when the engine camera's matrix cannot be read,
    // the actor keeps its place.
    captureFromEngineCamera(true);
}

namespace
{
// The gizmo's colours: the camera in orange, the listener in blue.
constexpr uint8_t kGizmoOrange[3] = {255, 125, 50};
constexpr float kQuarterTurnRadians = 1.5707964f;

// A frame placed at a point of `frame` and turned about one of its axes.
CommonCore::zdMatrix44 localFrame(const CommonCore::zdMatrix44& frame, const CommonCore::zdVec3& at, int axis,
                                  float angle)
{
    CommonCore::zdMatrix44 turn;
    turn.setIdentity();
    // The angle turns axis a toward axis b. With axis 0 and a quarter turn, a is 1 and b is 2, and
    // row 2 becomes (0, -1, 0): the third axis, along which drawCylinder lays its length, points
    // sideways as the reels need. The lens uses axis 1 to lay the same axis along the look
    // direction.
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    turn.m[a][a] = std::cos(angle);
    turn.m[a][b] = std::sin(angle);
    turn.m[b][a] = -std::sin(angle);
    turn.m[b][b] = std::cos(angle);
    turn.setRow(3, at, 1.0f);
    // With row vectors the local turn applies first and `frame` second, so `at` is measured along
    // the axes of `frame`.
    return turn * frame;
}

// A cylinder of the radius and length along the frame's third axis: its two
// end circles and four lines along its side.
void drawCylinder(Zendel::zdiDebugDrawService& draw, const CommonCore::zdMatrix44& frame, float radius, float length)
{
    for (const float end : {-0.5f * length, 0.5f * length})
    {
        const CommonCore::zdMatrix44 circle = localFrame(frame, {0.0f, 0.0f, end}, 2, 0.0f);
        draw.drawCircle(&circle.m[0][0], radius, kGizmoOrange[0], kGizmoOrange[1], kGizmoOrange[2], 255, 0);
    }
    const float sides[4][2] = {{radius, 0.0f}, {-radius, 0.0f}, {0.0f, radius}, {0.0f, -radius}};
    for (const auto& side : sides)
    {
        const float from[3] = {side[0], side[1], -0.5f * length};
        const float to[3] = {side[0], side[1], 0.5f * length};
        draw.drawLineInFrame(&frame.m[0][0], from, to, kGizmoOrange[0], kGizmoOrange[1], kGizmoOrange[2], 255, 0);
    }
}
} // namespace

bool gciGAcCutCamera::drawDebugDetails(const float* transform, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !transform)
        return true;
    CommonCore::zdMatrix44 frame;
    std::copy(transform, transform + 16, &frame.m[0][0]);
    const float body[3] = {40.0f, 20.0f, 20.0f};
    draw->drawCone(transform, body, kGizmoOrange[0], kGizmoOrange[1], kGizmoOrange[2], 255, 0);
    // The reels stand on the body facing sideways; the lens points ahead.
    constexpr float kReelRadius = 10.0f;
    constexpr float kReelWidth = 6.6666665f;
    for (const float x : {-10.0f, 10.0f})
        drawCylinder(*draw, localFrame(frame, {x, 0.0f, 20.0f}, 0, kQuarterTurnRadians), kReelRadius, kReelWidth);
    drawCylinder(*draw, localFrame(frame, {20.0f, 0.0f, 0.0f}, 1, -kQuarterTurnRadians), 10.0f, 10.0f);
    drawViewVolume(*draw);
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // The same test as in update: a camera tied to the view gets no listener marker. ACTIVE counts
    // only while the host reports a camera of kind 2.
    const bool showsView =
        hasFlag(FOLLOWS_VIEW) || hasFlag(DRIVES_VIEW) || (hasFlag(ACTIVE) && host && host->getCameraInfo().kind == 2);
    if (!showsView)
    {
        const CommonCore::zdMatrix44 listener = localFrame(frame, {listenerDistance + 15.0f, 0.0f, 0.0f}, 2, 0.0f);
        const float marker[3] = {10.0f, 15.0f, 15.0f};
        draw->drawCone(&listener.m[0][0], marker, 0, 0, 255, 255, 0);
    }
    return true;
}

// The matrix is built from the current transform and lens instead of being taken from
// m_viewProjection, so the drawing does not depend on an earlier update.
void gciGAcCutCamera::drawViewVolume(Zendel::zdiDebugDrawService& draw) const
{
    // The corners of the clip cube taken back into the world through the
    // inverse of the view-projection.
    const CommonCore::zdMatrix44 toWorld =
        buildViewProjection(gcoCameraHelpers::getAspect(), gcoCameraHelpers::getNearPlane(), kViewFarPlane).inverse();
    CommonCore::zdVec3 corners[8];
    for (int i = 0; i < 8; ++i)
    {
        // The bits of i choose the signs, bit 0 for x, bit 1 for y and bit 2 for z, so corner 5
        // (binary 101) is (1, -1, 1). Depth -1 is the near plane in this projection: corners 0 to
        // 3 are near, 4 to 7 far.
        float clip[4] = {(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f};
        toWorld.transform(clip, clip);
        // Written so that NaN fails the test as well as zero. One bad corner ends the method
        // before any line is drawn, so no partial volume appears.
        if (!(std::fabs(clip[3]) > 0.0f) || !std::isfinite(clip[3]))
            return;
        corners[i] = {clip[0] / clip[3], clip[1] / clip[3], clip[2] / clip[3]};
    }
    // The two indices of a pair differ in one bit, so each edge runs along one clip axis: the
    // first four along x, the next four along y, the last four along z.
    const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& edge : edges)
    {
        const CommonCore::zdVec3& a = corners[edge[0]];
        const CommonCore::zdVec3& b = corners[edge[1]];
        const float from[3] = {a.x, a.y, a.z};
        const float to[3] = {b.x, b.y, b.z};
        draw.drawLine(from, to, kGizmoOrange[0], kGizmoOrange[1], kGizmoOrange[2], 255, 0);
    }
}

bool gciGAcCutCamera::getBounds(int32_t mode, float minimum[3], float maximum[3]) const
{
    if (mode != 0)
        return gcoGameActor::getBounds(mode, minimum, maximum);
    const float low[3] = {-50.0f, -10.0f, -10.0f};
    const float high[3] = {0.0f, 15.0f, 30.0f};
    for (int i = 0; i < 3; ++i)
    {
        if (minimum)
            minimum[i] = low[i];
        if (maximum)
            maximum[i] = high[i];
    }
    return true;
}

void gciGAcCutCamera::setFlag(uint32_t bit, bool on, bool pushNow)
{
    if (on)
    {
        // Pushing at once spares the wait for the next update. pushNow has no effect when a flag
        // is cleared.
        cameraFlags |= bit;
        if (pushNow)
            pushViewSettings();
        return;
    }
    cameraFlags &= ~bit;
    // The overlay is taken down even when it was not up: the renderer may
    // still show one of an earlier camera.
    if (bit == SHOW_OVERLAY)
        if (Zendel::zdiRenderService* render = renderService())
            render->endViewRanges();
}

void gciGAcCutCamera::pushFieldOfView()
{
    // The comparison keeps an unchanged angle from being set again when update pushes it frame
    // after frame.
    if (gcoCameraHelpers::getFov() != fieldOfView)
        gcoCameraHelpers::setFov(fieldOfView);
}

void gciGAcCutCamera::pushViewSettings()
{
    pushFieldOfView();
    pushDepthOfField();
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setListenerDistance(listenerDistance);
}

void gciGAcCutCamera::pushDepthOfField()
{
    Zendel::zdiRenderService* render = renderService();
    if (!render)
        return;
    // One differing value sends all five; when all match, the renderer is left alone.
    if (render->getDofFocusStart() == DofFocusStart && render->getDofFocusEnd() == DofFocusEnd &&
        render->getDofFocusOut() == DofFocusOut && render->getDofRadius() == DofRadius &&
        render->getDofCoeff() == DofCoeff)
        return;
    render->setDofFocusStart(DofFocusStart);
    render->setDofFocusEnd(DofFocusEnd);
    render->setDofFocusOut(DofFocusOut);
    render->setDofRadius(DofRadius);
    render->setDofCoeff(DofCoeff);
}

// The reverse of pushViewSettings. Without a render service or host the matching fields keep their
// values. The actor's place is not read here; captureFromEngineCamera does that.
void gciGAcCutCamera::captureViewSettings()
{
    fieldOfView = gcoCameraHelpers::getFov();
    if (Zendel::zdiRenderService* render = renderService())
    {
        DofFocusStart = render->getDofFocusStart();
        DofFocusEnd = render->getDofFocusEnd();
        DofFocusOut = render->getDofFocusOut();
        DofRadius = render->getDofRadius();
        DofCoeff = render->getDofCoeff();
    }
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        listenerDistance = host->getListenerDistance();
}

void gciGAcCutCamera::setDepthOfField(float start, float end, float out, float radius, float coeff)
{
    DofFocusStart = start;
    DofFocusEnd = end;
    DofFocusOut = out;
    DofRadius = radius;
    DofCoeff = coeff;
}

void gciGAcCutCamera::captureFromEngineCamera(bool doIt)
{
    CommonCore::zdMatrix44 m;
    if (!doIt || !gcoCameraHelpers::getCamMatrix(gcoCameraHelpers::getActiveCamera(), m))
        return;
    // The engine camera looks along its negative third row with its second
    // row up; the actor looks along its first row with its third row up.
    const CommonCore::zdVec3 up = normalized(m.getRowVec3(1));
    const CommonCore::zdVec3 forward = -normalized(m.getRowVec3(2));
    const CommonCore::zdVec3 side = normalized(cross(up, forward));
    // Only the transform is replaced; the lens values, roll and targetDistance are not touched
    // here.
    CommonCore::zdMatrix44 transform;
    transform.setRow(0, forward, 0.0f);
    transform.setRow(1, side, 0.0f);
    transform.setRow(2, up, 0.0f);
    transform.setRow(3, m.getRowVec3(3), 1.0f);
    setTransform(transform);
}

void gciGAcCutCamera::applyToEngineCamera(bool doIt)
{
    if (!doIt)
        return;
    const CommonCore::zdVec3 up = normalized(getAxisZ());
    const CommonCore::zdVec3 p = getPosition();
    // targetDistance has to be above zero. Its size does not alter the direction, but at zero f
    // becomes the zero vector and the first three rows with it, and a negative value turns the
    // view round.
    const CommonCore::zdVec3 target = p + getAxisX() * targetDistance;
    const CommonCore::zdVec3 f = normalized(target - p);
    const CommonCore::zdVec3 s = normalized(cross(f, up));
    // Up is rebuilt from s and f, so the three rows stand at right angles even when the actor's
    // axes are slightly off.
    const CommonCore::zdVec3 u = normalized(cross(s, f));
    CommonCore::zdMatrix44 m;
    m.setRow(0, s, 0.0f);
    m.setRow(1, u, 0.0f);
    m.setRow(2, -f, 0.0f);
    m.setRow(3, p, 1.0f);
    gcoCameraHelpers::setCamMatrix(gcoCameraHelpers::getActiveCamera(), m);
    pushFieldOfView();
}

CommonCore::zdVec3 gciGAcCutCamera::getLookAtPoint() const { return getPosition() + getAxisX() * targetDistance; }

void gciGAcCutCamera::lookAt(const CommonCore::zdVec3& point)
{
    const CommonCore::zdVec3 d = point - getPosition();
    const float length = d.length();
    if (!(length > 0.0f))
        return;
    const CommonCore::zdVec3 n = d * (1.0f / length);
    // h is the horizontal part of the unit direction. From the origin to (10, 0, 10), n is about
    // (0.71, 0, 0.71) and h 0.71: the second angle is -45 degrees, the heading 0 and
    // targetDistance about 14.1. The second angle is negated because, with row vectors, a positive
    // one lowers the look axis.
    const float h = std::sqrt(n.x * n.x + n.y * n.y);
    // Straight up or down there is no heading to compute; the camera then keeps both its rotation
    // and its targetDistance.
    if (!(h > 0.0f))
        return;
    setRotation({-roll, -std::atan2(n.z, h), std::atan2(n.y / h, n.x / h)});
    targetDistance = length;
}

void gciGAcCutCamera::update(const gcoFrameData*)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // Following is tested first, so with both flags set the engine's camera is the source and the
    // actor moves to it. ACTIVE drives the view only while the host's camera info is of kind 2.
    if (hasFlag(FOLLOWS_VIEW))
    {
        captureFromEngineCamera(true);
        pushViewSettings();
    }
    else if (hasFlag(DRIVES_VIEW) || (hasFlag(ACTIVE) && host && host->getCameraInfo().kind == 2))
    {
        applyToEngineCamera(true);
        pushViewSettings();
    }
    // Lets a camera that neither follows nor drives the view send its settings without its place.
    if (hasFlag(PUSH_SETTINGS))
        pushViewSettings();
    // Built after the branches above, which may have moved the actor, and before showViewRanges,
    // which hands this matrix to the renderer.
    m_viewProjection =
        buildViewProjection(gcoCameraHelpers::getAspect(), gcoCameraHelpers::getNearPlane(), kViewFarPlane);
    showViewRanges();
}

CommonCore::zdMatrix44 gciGAcCutCamera::buildViewProjection(float aspect, float nearPlane, float farPlane) const
{
    // The actor looks along its first axis with the third up; the view
    // looks along -Z with Y up: a quarter turn about the vertical, then one
    // about the first axis, put the view's axes onto the actor's.
    constexpr float kQuarterTurn = 1.5707964f;
    CommonCore::zdMatrix44 x;
    x.setIdentity();
    const float c = std::cos(kQuarterTurn);
    const float s = std::sin(kQuarterTurn);
    x.m[1][1] = c;
    x.m[1][2] = s;
    x.m[2][1] = -s;
    x.m[2][2] = c;
    CommonCore::zdMatrix44 z;
    z.makeRotationZ(-kQuarterTurn);
    // The two turns take view X to the actor's -Y, view Y to its Z and view -Z to its X, and the
    // actor's transform carries the result into the world. This is still the camera's frame in the
    // world, so the return inverts it before projecting.
    const CommonCore::zdMatrix44 view = x * z * getTransform();

    // A view the host describes badly (no aspect, no depth, no angle) gives
    // the identity projection rather than infinities.
    CommonCore::zdMatrix44 projection;
    projection.setIdentity();
    const float fov = fieldOfView * 0.017453292f;
    const float halfTan = std::tan(fov * 0.5f);
    if (aspect > 0.0f && nearPlane != farPlane && halfTan > 0.0f && std::isfinite(halfTan))
    {
        // The angle is the vertical one: at 90 degrees halfTan and cot are 1, so with an aspect of
        // 2, m[0][0] is 0.5 and m[1][1] is 1.
        const float cot = 1.0f / halfTan;
        for (auto& row : projection.m)
            std::fill(row, row + 4, 0.0f);
        projection.m[0][0] = cot / aspect;
        projection.m[1][1] = cot;
        // With w equal to -z, depth runs from -1 at the near plane to 1 at the far one. Near 1 and
        // far 3 give -2 here and -3 in m[3][2]: z = -1 becomes -1 / 1 and z = -3 becomes 3 / 3.
        projection.m[2][2] = (nearPlane + farPlane) / (nearPlane - farPlane);
        projection.m[2][3] = -1.0f;
        projection.m[3][2] = 2.0f * nearPlane * farPlane / (nearPlane - farPlane);
    }
    return view.inverse() * projection;
}

void gciGAcCutCamera::showViewRanges()
{
    float distances[4] = {};
    float colors[16] = {};
    Zendel::zdiRenderService* render = renderService();
    if (!render)
        return;
    // The overlay wins when both flags are set; with neither, nothing is drawn.
    if (hasFlag(SHOW_OVERLAY))
    {
        // The shadow cascades: red, green, blue, yellow.
        render->getShadowSplitDistances(distances);
        const float cascades[16] = {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1};
        std::copy(cascades, cascades + 16, colors);
    }
    else if (hasFlag(SHOW_DOF))
    {
        // Sharp, focused, blurring, blurred; all sharp without depth of field.
        const float ranges[4] = {DofFocusStart, DofFocusEnd, DofFocusOut, DofFocusOut + kViewFarPlane};
        const float sharp[4] = {0.0f, kViewFarPlane, kViewFarPlane, kViewFarPlane};
        std::copy(DofCoeff > 0.0f ? ranges : sharp, (DofCoeff > 0.0f ? ranges : sharp) + 4, distances);
        const float focus[16] = {0, 0.5f, 1, 1, 0, 1, 1, 1, 0, 0.5f, 1, 1, 0, 0, 1, 1};
        std::copy(focus, focus + 16, colors);
    }
    else
        return;
    const CommonCore::zdVec3 position = getPosition();
    const CommonCore::zdVec3 axis = getAxisX();
    const float where[3] = {position.x, position.y, position.z};
    const float look[3] = {axis.x, axis.y, axis.z};
    render->drawViewRanges(distances, colors, where, look, &m_viewProjection.m[0][0]);
}
} // namespace ZendelGame

// --- the property table "CutCamera": place, look, lens and two buttons that
// copy the view between the camera and the engine's camera (a button reads
// false and acts when written true).
namespace ZendelGame
{
namespace
{
using Camera = gciGAcCutCamera;
constexpr float kGAcCutCameraToDegrees = 57.295776f;
constexpr float kGAcCutCameraToRadians = 0.017453292f;

// Gives null for an object that is not a camera; the accessors below then answer false and change
// nothing.
Camera* cameraOf(gcoGameObject** object) { return gcoInstanceAs<Camera>(object); }

bool getButton(bool* out, gcoGameObject** object, int32_t)
{
    if (!cameraOf(object) || !out)
        return false;
    *out = false;
    return true;
}
// One template serves both buttons by taking the method as its argument, so an action has to have
// the signature void(bool). Writing false is accepted and does nothing.
template <void (Camera::*Action)(bool)> bool pressButton(gcoGameObject** object, const bool* value, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !value)
        return false;
    if (*value)
        (camera->*Action)(true);
    return true;
}
bool getPosition(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !out)
        return false;
    *out = camera->getPosition();
    return true;
}
bool setPosition(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !value)
        return false;
    camera->setPosition(*value);
    return true;
}
bool getOrientation(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !out)
        return false;
    *out = camera->getRotation();
    return true;
}
bool setOrientation(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !value)
        return false;
    camera->setRotation(*value);
    return true;
}
bool getRoll(float* out, gcoGameObject** object, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !out)
        return false;
    *out = camera->roll * kGAcCutCameraToDegrees;
    return true;
}
// The roll turns the camera about its look axis: the first rotation angle.
bool setRoll(gcoGameObject** object, const float* value, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !value)
        return false;
    // The roll is kept in radians and enters the rotation with the opposite sign, as in lookAt: 90
    // degrees gives a roll of 1.57 and a first angle of -1.57. The other two angles are read back
    // first so that they stay.
    camera->roll = *value * kGAcCutCameraToRadians;
    CommonCore::zdVec3 rotation = camera->getRotation();
    rotation.x = -camera->roll;
    camera->setRotation(rotation);
    return true;
}
bool getLookAt(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !out)
        return false;
    *out = camera->getLookAtPoint();
    return true;
}
bool setLookAt(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !value)
        return false;
    camera->lookAt(*value);
    return true;
}
template <float Camera::*Field> bool getField(float* out, gcoGameObject** object, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !out)
        return false;
    *out = camera->*Field;
    return true;
}
template <float Camera::*Field> bool setField(gcoGameObject** object, const float* value, int32_t)
{
    Camera* camera = cameraOf(object);
    if (!camera || !value)
        return false;
    // Stored without conversion or range check, so the field of view is in degrees here too; the
    // engine gets the value at a later push.
    camera->*Field = *value;
    return true;
}
template <typename Get, typename Set>
gcoPropertyDescriptor describeCamera(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_cameraDescriptors[] = {
    describeCamera("CAM\\SetFromCurCam", gcoPropertyType::BOOL, &getButton,
                   &pressButton<&Camera::captureFromEngineCamera>),
    describeCamera("CAM\\SetCurCamTo", gcoPropertyType::BOOL, &getButton, &pressButton<&Camera::applyToEngineCamera>),
    describeCamera("CAM\\Position", gcoPropertyType::VECTOR3, &getPosition, &setPosition),
    describeCamera("CAM\\Orientation", gcoPropertyType::VECTOR3, &getOrientation, &setOrientation),
    describeCamera("CAM\\Roll", gcoPropertyType::FLOAT, &getRoll, &setRoll),
    describeCamera("CAM\\LookAt", gcoPropertyType::VECTOR3, &getLookAt, &setLookAt),
    describeCamera("CAM\\FieldOfView", gcoPropertyType::FLOAT, &getField<&Camera::fieldOfView>,
                   &setField<&Camera::fieldOfView>),
    describeCamera("CAM\\ListenerDistance", gcoPropertyType::FLOAT, &getField<&Camera::listenerDistance>,
                   &setField<&Camera::listenerDistance>),
};
// A new property needs three changes: its descriptor above, its pointer here and the count given
// to the table below. The table stays last because statics in one file are constructed from top to
// bottom and it refers to the descriptors.
gcoPropertyDescriptor* const s_cameraDescriptorList[] = {
    &s_cameraDescriptors[0], &s_cameraDescriptors[1], &s_cameraDescriptors[2], &s_cameraDescriptors[3],
    &s_cameraDescriptors[4], &s_cameraDescriptors[5], &s_cameraDescriptors[6], &s_cameraDescriptors[7],
};
gcoPropertyTable s_cameraPropertyTable("CutCamera", &gciGAcCutCamera::s_classDefinition, s_cameraDescriptorList, 8);
} // namespace
} // namespace ZendelGame
