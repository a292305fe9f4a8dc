/*
 * Implements a waypoint that stands for a camera pose: a position, a rotation whose X axis is the
 * line of sight, and a distance along it to the aim point. The aim can instead follow a named
 * actor, which is searched for again at each use. The pose can be taken from the active camera or
 * given to it, and waypoints link into a chain through setNext. The property table at the end
 * exposes this through small static functions that check the object and then call the class's
 * methods.
 */
#include "Play/PlayGame/Camera/pgmWaypointCamera.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace ZendelGame
{
using CommonCore::zdVec3;

namespace
{
constexpr float kWaypointCameraHalfPi = CommonCore::kPi * 0.5f;
// Edge of the box drawn at the aim point.
constexpr float kAimBoxSize = 10.0f;
// Below this the direction to a target is not defined.
constexpr float kSmallestDistance = 1.0e-6f;

// Compares without regard to case; null on either side is never equal, not even to null. The loop
// stops at the first difference, so it cannot run past the end of a shorter b: "Cam" and "cam"
// match, "Cam1" and "Cam" do not. The casts are needed because tolower is undefined for negative
// char values.
bool waypointCameraSameTextNoCase(const char* a, const char* b)
{
    if (!a || !b)
        return false;
    while (*a && std::tolower(static_cast<unsigned char>(*a)) == std::tolower(static_cast<unsigned char>(*b)))
    {
        ++a;
        ++b;
    }
    return *a == '\0' && *b == '\0';
}
} // namespace

gcoGameObjectDefinition pgmWaypointCamera::s_classDefinition;

const char* pgmWaypointCamera::getRegisteredName() { return "WaypointCamera"; }

// The colour components are floats on a scale of 0 to 255; the drawing code clamps them to bytes.
pgmWaypointCamera::pgmWaypointCamera(const char* label) : pgmWaypoint(label) { m_color = {83.0f, 19.0f, 130.0f}; }

// Clears a neighbour's link only if it still points here. The two neighbours are not joined to
// each other, so destroying a waypoint in the middle leaves two chains.
pgmWaypointCamera::~pgmWaypointCamera()
{
    if (m_previous && m_previous->m_next == this)
        m_previous->m_next = nullptr;
    if (m_next && m_next->m_previous == this)
        m_next->m_previous = nullptr;
}

gcoGameObject* pgmWaypointCamera::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmWaypointCamera>(handle, "PlayGame\\pgmWaypointCamera.h", __LINE__);
}

// The flag exists so that its initialiser registers the class while static objects are being set
// up. s_classDefinition is defined above in the same file and is therefore constructed first.
[[maybe_unused]] static const bool s_waypointCameraRegistered = pgmWaypointCamera::s_classDefinition.initWithArgFactory(
    &pgmWaypoint::s_classDefinition, sizeof(pgmWaypointCamera), &pgmWaypointCamera::getRegisteredName,
    &pgmWaypointCamera::createWithArg);

// Looks the actor up by name on each call, so no pointer to it is kept that could outlive it. Null
// comes back for a missing service or world, an empty name, or an object that is not an actor.
gcoGameActor* pgmWaypointCamera::findActor(const char* name) const
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = getWorld();
    if (!scene || !world || !name || !*name)
        return nullptr;
    return gcoInstanceAs<gcoGameActor>(scene->getGameObject(world->getHandle(), name));
}

// A name that finds no actor falls back to the point on the waypoint's own X axis, the same as no
// name.
zdVec3 pgmWaypointCamera::getLookAtPosition() const
{
    if (const gcoGameActor* target = findActor(m_lookAtActorName.c_str()))
        return target->getPosition();
    return getPosition() + getAxisX() * m_lookAtDistance;
}

void pgmWaypointCamera::setLookAtPosition(const zdVec3& target)
{
    const zdVec3 toTarget = target - getPosition();
    const float distance = toTarget.length();
    // Stored before the early returns, so the distance changes even when the rotation cannot be
    // worked out.
    m_lookAtDistance = distance;
    if (!(distance > kSmallestDistance))
        return;
    const zdVec3 n = toTarget * (1.0f / distance);
    // The length of the direction's level part. For a target straight above or below it is near 0
    // and the yaw is undefined, so the old rotation is kept.
    const float h = std::sqrt(n.x * n.x + n.y * n.y);
    if (!(h > kSmallestDistance))
        return;
    // The pitch is negative for a target above. An offset of (0, 3, 4) has distance 5, n = (0,
    // 0.6, 0.8) and h = 0.6, which gives a pitch of -0.927 and a yaw of 1.571. The roll is set to
    // 0.
    setRotation({0.0f, -std::atan2(n.z, h), std::atan2(n.y / h, n.x / h)});
}

