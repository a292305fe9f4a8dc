#include "Play/PlayGame/World/pgmGAcWaypointPath.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ZendelGame
{
using CommonCore::zdVec3;

namespace
{
// The curve tangent's length per unit of X scale.
constexpr float kTangentLength = 1000.0f;
// A ratio step finer than this would sample a curve without end.
constexpr float kSmallestStep = 1.0e-4f;
} // namespace

gcoGameObjectDefinition pgmGAcWaypointPath::s_classDefinition;

const char* pgmGAcWaypointPath::getRegisteredName() { return "WaypointPath"; }

pgmGAcWaypointPath::pgmGAcWaypointPath(const char* label) : pgmWaypoint(label) { m_color = {83.0f, 19.0f, 130.0f}; }

gcoGameObject* pgmGAcWaypointPath::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcWaypointPath>(handle, "PlayGame\\pgmGAcWaypointPath.h", __LINE__);
}

void pgmGAcWaypointPath::formatWaypointName(CommonCore::zdString& out, const char* pathName, int32_t index,
                                            bool solving)
{
    char number[16];
    std::snprintf(number, sizeof(number), "%d", index);
    out = pathName ? pathName : "";
    out += solving ? "_solving_waypoint_" : "_waypoint_";
    out += number;
}

pgmGAcWaypointPath* pgmGAcWaypointPath::lookup(int32_t index) const
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = getWorld();
    if (!scene || !world)
        return nullptr;
    CommonCore::zdString name;
    formatWaypointName(name, m_pathName.c_str(), index, false);
    return gcoInstanceAs<pgmGAcWaypointPath>(scene->getGameObject(world->getHandle(), name.c_str()));
}

pgmGAcWaypointPath* pgmGAcWaypointPath::getNext() const { return lookup(m_index + 1); }

pgmGAcWaypointPath* pgmGAcWaypointPath::getPrevious() const { return m_index <= 0 ? nullptr : lookup(m_index - 1); }

pgmGAcWaypointPath* pgmGAcWaypointPath::getWaypoint(int32_t index) const { return lookup(index); }

pgmGAcWaypointPath* pgmGAcWaypointPath::getFirst()
{
    // Each step goes to a lower index: the walk ends.
    pgmGAcWaypointPath* first = this;
    while (first->m_index > 0)
    {
        pgmGAcWaypointPath* previous = first->getPrevious();
        if (!previous || previous->m_index >= first->m_index)
            break;
        first = previous;
    }
    return first;
}

pgmGAcWaypointPath* pgmGAcWaypointPath::getLast()
{
    // Each step goes to a higher index: the walk ends.
    pgmGAcWaypointPath* last = this;
    while (pgmGAcWaypointPath* next = last->getNext())
    {
        if (next->m_index <= last->m_index)
            break;
        last = next;
    }
    return last;
}

pgmGAcWaypointPath* pgmGAcWaypointPath::findNearest(const zdVec3& position)
{
    pgmGAcWaypointPath* nearest = nullptr;
    float best = 0.0f;
    for (pgmGAcWaypointPath* w = getFirst(); w;)
    {
        const float distance = (w->getPosition() - position).length();
        if (!nearest || distance < best)
        {
            nearest = w;
            best = distance;
        }
        pgmGAcWaypointPath* next = w->getNext();
        w = next && next->m_index > w->m_index ? next : nullptr;
    }
    return nearest;
}

pgmGAcWaypointPath* pgmGAcWaypointPath::step(int32_t mode, bool& forward, bool& ended)
{
    ended = false;
    if (pgmGAcWaypointPath* next = forward ? getNext() : getPrevious())
        return next;
    ended = true;
    if (mode == pgmPathDisplacementMode_LOOP)
        return forward ? getFirst() : getLast();
    if (mode == pgmPathDisplacementMode_ONEWAY_AND_RETURN)
    {
        forward = !forward;
        return this;
    }
    return nullptr;
}

pgmGAcWaypointPath* pgmGAcWaypointPath::findNearestAndNext(const zdVec3& position, int32_t mode, bool& forward,
                                                           bool& ended)
{
    pgmGAcWaypointPath* nearest = findNearest(position);
    ended = false;
    if (!nearest)
        return nullptr;
    pgmGAcWaypointPath* next = forward ? nearest->getNext() : nearest->getPrevious();
    if (!next)
    {
        ended = true;
        if (mode == pgmPathDisplacementMode_LOOP)
            next = forward ? nearest->getFirst() : nearest->getLast();
        else if (mode == pgmPathDisplacementMode_ONEWAY_AND_RETURN)
        {
            forward = !forward;
            next = nearest;
        }
        else
            return nearest;
        if (!next)
            return nearest;
    }
    const zdVec3 from = nearest->getPosition();
    return (next->getPosition() - from).dot(position - from) >= 0.0f ? next : nearest;
}

zdVec3 pgmGAcWaypointPath::curveTangent() const { return getAxisX() * (kTangentLength * getScale().x); }

void pgmGAcWaypointPath::curvePointAndTangent(float t, zdVec3& point, zdVec3& tangent) const
{
    const pgmGAcWaypointPath* next = getNext();
    if (!next)
    {
        point = getPosition();
        tangent = getAxisX();
        return;
    }
    const zdVec3 p0 = getPosition();
    const zdVec3 p1 = next->getPosition();
    const zdVec3 t0 = curveTangent();
    const zdVec3 t1 = next->curveTangent();
    const float t2 = t * t;
    const float t3 = t2 * t;
    point = p0 * (2.0f * t3 - 3.0f * t2 + 1.0f) + t0 * (t3 - 2.0f * t2 + t) + p1 * (-2.0f * t3 + 3.0f * t2) +
            t1 * (t3 - t2);
    tangent = p0 * (6.0f * t2 - 6.0f * t) + t0 * (3.0f * t2 - 4.0f * t + 1.0f) + p1 * (6.0f * t - 6.0f * t2) +
              t1 * (3.0f * t2 - 2.0f * t);
}

