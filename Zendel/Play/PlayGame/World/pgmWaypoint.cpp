/*
 * Implements a placed marker with a colour, drawn for debugging as a cone of its size and a red
 * line along its X axis. Most of the care lies in reading old level data: the stored version
 * decides which dropped fields must be read past, and older markers are turned once the actor's
 * part is in. Activation switches the engine object on and sees to its scene node. The property
 * table at the end gives the editor access to the colour.
 */
#include "Play/PlayGame/World/pgmWaypoint.h"

#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
using CommonCore::zdVec3;

namespace
{
// The engine state of a placed marker that is switched on.
constexpr int32_t kWaypointEngineStateOn = 1;
// Length of the debug line along the X axis.
constexpr float kAxisLineLength = 200.0f;
// Sections up to this version were saved a quarter turn short about Z.
constexpr uint32_t kLastUnturnedVersion = 4;
constexpr float kQuarterTurnDegrees = 90.0f;
} // namespace

gcoGameObjectDefinition pgmWaypoint::s_classDefinition;

const char* pgmWaypoint::getRegisteredName() { return "Waypoint"; }

pgmWaypoint::pgmWaypoint(const char* label) : gcoGameActor(label) {}

gcoGameObject* pgmWaypoint::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmWaypoint>(handle, "PlayGame\\pgmWaypoint.h", __LINE__);
}

[[maybe_unused]] static const bool s_waypointRegistered =
    pgmWaypoint::s_classDefinition.initWithArgFactory(&gcoGameActor::s_classDefinition, sizeof(pgmWaypoint),
                                                      &pgmWaypoint::getRegisteredName, &pgmWaypoint::createWithArg);

// Copies just what the waypoint adds to the actor. Unlike the trigger's copy, a target of another
// class makes it fail.
bool pgmWaypoint::copyWaypointPart(gcoGameObject* target) const
{
    pgmWaypoint* other = gcoInstanceAs<pgmWaypoint>(target);
    if (!other)
        return false;
    other->m_color = m_color;
    return true;
}

bool pgmWaypoint::copyInto(gcoGameObject* target) const
{
    return gcoGameActor::copyInto(target) && copyWaypointPart(target);
}

bool pgmWaypoint::serializeColor(Zendel::zdiArchive& archive, const char* key, zdVec3& color)
{
    // The three floats share one key, so their order x, y, z is what tells them apart. Working on
    // a copy leaves the colour untouched until the last one has succeeded.
    zdVec3 value = color;
    const bool done = archive.serializeFloat(key, value.x) && archive.serializeFloat(key, value.y) &&
                      archive.serializeFloat(key, value.z);
    // A colour cut short in the data is not taken in part.
    if (done)
        color = value;
    return done;
}

bool pgmWaypoint::serialize(Zendel::zdiArchive& archive)
{
    // The oldest formats have no section and no version: the colour stands under a capitalised
    // key, the actor's part follows, and the return skips the quarter turn below.
    if (archive.getFormatVersion() < kFirstSectionFormat)
    {
        serializeColor(archive, "Color", m_color);
        return gcoGameActor::serialize(archive);
    }
    const bool reading = archive.isReading();
    uint32_t stored = kVersion;
    {
        // The inner block ends this object's life before the actor's part is handled; the stored
        // version is kept outside because the turn below needs it.
        gcoArchiveVersion version(archive, kVersion, "Waypoint");
        stored = reading ? version.getStoredVersion() : kVersion;
        // Fields of older sections: read and dropped.
        bool scratchFlag = false;
        int32_t scratchType = 0;
        // The tests follow the order of the stored fields. A version 3 section holds waypointType,
        // projectOnGround and color; a version 4 section holds isArena, projectOnGround and color.
        if (stored == 2)
            archive.serializeBool("camFightIntro", scratchFlag);
        if (stored < 4)
            archive.serializeInt("waypointType", scratchType);
        if (stored == 4 || stored == 5)
            archive.serializeBool("isArena", scratchFlag);
        if (stored < 7)
            archive.serializeBool("projectOnGround", scratchFlag);
        serializeColor(archive, "color", m_color);
    }
    const bool result = gcoGameActor::serialize(archive);
    // The turn has to follow the actor's part, or the rotation read there would replace it. A
    // version 4 marker stored at 30 degrees ends at 120, a version 5 one stays at 30. Writing must
    // not turn, or every save would add another 90.
    if (reading && stored <= kLastUnturnedVersion)
    {
        zdVec3 degrees = getRotationDegrees();
        degrees.z += kQuarterTurnDegrees;
        setRotationDegrees(degrees);
    }
    return result;
}

