/*
 * Runs the damped step on a whole vector, working out omega and k once for the three components,
 * and lets the follower end exactly on its target.
 */
#include "Play/PlayGame/Camera/pgmSmoothedVec3.h"

namespace ZendelGame
{
using CommonCore::zdVec3;

zdVec3 pgmSmoothCDVec3(const zdVec3& current, const zdVec3& target, zdVec3& velocity, float smoothingTime, float dt)
{
    if (!(smoothingTime > 0.0f))
        return target;
    const float omega = static_cast<float>(8.0 / static_cast<double>(smoothingTime));
    const float x = omega * dt;
    const double xd = x;
    const float k = static_cast<float>(
        1.0 / (1.0 + xd + static_cast<double>(0.48f) * xd * xd + static_cast<double>(0.235f) * xd * xd * xd));
    const zdVec3 change = current - target;
    const zdVec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * k;
    return target + (change + temp) * k;
}

void pgmSmoothedVec3::update(float dt)
{
    if (current == target)
        return;
    current = pgmSmoothCDVec3(current, target, velocity, smoothingTime, dt);
    // Comparing squares saves a root: 0.0001 here is a distance of 0.01. Snapping makes the
    // equality test above stop later updates.
    if ((current - target).squaredLength() < 0.0001f)
        snap();
}
} // namespace ZendelGame
