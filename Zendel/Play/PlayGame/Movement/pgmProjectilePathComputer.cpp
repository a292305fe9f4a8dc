/*
 * Solves a ballistic arc through two points, approximates it by straight rays and shortens it by
 * their answers. computeRays fills m_working and queues the rays in m_range; once none is pending,
 * collectHits copies m_working into m_result and lets collideShape set the end time ray by ray.
 * update runs collect, cast, collect in that order, because casting discards the earlier rays and
 * overwrites m_working. m_batchCast tells whether a batch stands behind m_working, so a cast that
 * queued nothing leaves m_result alone.
 */
#include "Play/PlayGame/Movement/pgmProjectilePathComputer.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cmath>

namespace ZendelGame
{
namespace
{
constexpr float kTinyLength = 1e-6f;
constexpr int32_t kProjectilePathComputerDebugLayer = 5;
constexpr int kDebugPathLines = 30;

float length2D(const CommonCore::zdVec3& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The time at which the path's ground track has covered the 2-D distance to `point`.
float groundTrackTime(const pgmBallisticPath& path, const CommonCore::zdVec3& point)
{
    // Without ground speed the division has no meaning, so the time is 0. The distance is
    // unsigned: a point behind the start gives a positive time as well.
    const float speed = length2D(path.velocity);
    return speed > kTinyLength ? length2D(point - path.start) / speed : 0.0f;
}
} // namespace

void pgmProjectilePathComputer::release(bool /*destroying*/)
{
    // m_result is not touched, so getResultPath still hands out the last cut path afterwards.
    m_range.release(true, false);
    m_batchCast = false;
}

void pgmProjectilePathComputer::setOwner(gcoGameObject* owner)
{
    m_owner = owner;
    m_range.setOwner(owner);
}

bool pgmProjectilePathComputer::getResultPath(pgmBallisticPath& out) const
{
    if (!m_result.hasEnd())
        return false;
    out = m_result;
    return true;
}

bool pgmProjectilePathComputer::computeRays()
{
    m_range.release(true, true);
    m_batchCast = false;
    const CommonCore::zdVec3 d = target - start;
    const float h = length2D(d);
    // The comparisons are negated so that a NaN speed or distance is refused too.
    if (!(horizontalSpeed > 0.0f) || !(h > kTinyLength) || segments <= 0)
        return false;
    const float flightTime = h / horizontalSpeed;
    // Solves d.z = vz * t + gravity * t * t / 2 for vz. For a level target 1000 away, speed 1000
    // and gravity -300, the flight time is 1 and vz is 150.
    const float vz = (d.z - 0.5f * gravity * flightTime * flightTime) / flightTime;
    m_working.start = start;
    m_working.velocity = CommonCore::zdVec3(d.x / h, d.y / h, 0.0f) * horizontalSpeed + CommonCore::zdVec3(0, 0, vz);
    m_working.gravity = gravity;
    m_working.clearEnd();

    const gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(m_owner);
    const Zendel::zdiEngineId self = actor ? actor->getEngineId() : 0;
    CommonCore::zdVec3 previous = start;
    for (int32_t i = 1; i <= segments; ++i)
    {
        // With a flight time of 1 and 4 segments the samples lie at 0.375, 0.75, 1.125 and 1.5.
        const float t = flightTime * static_cast<float>(i) * kCoveredFlight / static_cast<float>(segments);
        const CommonCore::zdVec3 point = m_working.positionAt(t);
        const CommonCore::zdVec3 segment = point - previous;
        const float length = segment.length();
        if (length > kTinyLength)
        {
            pgmRayQuery ray = pgmMakeRayQuery(previous, segment / length, length, kRayMask);
            ray.ignoredActor = self;
            ray.userIndex = i;
            ray.ignoredObject = self;
            ray.flags[0] = 0;
            ray.flags[1] = 1;
            if (m_range.query(ray))
                m_batchCast = true;
        }
        previous = point;
    }
    return m_batchCast;
}

bool pgmProjectilePathComputer::collideShape(pgmBallisticPath& path, const Zendel::zdiQueryShape& shape)
{
    const pgmRayQuery* ray = shape.getQuery();
    Zendel::zdiPhysicsHit hit;
    if (shape.getResult(&hit) == pgmRaycastShapeState_Hit)
    {
        const CommonCore::zdVec3 point(hit.position[0], hit.position[1], hit.position[2]);
        const CommonCore::zdVec3 normal(hit.normal[0], hit.normal[1], hit.normal[2]);
        // The ray is a chord of the arc, so the hit point lies beside the path. Its ground-track
        // time serves to pick among the crossings, and stands in when no crossing has a time of 0
        // or later.
        const float e = groundTrackTime(path, point);
        float times[2];
        const int count = path.intersectPlane(pgmMakePlane(normal, point), times);
        float best = e;
        bool found = false;
        // Take the level flight with vz 150 over a floor at height 0: the chord from 0.75 to 1.125
        // meets the floor at distance 964.3, so e is about 0.964. The arc itself crosses the floor
        // at 0 and at 1; 1 is nearer to e and becomes the end.
        for (int i = 0; i < count; ++i)
            if (times[i] >= 0.0f && (!found || std::fabs(times[i] - e) < std::fabs(best - e)))
            {
                best = times[i];
                found = true;
            }
        path.endTime = std::fmax(best, kMinimumEndTime);
        return true;
    }
    if (ray)
    {
        const CommonCore::zdVec3 end(ray->start[0] + ray->direction[0] * ray->length,
                                     ray->start[1] + ray->direction[1] * ray->length,
                                     ray->start[2] + ray->direction[2] * ray->length);
        // Each miss moves the end on to its own ray's end, until a hit or the last ray settles it.
        path.endTime = std::fmax(groundTrackTime(path, end), kMinimumEndTime);
    }
    return false;
}

bool pgmProjectilePathComputer::collectHits()
{
    if (m_range.getShapeFlags() & pgmRaycastRange::kPending)
        return false;
    if (m_batchCast)
    {
        m_result = m_working;
        // The walk stops at the first hit it finds, so it relies on the shapes being linked in the
        // order they were cast, from the start outwards.
        for (const Zendel::zdiQueryShape* shape = m_range.getFirst(); shape; shape = shape->getNext())
        {
            // collideShape stands first in the condition so that the last ray's answer is applied
            // before the loop ends.
            if (collideShape(m_result, *shape) || shape == m_range.getLast())
                break;
        }
    }
    m_range.release(true, true);
    m_batchCast = false;
    return true;
}

bool pgmProjectilePathComputer::update()
{
    if (!collectHits())
        return false;
    if (!computeRays())
        return false;
    return collectHits();
}

bool pgmProjectilePathComputer::drawDebugDetails(const float* /*transform*/, uint32_t* /*debugFlags*/)
{
    if (!isDebugDisplayEnabled())
        return false;
    // Switched on before the early exit below, so it also takes effect while no path has been cut
    // yet.
    m_range.setCollectResults(true);
    if (!m_result.hasEnd())
        return true;
    static constexpr uint8_t kMisses[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 128, 0, 255}};
    static constexpr uint8_t kBeforeHit[3][4] = {{0, 0, 0, 0}, {128, 128, 0, 255}, {0, 0, 0, 0}};
    static constexpr uint8_t kAfterHit[3][4] = {{128, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    m_range.drawDebug(kMisses, 4);
    m_range.drawDebug(kBeforeHit, 1);
    m_range.drawDebug(kAfterHit, 2);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return true;
    // The arc is drawn as chords of equal time; with an end time of 1.5 each spans 0.05.
    CommonCore::zdVec3 from = m_result.positionAt(0.0f);
    for (int i = 1; i <= kDebugPathLines; ++i)
    {
        const CommonCore::zdVec3 to =
            m_result.positionAt(m_result.endTime * static_cast<float>(i) / static_cast<float>(kDebugPathLines));
        const float a[3] = {from.x, from.y, from.z};
        const float b[3] = {to.x, to.y, to.z};
        draw->drawLine(a, b, 60, 120, 120, 255, kProjectilePathComputerDebugLayer);
        from = to;
    }
    return true;
}
} // namespace ZendelGame