void pgmWaypoint::drawSizeShape(const float* transform, int32_t layer) const
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !transform)
        return;
    const float size[3] = {m_size.x, m_size.y, m_size.z};
    // The colour is clamped for drawing only; the stored floats keep their values.
    draw->drawCone(transform, size, CommonCore::clampToByte(m_color.x), CommonCore::clampToByte(m_color.y),
                   CommonCore::clampToByte(m_color.z), 255, layer);
}

void pgmWaypoint::drawAxisLine(const float* transform) const
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !transform)
        return;
    // Elements 12 to 14 of the matrix give the position, but the direction comes from the actor's
    // own X axis. From (100, 0, 0) with the axis (0, 1, 0) the line ends at (100, 200, 0).
    const zdVec3 from(transform[12], transform[13], transform[14]);
    const zdVec3 to = from + getAxisX() * kAxisLineLength;
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    draw->drawLine(start, end, 255, 0, 0, 255, 0);
}

bool pgmWaypoint::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    // The actor's result is what the caller gets, whether or not the cone could be drawn.
    const bool result = gcoGameActor::drawDebugDetails(transform, debugFlags);
    drawSizeShape(transform, 0);
    return result;
}

bool pgmWaypoint::drawDebug(const float* transform, uint32_t* debugFlags)
{
    const bool result = gcoGameActor::drawDebug(transform, debugFlags);
    drawAxisLine(transform);
    return result;
}

void pgmWaypoint::activate()
{
    gcoGameActor::activate();
    // Without an engine object there is nothing to switch on or to carry a node; the actor's
    // activation has still taken place.
    if (!m_engineObject)
        return;
    setEngineState(kWaypointEngineStateOn);
    // A node that already exists is kept.
    if (!getSceneNode())
        m_engineObject->createSceneNode();
}

// --- the property table "Waypoint"
namespace
{
bool getColorProperty(zdVec3* out, gcoGameObject** object, int32_t)
{
    const pgmWaypoint* waypoint = gcoInstanceAs<pgmWaypoint>(object);
    if (!waypoint || !out)
        return false;
    *out = waypoint->getColor();
    return true;
}

bool setColorProperty(gcoGameObject** object, const zdVec3* value, int32_t)
{
    pgmWaypoint* waypoint = gcoInstanceAs<pgmWaypoint>(object);
    if (!waypoint || !value)
        return false;
    waypoint->setColor(value->x, value->y, value->z);
    return true;
}

gcoPropertyDescriptor makeColorProperty()
{
    gcoPropertyDescriptor descriptor("WAYPOINT\\Color", nullptr, gcoPropertyType::COLOR, false);
    descriptor.value.init(&getColorProperty, &setColorProperty, 0, 0, 0, nullptr);
    return descriptor;
}

// Statics of one source file are initialised from top to bottom, so the descriptor has to stand
// before the table that is handed its address.
gcoPropertyDescriptor s_color = makeColorProperty();
gcoPropertyDescriptor* const s_waypointProperties[] = {&s_color};
gcoPropertyTable s_waypointPropertyTable("Waypoint", &pgmWaypoint::s_classDefinition, s_waypointProperties, 1);
} // namespace
} // namespace ZendelGame
