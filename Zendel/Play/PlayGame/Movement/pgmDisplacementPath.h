#pragma once
// pgmDisplacementPath: the route a character follows for a displacement
// request, as world points. Lengths along it are horizontal (x and y only):
// a ramp is as long as its footprint. The points live in host memory and
// grow by 20 at a time.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class pgmDisplacementPath
{
public:
    // No points, length -1.
    void clear();
    // A copy of the points, then the length. False (path unchanged) when the
    // host refuses the memory.
    bool assign(const CommonCore::zdVec3* points, int32_t count);
    // Two points from -> to. False (path unchanged) when refused.
    bool setStraight(const CommonCore::zdVec3& from, const CommonCore::zdVec3& to);
    // Room for count points, so that assigning up to that many asks the host
    // for nothing. False when refused (the path is unchanged either way).
    bool reserve(int32_t count) { return m_points.reserve(count); }
    // Appends a point (the stored length is not updated: getLength does it).
    bool addPoint(const CommonCore::zdVec3& point);
    // The sum of the horizontal lengths of consecutive points, stored.
    float getLength();
    // The stored length (-1 after clear).
    float getStoredLength() const { return m_length; }

    int32_t getCount() const { return m_points.getCount(); }
    const CommonCore::zdVec3* getPoint(int32_t index) const { return m_points.at(index); }

    // How far along the path the point nearest to position lies: the segment
    // within 300 of position that is nearest (ties within 10 settled by the
    // squared distance to the nearest point of each), plus the part of it
    // before that point. -1 with fewer than two points or no segment within
    // 300.
    float getDistanceAlong(const CommonCore::zdVec3& position) const;
    // A point back from the last point along the last segment. Without
    // extend the distance stops at the previous point; a negative one is 0.
    // Answers the distance used. Fewer than two points: the last point (or
    // the origin for none) and 0.
    float getPointBackFromEnd(float distance, CommonCore::zdVec3& out, bool extend) const;
    // The point at a distance along the path (segments shorter than 0.01
    // skipped) and its segment's index; past the end the last point and the
    // last index. An empty path writes nothing and answers index -1.
    void getPointAtDistance(float distance, CommonCore::zdVec3& out, int32_t& index) const;
    // The same walk, also giving the segment's unit direction (segments
    // shorter than 0.01 in 3-D skipped too); false past the end, with the
    // last point and the last direction.
    bool getPointAndDirectionAtDistance(float distance, CommonCore::zdVec3& out, CommonCore::zdVec3& direction,
                                        int32_t& index) const;

private:
    CommonCore::zdVector<CommonCore::zdVec3> m_points;
    float m_length = -1.0f;
};
} // namespace ZendelGame