// Null clears the name, and the waypoint's own name is ignored because it would then aim at its
// own position. In each case the waypoint is turned to the resulting aim, which also brings the
// stored distance up to date with a found actor.
void pgmWaypointCamera::setLookAtActorName(const char* name)
{
    if (!name)
        m_lookAtActorName.clear();
    else if (!waypointCameraSameTextNoCase(name, getName()))
        m_lookAtActorName = name;
    setLookAtPosition(getLookAtPosition());
}

// Refused while an actor name is set, even if no such actor is found, because the distance then
// belongs to the actor's position.
bool pgmWaypointCamera::setLookAtDistance(float distance)
{
    if (!m_lookAtActorName.isEmpty())
        return false;
    m_lookAtDistance = distance;
    return true;
}

void pgmWaypointCamera::setFromCurrentCamera(bool run)
{
    if (!run)
        return;
    const Zendel::zdiEngineId camera = gcoCameraHelpers::getActiveCamera();
    zdVec3 position;
    zdVec3 orientation;
    // Everything is read before anything is set, so a failed read leaves the waypoint as it was.
    if (!camera || !gcoCameraHelpers::getCamPosition(camera, position) ||
        !gcoCameraHelpers::getCamOrientation(camera, orientation))
        return;
    setPosition(position);
    // Shifts the camera's angles by quarter turns to suit a waypoint that looks along X: a camera
    // orientation of (pi/2, 0, 0) becomes pitch 0 and yaw pi/2.
    setRotation({orientation.y, kWaypointCameraHalfPi - orientation.x, orientation.z + kWaypointCameraHalfPi});
}

void pgmWaypointCamera::moveCurrentCameraToWaypoint(bool run)
{
    if (!run)
        return;
    const Zendel::zdiEngineId camera = gcoCameraHelpers::getActiveCamera();
    if (!camera)
        return;
    const zdVec3 position = getPosition();
    gcoCameraHelpers::setCamPosition(camera, position);
    // The aim comes from the waypoint's rotation and stored distance; the actor is not searched
    // for here.
    gcoCameraHelpers::setCamLookAt(camera, position + getAxisX() * m_lookAtDistance);
}

// Writes the waypoint's position and aim in the character's own space, as text ready to copy. The
// answer refers to a member that the next call overwrites, and it is empty when the character is
// not found.
const CommonCore::zdString& pgmWaypointCamera::formatAutoOffsetArgs()
{
    m_offsetText.clear();
    const gcoGameActor* character = findActor(m_offsetCharacterName.c_str());
    if (!character)
        return m_offsetText;
    // The inverse takes world points into the character's space, so the offsets hold wherever the
    // character stands or faces.
    const CommonCore::zdMatrix44 toCharacter = character->getTransform().inverse();
    const zdVec3 c = toCharacter.transformPoint(getPosition());
    const zdVec3 a = toCharacter.transformPoint(getLookAtPosition());
    // A float printed with %f takes at most 47 characters, so six need 282 at most and the labels
    // still fit.
    char text[512];
    std::snprintf(text, sizeof(text), "camPosOffset = \"%f; %f; %f\" \t\t camTargetOffset = \"%f; %f; %f\" ", c.x, c.y,
                  c.z, a.x, a.y, a.z);
    m_offsetText = text;
    return m_offsetText;
}

// Keeps both directions of the link in step, so that a waypoint has at most one previous. With A
// to B and C to D, A.setNext(D) clears B's previous and C's next and leaves A to D. Null just ends
// the chain here.
void pgmWaypointCamera::setNext(pgmWaypointCamera* next)
{
    if (next == m_next)
        return;
    if (m_next && m_next->m_previous == this)
        m_next->m_previous = nullptr;
    m_next = next;
    if (next)
    {
        // The new next one leaves the chain it was in.
        if (next->m_previous && next->m_previous != this)
            next->m_previous->m_next = nullptr;
        next->m_previous = this;
    }
}

pgmWaypointCamera* pgmWaypointCamera::getLast()
{
    // A chain closed on itself ends where it would come back.
    pgmWaypointCamera* last = this;
    // In a closed chain A, B, C, a call on B walks to C and then A, and stops there because A
    // leads back to B.
    while (last->m_next && last->m_next != this)
        last = last->m_next;
    return last;
}