zdVec3 pgmGAcWaypointPath::positionAt(float ratio) const
{
    const pgmGAcWaypointPath* next = getNext();
    if (!next)
        return getPosition();
    if (m_curve)
    {
        zdVec3 point, tangent;
        curvePointAndTangent(ratio, point, tangent);
        return point;
    }
    const zdVec3 from = getPosition();
    return from + (next->getPosition() - from) * ratio;
}

void pgmGAcWaypointPath::advanceOnSegment(float t, float s, float& ratioOut, float& budget, zdVec3& position,
                                          zdVec3& direction) const
{
    if (m_curve)
    {
        if (!(std::fabs(s) >= kSmallestStep))
            s = s < 0.0f ? -kSmallestStep : kSmallestStep;
        curvePointAndTangent(t, position, direction);
        float at = t + s;
        ratioOut = at;
        while (at >= 0.0f && at <= 1.0f && budget > 0.0f)
        {
            zdVec3 point;
            curvePointAndTangent(at, point, direction);
            budget -= (point - position).length();
            position = point;
            at += s;
            ratioOut = at;
        }
        if (at > 1.0f)
        {
            curvePointAndTangent(1.0f, position, direction);
            ratioOut = 1.0f;
        }
        else if (at < 0.0f)
        {
            curvePointAndTangent(0.0f, position, direction);
            ratioOut = 0.0f;
        }
        else
            budget = 0.0f;
        return;
    }
    const pgmGAcWaypointPath* next = getNext();
    const zdVec3 from = getPosition();
    const zdVec3 segment = (next ? next->getPosition() : from) - from;
    const float length = segment.length();
    float along = s > 0.0f ? t * length + budget : t * length - budget;
    if (along > length)
    {
        budget = along - length;
        along = length;
    }
    else if (along < 0.0f)
    {
        budget = -along;
        along = 0.0f;
    }
    else
        budget = 0.0f;
    ratioOut = length < 0.001f ? 1.0f : along / length;
    position = from + segment * ratioOut;
    direction = segment;
}

void pgmGAcWaypointPath::advance(float startRatio, float step, int32_t mode, float& budget, bool& forward,
                                 pgmGAcWaypointPath*& current, float& ratioOut, zdVec3& position, zdVec3& direction)
{
    current = this;
    int32_t wraps = 1;
    float ratio = startRatio;
    while (budget > 0.0f && current && wraps >= 0)
    {
        current->advanceOnSegment(ratio, forward ? step : -step, ratioOut, budget, position, direction);
        if (!(budget > 0.0f))
            break;
        pgmGAcWaypointPath* next = forward ? current->getNext() : current->getPrevious();
        if (!next)
        {
            if (mode == pgmPathDisplacementMode_LOOP)
                next = forward ? current->getFirst() : current->getLast();
            else if (mode == pgmPathDisplacementMode_ONEWAY_AND_RETURN)
            {
                forward = !forward;
                next = current;
            }
            --wraps;
        }
        current = next;
        ratio = forward ? 0.0f : 1.0f;
        ratioOut = ratio;
    }
    if (!forward)
        direction = -direction;
}

void pgmGAcWaypointPath::setCurveOnWholePath(bool on)
{
    for (pgmGAcWaypointPath* w = getFirst(); w;)
    {
        w->m_curve = on;
        pgmGAcWaypointPath* next = w->getNext();
        w = next && next->m_index > w->m_index ? next : nullptr;
    }
}

void pgmGAcWaypointPath::setActionChance(float chance) { m_actionChance = std::clamp(chance, 0.0f, 1.0f); }

bool pgmGAcWaypointPath::setAvailable(bool on)
{
    const bool previous = m_available;
    m_available = on;
    return previous;
}

[[maybe_unused]] static const bool s_registered = pgmGAcWaypointPath::s_classDefinition.initWithArgFactory(
    &pgmWaypoint::s_classDefinition, sizeof(pgmGAcWaypointPath), &pgmGAcWaypointPath::getRegisteredName,
    &pgmGAcWaypointPath::createWithArg);

namespace
{
constexpr CommonCore::zdEnumDictionaryEntry kWaypointTypeNames[] = {
    {"PASSING", pgmGAcWaypointPath::kTypePassing},
    {"ACTION", pgmGAcWaypointPath::kTypeAction},
    {nullptr, 0},
};
} // namespace

bool pgmGAcWaypointPath::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 3, "WaypointPath");
    archive.serializeString("pathName", m_pathName);
    uint32_t index = static_cast<uint32_t>(m_index);
    if (archive.serializeUInt("index", index) && archive.isReading())
        m_index = static_cast<int32_t>(index);
    if (version.getStoredVersion() > 1)
        archive.serializeBool("curve", m_curve);
    if (version.getStoredVersion() > 2)
    {
        archive.serializeFloat("stopRadius", m_stopRadius);
        archive.serializeEnum("waypointType", m_waypointType, kWaypointTypeNames);
        archive.serializeEnum("actionType", m_actionType, pliLibEActionTypeEnumDict);
        archive.serializeFloat("actionChance", m_actionChance);
    }
    return pgmWaypoint::serialize(archive);
}

bool pgmGAcWaypointPath::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "WaypointPath");
    archive.serializeBool("available", m_available);
    return pgmWaypoint::serializeState(archive);
}
} // namespace ZendelGame
