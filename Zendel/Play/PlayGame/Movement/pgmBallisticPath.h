#pragma once
// pgmBallisticPath: the flight of a projectile under gravity along z:
// position(t) = start + velocity * t + (0, 0, gravity * t² / 2), ending at
// endTime when that is above 0 (times past the end read the end).

#include "Common/CommonCore/zdVec3.h"

namespace ZendelGame
{
// The plane of the points p with dot(normal, p) + d = 0.
struct pgmPlane
{
    CommonCore::zdVec3 normal;
    float d = 0.0f;
};

pgmPlane pgmMakePlane(const CommonCore::zdVec3& normal, const CommonCore::zdVec3& point);

struct pgmBallisticPath
{
    static constexpr float kNoEnd = -1.0f;

    CommonCore::zdVec3 start;
    CommonCore::zdVec3 velocity; // units per second at time 0
    float gravity = 0.0f;        // acceleration along z; negative falls
    float endTime = kNoEnd;

    CommonCore::zdVec3 positionAt(float t) const;
    CommonCore::zdVec3 getVelocityAt(float t) const;
    bool hasEnd() const { return endTime > 0.0f; }
    void clearEnd() { endTime = kNoEnd; }
    // The times (0, 1 or 2; of two, (-b - √disc) / 2a first) at which the path crosses the
    // plane, over the unbounded path. A path running parallel to the plane
    // (no gravity across it, no speed across it) never crosses it.
    int intersectPlane(const pgmPlane& plane, float times[2]) const;

private:
    float clampTime(float t) const { return endTime > 0.0f && t > endTime ? endTime : t; }
};
} // namespace ZendelGame
