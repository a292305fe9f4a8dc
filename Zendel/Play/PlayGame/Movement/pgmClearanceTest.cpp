/*
 * Grounds and raises both end points, then sweeps the physics world between them until something
 * is met. The points are changed in place, so after a run start and end no longer hold what the
 * caller set, and result is one of the adjusted points.
 */
#include "Play/PlayGame/Movement/pgmClearanceTest.h"

#include "Interfaces/zdiPhysicsService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"

namespace ZendelGame
{
namespace
{
constexpr float kClearanceTestMinimumLength = 0.01f;
} // namespace

bool pgmClearanceTest::run(Zendel::zdiWorld* world, Zendel::zdiEngineId ignored)
{
    using CommonCore::zdVec3;
    pgmFindGroundPosition(world, start, kGroundReach);
    pgmFindGroundPosition(world, end, kGroundReach);
    start.z += heightOffset;
    end.z += heightOffset;
    const zdVec3 along = end - start;
    const float length = along.length();
    // The fallback direction avoids dividing by zero when both points coincide.
    const zdVec3 direction = length > 0.0f ? along / length : zdVec3(1.0f, 0.0f, 0.0f);
    // Horizontal perpendicular: direction (1, 0, 0) gives (0, -1, 0), so a radius of 60 shifts the
    // outer sweeps 60 along y.
    const zdVec3 side(direction.y, -direction.x, 0.0f);
    const float r = radius < 0.0f ? kDefaultRadius : radius;
    uint32_t mask = 0;
    pgmAddRaycastModeMask(rayMode, mask);

    Zendel::zdiPhysicsService* physics = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPhysicsService);
    auto hits = [&](const zdVec3& from, float distance)
    {
        // Without a physics service every sweep counts as meeting nothing, and the corridor is
        // reported clear.
        if (!physics || !(distance > 0.0f))
            return false;
        const float origin[3] = {from.x, from.y, from.z};
        const float towards[3] = {direction.x, direction.y, direction.z};
        Zendel::zdiPhysicsHit hit;
        return physics->sweepCast(world, &hit, origin, towards, distance, kSweepRadius, ignored, mask);
    };
    bool met = false;
    if (r != 0.0f)
    {
        // Points no further apart than the minimum are not swept at all, not even by the longer
        // middle sweep.
        if (length > kClearanceTestMinimumLength)
            met = hits(start + side * r, length) || hits(start, length + r) || hits(start - side * r, length);
    }
    else
        met = hits(start, length);
    blocked = met ? 1 : 0;
    result = met ? start : end;
    return met;
}
} // namespace ZendelGame
