/*
 * Keeps a route as a list of points and answers questions about places along it. Distances are
 * measured on the ground, while the resulting points are interpolated in all three axes and so
 * follow the slope. The stored length is refreshed by assign and getLength only, so points added
 * singly need a getLength call before the stored value is read. The queries walk the segments
 * afresh and do not use that length.
 */
#include "Play/PlayGame/Movement/pgmDisplacementPath.h"

#include "Play/PlayGame/Characters/pgmCharacterUtils.h"

#include <algorithm>
#include <cfloat>

namespace ZendelGame
{
namespace
{
using CommonCore::zdVec3;

// Segments farther than this from a position are not where it stands.
constexpr float kAlongMaxDistance = 300.0f;
// Two segments closer than this to a position count as equally near.
constexpr float kAlongTieDistance = 10.0f;
constexpr float kShortSegment = 0.01f;
} // namespace

void pgmDisplacementPath::clear()
{
    m_points.clear();
    m_length = -1.0f;
}

bool pgmDisplacementPath::assign(const zdVec3* points, int32_t count)
{
    // Zero points with a null pointer is accepted and gives an empty path of length 0, not the -1
    // that clear leaves.
    if (count < 0 || (count > 0 && !points))
        return false;
    // The storage is kept from one path to the next (a path is set again
    // at every update while it is followed); it grows only for a longer one.
    if (!m_points.reserve(count))
        return false;
    // Clearing comes after the reserve, so a refusal keeps the old route. The source must not be
    // this path's own points, which are dropped here before the copy.
    m_points.clear();
    for (int32_t i = 0; i < count; ++i)
        m_points.pushBack(points[i]);
    getLength();
    return true;
}

bool pgmDisplacementPath::setStraight(const zdVec3& from, const zdVec3& to)
{
    const zdVec3 points[2] = {from, to};
    return assign(points, 2);
}

bool pgmDisplacementPath::addPoint(const zdVec3& point) { return m_points.pushBack(point); }

float pgmDisplacementPath::getLength()
{
    float length = 0.0f;
    for (int32_t i = 1; i < m_points.getCount(); ++i)
        length += pgmDistance2D(*m_points.at(i - 1), *m_points.at(i));
    m_length = length;
    return length;
}

float pgmDisplacementPath::getDistanceAlong(const zdVec3& position) const
{
    const int32_t count = m_points.getCount();
    if (count < 2)
        return -1.0f;
    float before = 0.0f;
    float best = FLT_MAX;
    float bestSquared = FLT_MAX;
    float result = -1.0f;
    for (int32_t i = 1; i < count; ++i)
    {
        const zdVec3& a = *m_points.at(i - 1);
        const zdVec3& b = *m_points.at(i);
        const float segment2D = pgmDistance2D(a, b);
        float t = 0.0f;
        const float d = pgmDistanceToSegment(a, b, position, t);
        t = std::clamp(t, 0.0f, 1.0f);
        // The clamped t keeps the compared point on the segment, and the height difference counts,
        // which helps to tell stacked stretches of a route apart.
        const float squared = (a + (b - a) * t - position).squaredLength();
        // With a best of 50, a segment at 35 wins outright, while one at 45 or 57 wins only if its
        // squared distance is smaller. The first segment within reach is always taken, as best
        // starts at FLT_MAX.
        if (d <= kAlongMaxDistance &&
            (d < best - kAlongTieDistance || (d <= best + kAlongTieDistance && squared < bestSquared)))
        {
            best = d;
            bestSquared = squared;
            result = before + t * segment2D;
        }
        // Added for rejected segments too, since the result counts from the start of the path.
        // After a segment of 100, halfway along one of 50 gives 100 + 0.5 * 50 = 125.
        before += segment2D;
    }
    return result;
}

float pgmDisplacementPath::getPointBackFromEnd(float distance, zdVec3& out, bool extend) const
{
    const int32_t count = m_points.getCount();
    if (count < 2)
    {
        out = count == 1 ? *m_points.at(0) : zdVec3();
        return 0.0f;
    }
    const zdVec3& last = *m_points.at(count - 1);
    const zdVec3& previous = *m_points.at(count - 2);
    const float segment = pgmDistance2D(previous, last);
    // With a last segment of 100 and a distance of 150, the point stops at the previous point and
    // 100 is answered; with extend it lies 50 beyond that point on the prolonged line and 150 is
    // answered.
    float used = std::max(distance, 0.0f);
    if (!extend)
        used = std::min(used, segment);
    // A segment without horizontal length has no direction to go back along.
    out = segment > 0.0f ? last + (previous - last) * (used / segment) : last;
    return used;
}

void pgmDisplacementPath::getPointAtDistance(float distance, zdVec3& out, int32_t& index) const
{
    // The walk of getPointAndDirectionAtDistance, skipping only segments
    // that are short on the ground.
    const int32_t count = m_points.getCount();
    index = -1;
    if (count == 0)
        return;
    float rest = distance;
    for (int32_t i = 0; i + 1 < count; ++i)
    {
        const zdVec3& a = *m_points.at(i);
        const zdVec3& b = *m_points.at(i + 1);
        const float segment = pgmDistance2D(a, b);
        if (segment < kShortSegment)
            continue;
        // On segments of 100 and 50, distance 120 leaves 20 for the second: 20 / 50 = 0.4 along
        // it, index 1. Distance 150 still ends in that segment; 160 falls out of the loop and
        // answers index 2, the last point. A negative distance gives the start of the first
        // segment not skipped.
        if (rest <= segment)
        {
            out = a + (b - a) * (std::max(rest, 0.0f) / segment);
            index = i;
            return;
        }
        rest -= segment;
    }
    out = *m_points.at(count - 1);
    index = count - 1;
}

bool pgmDisplacementPath::getPointAndDirectionAtDistance(float distance, zdVec3& out, zdVec3& direction,
                                                         int32_t& index) const
{
    const int32_t count = m_points.getCount();
    index = -1;
    if (count == 0)
        return false;
    float rest = distance;
    for (int32_t i = 0; i + 1 < count; ++i)
    {
        const zdVec3& a = *m_points.at(i);
        const zdVec3& b = *m_points.at(i + 1);
        const float segment = pgmDistance2D(a, b);
        const float length3D = (b - a).length();
        if (segment < kShortSegment || length3D < kShortSegment)
            continue;
        // Written before the distance test so that a walk past the end keeps the last direction.
        // If each segment is skipped, the caller's value stays as it was.
        direction = (b - a) / length3D;
        if (rest <= segment)
        {
            out = a + (b - a) * (std::max(rest, 0.0f) / segment);
            index = i;
            return true;
        }
        rest -= segment;
    }
    out = *m_points.at(count - 1);
    index = count - 1;
    return false;
}
} // namespace ZendelGame
