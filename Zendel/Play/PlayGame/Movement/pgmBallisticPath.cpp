/*
 * Evaluates a projectile's parabola and solves for its plane crossings. Position and velocity
 * clamp the time to the end first, while the crossing times ignore endTime and can be negative, so
 * callers must filter them.
 */
#include "Play/PlayGame/Movement/pgmBallisticPath.h"

#include <cmath>

namespace ZendelGame
{
namespace
{
// Below this the discriminant counts as zero: one grazing crossing.
constexpr float kDoubleRoot = 0.0001f;
} // namespace

pgmPlane pgmMakePlane(const CommonCore::zdVec3& normal, const CommonCore::zdVec3& point)
{
    return {normal, -normal.dot(point)};
}

CommonCore::zdVec3 pgmBallisticPath::positionAt(float t) const
{
    t = clampTime(t);
    return start + velocity * t + CommonCore::zdVec3(0.0f, 0.0f, 0.5f * gravity * t * t);
}

CommonCore::zdVec3 pgmBallisticPath::getVelocityAt(float t) const
{
    t = clampTime(t);
    return velocity + CommonCore::zdVec3(0.0f, 0.0f, gravity * t);
}

int pgmBallisticPath::intersectPlane(const pgmPlane& plane, float times[2]) const
{
    // Putting the path into the plane equation gives a*t² + b*t + c = 0; a is 0 without gravity or
    // for a vertical plane.
    const float a = 0.5f * gravity * plane.normal.z;
    const float b = plane.normal.dot(velocity);
    const float c = plane.normal.dot(start) + plane.d;
    if (a == 0.0f)
    {
        if (b == 0.0f)
            return 0;
        times[0] = -c / b;
        return 1;
    }
    const float disc = b * b - 4.0f * a * c;
    if (disc > kDoubleRoot)
    {
        const float root = std::sqrt(disc);
        // A negative a puts the later time first: falling from z 100 at gravity -200 onto z 0
        // gives 1, then -1.
        times[0] = (-b - root) / (2.0f * a);
        times[1] = (-b + root) / (2.0f * a);
        return 2;
    }
    if (disc >= 0.0f)
    {
        times[0] = -b / (2.0f * a);
        return 1;
    }
    return 0;
}
} // namespace ZendelGame
