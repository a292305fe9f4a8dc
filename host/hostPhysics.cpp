#include "hostPhysics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZendelHost
{
bool PhysicsService::findGround(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                                const float direction[3], float maxDistance, uint32_t mask)
{
    m_queries.push_back(
        {true, {origin[0], origin[1], origin[2]}, {direction[0], direction[1], direction[2]}, maxDistance, 0, mask});
    return cast(world, hit, origin, direction, maxDistance, 0, mask);
}

bool PhysicsService::rayCast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                             const float direction[3], float length, Zendel::zdiEngineId ignored, uint32_t mask)
{
    m_queries.push_back(
        {false, {origin[0], origin[1], origin[2]}, {direction[0], direction[1], direction[2]}, length, ignored, mask});
    return cast(world, hit, origin, direction, length, ignored, mask);
}

bool PhysicsService::cast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                          const float direction[3], float length, Zendel::zdiEngineId ignored, uint32_t mask) const
{
    float best = std::numeric_limits<float>::infinity();
    int bestAxis = -1;
    float bestSign = 0.0f;
    Zendel::zdiEngineId bestObject = 0;
    for (const Box& box : m_boxes)
    {
        if (box.world != world || (box.group & mask) == 0 || (ignored != 0 && box.object == ignored))
            continue;
        // Slabs: the ray's entry is the latest entry over the three axes.
        float enter = 0.0f;
        float leave = length;
        int axis = -1;
        float sign = 0.0f;
        bool missed = false;
        for (int i = 0; i < 3 && !missed; ++i)
        {
            if (direction[i] == 0.0f)
            {
                missed = origin[i] < box.minimum[i] || origin[i] > box.maximum[i];
                continue;
            }
            float t0 = (box.minimum[i] - origin[i]) / direction[i];
            float t1 = (box.maximum[i] - origin[i]) / direction[i];
            float faceSign = -1.0f;
            if (t0 > t1)
            {
                std::swap(t0, t1);
                faceSign = 1.0f;
            }
            if (t0 > enter)
            {
                enter = t0;
                axis = i;
                sign = faceSign;
            }
            leave = std::min(leave, t1);
            missed = enter > leave;
        }
        if (!missed && enter < best)
        {
            best = enter;
            bestAxis = axis;
            bestSign = sign;
            bestObject = box.object;
        }
    }
    if (!std::isfinite(best))
        return false;
    if (hit)
    {
        for (int i = 0; i < 3; ++i)
        {
            hit->position[i] = origin[i] + direction[i] * best;
            hit->normal[i] = i == bestAxis ? bestSign : 0.0f;
        }
        hit->object = bestObject;
        hit->distance = best;
    }
    return true;
}
} // namespace ZendelHost
