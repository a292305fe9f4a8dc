#pragma once
// pgmSmoothedVec3: a vector that follows its target with the critically
// damped step, one omega for the three components and a velocity each; it
// settles on the target once within a squared distance of 0.0001.

#include "Common/CommonCore/zdVec3.h"

namespace ZendelGame
{
// The step of pgmSmoothCD on each component. A smoothing time of 0 or less
// (or NaN) answers the target and keeps the velocity.
CommonCore::zdVec3 pgmSmoothCDVec3(const CommonCore::zdVec3& current, const CommonCore::zdVec3& target,
                                   CommonCore::zdVec3& velocity, float smoothingTime, float dt);

struct pgmSmoothedVec3
{
    CommonCore::zdVec3 current;
    CommonCore::zdVec3 target;
    float smoothingTime = 0.0f;
    CommonCore::zdVec3 velocity;

    // Current and target to the value, at rest.
    void snapTo(const CommonCore::zdVec3& value)
    {
        current = target = value;
        velocity = CommonCore::zdVec3();
    }
    // Current to the target, at rest.
    void snap()
    {
        current = target;
        velocity = CommonCore::zdVec3();
    }
    void update(float dt);
};
} // namespace ZendelGame