// The inner braces end the version object's life before the base class serializes its own part, so
// keep the base call outside them.
bool pgmWaypointCamera::serialize(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, kVersion, "WaypointCamera");
        const uint32_t stored = archive.isReading() ? version.getStoredVersion() : kVersion;
        // Data stored at version 1 or below lacks these two fields, and reading it leaves the
        // members with the values they had.
        if (stored > 1)
        {
            archive.serializeFloat("DistanceLookAt", m_lookAtDistance);
            archive.serializeString("LookAtActorName", m_lookAtActorName);
        }
    }
    return pgmWaypoint::serialize(archive);
}

// Answers true even when there is nothing to draw with.
bool pgmWaypointCamera::drawDebugDetails(const float* transform, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !transform)
        return true;
    const uint8_t red = CommonCore::clampToByte(m_color.x);
    const uint8_t green = CommonCore::clampToByte(m_color.y);
    const uint8_t blue = CommonCore::clampToByte(m_color.z);
    if (m_next)
    {
        const zdVec3 to = m_next->getPosition();
        const float end[3] = {to.x, to.y, to.z};
        // Elements 12 to 14 of the transform hold its position, hence the offset.
        draw->drawLine(transform + 12, end, red, green, blue, 255, 0);
    }
    const float shape[3] = {50.0f, 50.0f, 50.0f};
    draw->drawCone(transform, shape, red, green, blue, 255, 1);
    drawAxisLine(transform);
    return true;
}

bool pgmWaypointCamera::drawDebug(const float* transform, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !transform)
        return true;
    const zdVec3 aim = getLookAtPosition();
    const float at[3] = {aim.x, aim.y, aim.z};
    const float box[3] = {kAimBoxSize, kAimBoxSize, kAimBoxSize};
    // Drawn to the current aim, so the line follows a named actor as it moves.
    draw->drawLine(transform + 12, at, 200, 0, 0, 255, 0);
    draw->drawBox(at, box, 200, 0, 0, 255, 0);
    return true;
}

// --- the property table "WaypointCamera"
namespace
{
pgmWaypointCamera* waypointCameraCameraOf(gcoGameObject** object) { return gcoInstanceAs<pgmWaypointCamera>(object); }

// Getter for the button properties: they always read as off, as a press is an action and not a
// stored state.
bool waypointCameraGetOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!out || !waypointCameraCameraOf(object))
        return false;
    *out = false;
    return true;
}

// One setter for each button method, chosen at compile time. The value is passed on, and the
// method itself ignores false, so true is answered even if nothing ran.
template <void (pgmWaypointCamera::*Run)(bool)> bool setButton(gcoGameObject** object, const bool* value, int32_t)
{
    pgmWaypointCamera* camera = waypointCameraCameraOf(object);
    if (!camera || !value)
        return false;
    (camera->*Run)(*value);
    return true;
}

bool getLookAt(zdVec3* out, gcoGameObject** object, int32_t)
{
    const pgmWaypointCamera* camera = waypointCameraCameraOf(object);
    if (!camera || !out)
        return false;
    *out = camera->getLookAtPosition();
    return true;
}

bool setLookAt(gcoGameObject** object, const zdVec3* value, int32_t)
{
    pgmWaypointCamera* camera = waypointCameraCameraOf(object);
    if (!camera || !value)
        return false;
    camera->setLookAtPosition(*value);
    return true;
}

bool getDistance(float* out, gcoGameObject** object, int32_t)
{
    const pgmWaypointCamera* camera = waypointCameraCameraOf(object);
    if (!camera || !out)
        return false;
    *out = camera->getLookAtDistance();
    return true;
}

// True says that the camera and the value were there; setLookAtDistance may still have refused the
// value.
bool setDistance(gcoGameObject** object, const float* value, int32_t)
{
    pgmWaypointCamera* camera = waypointCameraCameraOf(object);
    if (!camera || !value)
        return false;
    camera->setLookAtDistance(*value);
    return true;
}

// Hands out a pointer into the string that Read refers to, so it is good only until that string
// changes.
template <const CommonCore::zdString& (pgmWaypointCamera::*Read)() const>
bool waypointCameraGetText(const char** out, gcoGameObject** object, int32_t)
{
    const pgmWaypointCamera* camera = waypointCameraCameraOf(object);
    if (!camera || !out)
        return false;
    *out = (camera->*Read)().c_str();
    return true;
}

// Null is let through here, unlike in the setters above, because setLookAtActorName takes it as a
// request to clear the name.
bool setActorName(gcoGameObject** object, const char* value, int32_t)
{
    pgmWaypointCamera* camera = waypointCameraCameraOf(object);
    if (!camera)
        return false;
    camera->setLookAtActorName(value);
    return true;
}

bool waypointCameraSetCharacterName(gcoGameObject** object, const char* value, int32_t)
{
    pgmWaypointCamera* camera = waypointCameraCameraOf(object);
    if (!camera)
        return false;
    camera->setOffsetCharacterName(value);
    return true;
}

// The camera is not const because each read builds the text anew, which also replaces what an
// earlier read pointed to.
bool getOffsetArgs(const char** out, gcoGameObject** object, int32_t)
{
    pgmWaypointCamera* camera = waypointCameraCameraOf(object);
    if (!camera || !out)
        return false;
    *out = camera->formatAutoOffsetArgs().c_str();
    return true;
}

// The end of a chain is a valid answer: out becomes null and the result is still true.
template <pgmWaypointCamera* (pgmWaypointCamera::*Read)() const>
bool getLink(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    const pgmWaypointCamera* camera = waypointCameraCameraOf(object);
    if (!camera || !out)
        return false;
    *out = (camera->*Read)();
    return true;
}

// Getter and setter types are left open so that one helper serves each value type and also accepts
// nullptr for a property without a setter.
template <typename Getter, typename Setter>
gcoPropertyDescriptor waypointCameraProperty(const char* name, int32_t type, Getter getter, Setter setter)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(getter, setter, 0, 0, 0, nullptr);
    return descriptor;
}

// The two links have no setter because a change must go through setNext to keep both sides
// matched; AutoOffsetArgs has none because its text is derived.
gcoPropertyDescriptor s_waypointCameraDescriptors[] = {
    waypointCameraProperty("WAYPOINT\\SetFromCurCam", gcoPropertyType::BOOL, &waypointCameraGetOff,
                           &setButton<&pgmWaypointCamera::setFromCurrentCamera>),
    waypointCameraProperty("WAYPOINT\\SetCurCamToWaypoint", gcoPropertyType::BOOL, &waypointCameraGetOff,
                           &setButton<&pgmWaypointCamera::moveCurrentCameraToWaypoint>),
    waypointCameraProperty("WAYPOINT\\LookAtPos", gcoPropertyType::VECTOR3, &getLookAt, &setLookAt),
    waypointCameraProperty("WAYPOINT\\LookAtDistance", gcoPropertyType::FLOAT, &getDistance, &setDistance),
    waypointCameraProperty("WAYPOINT\\LookAtActorName", gcoPropertyType::TEXT,
                           &waypointCameraGetText<&pgmWaypointCamera::getLookAtActorName>, &setActorName),
    waypointCameraProperty("WAYPOINT\\PrevWaypoint", gcoPropertyType::OBJECT, &getLink<&pgmWaypointCamera::getPrevious>,
                           nullptr),
    waypointCameraProperty("WAYPOINT\\NextWaypoint", gcoPropertyType::OBJECT, &getLink<&pgmWaypointCamera::getNext>,
                           nullptr),
    waypointCameraProperty("WAYPOINT\\AutoOffsetCharacter", gcoPropertyType::TEXT,
                           &waypointCameraGetText<&pgmWaypointCamera::getOffsetCharacterName>,
                           &waypointCameraSetCharacterName),
    waypointCameraProperty("WAYPOINT\\AutoOffsetArgs", gcoPropertyType::TEXT, &getOffsetArgs, nullptr),
};
// Refers to the descriptors by index, so a new descriptor also needs an entry here.
gcoPropertyDescriptor* const s_waypointCameraProperties[] = {
    &s_waypointCameraDescriptors[0], &s_waypointCameraDescriptors[1], &s_waypointCameraDescriptors[2],
    &s_waypointCameraDescriptors[3], &s_waypointCameraDescriptors[4], &s_waypointCameraDescriptors[5],
    &s_waypointCameraDescriptors[6], &s_waypointCameraDescriptors[7], &s_waypointCameraDescriptors[8]};
// The count must equal the number of pointers above. Descriptors and pointers are defined before
// the table, so they are ready when it is constructed.
gcoPropertyTable s_waypointCameraPropertyTable("WaypointCamera", &pgmWaypointCamera::s_classDefinition,
                                               s_waypointCameraProperties, 9);
} // namespace
} // namespace ZendelGame
