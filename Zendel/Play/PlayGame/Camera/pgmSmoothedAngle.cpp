/*
 * Steps angles towards their targets and converts yaw and pitch to and from directions.
 * pgmSmoothCD does the arithmetic and leaves the velocity for the next step, so a follower must
 * pass the same velocity back each time. constrainTo limits one pair against another and leaves
 * the velocities alone.
 */
#include "Play/PlayGame/Camera/pgmSmoothedAngle.h"

#include "Common/CommonCore/zdAngles.h"

#include <cmath>

namespace ZendelGame
{
using CommonCore::zdVec3;

float pgmSmoothCD(float from, float to, float& velocity, float smoothingTime, float dt)
{
    if (!(smoothingTime > 0.0f))
        return to;
    const float omega = static_cast<float>(8.0 / static_cast<double>(smoothingTime));
    const float x = omega * dt;
    const double xd = x;
    const float k = static_cast<float>(
        1.0 / (1.0 + xd + static_cast<double>(0.48f) * xd * xd + static_cast<double>(0.235f) * xd * xd * xd));
    const float change = from - to;
    // Uses the velocity from before this step, so it must be worked out first. From 1 to 0 at rest
    // with time 0.4 and dt 0.05: omega = 20, x = 1, k = 1 / 2.715 = 0.368, temp = 1, the velocity
    // becomes -7.37 and the answer is 0.737.
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * k;
    return to + (change + temp) * k;
}

void pgmSmoothedAngle::update(float dt)
{
    if (target == value)
        return;
    // The step runs from 0 to the wrapped difference, so its answer is an increment. A value of
    // 3.1 with target -3.1 turns by about 0.083, not by -6.2.
    const float delta = CommonCore::wrapAngleDifference(target, value);
    // The value may settle a full turn away from the target, where the equality test above never
    // holds.
    if (std::fabs(delta) < 0.0001f)
        return;
    value += pgmSmoothCD(0.0f, delta, velocity, smoothingTime, dt);
}

zdVec3 pgmSmoothedAnglePair::getValueDirection() const { return getYawPitch().toDirection(); }

zdVec3 pgmSmoothedAnglePair::getTargetDirection() const
{
    return CommonCore::zdYawPitch(yaw.target, pitch.target).toDirection();
}

// Targets and velocities stay as they are, unlike in initFromDirection.
void pgmSmoothedAnglePair::setValueDirection(const zdVec3& direction)
{
    const CommonCore::zdYawPitch angles = CommonCore::directionToYawPitch(direction);
    yaw.value = angles.getYaw();
    pitch.value = angles.getPitch();
}

void pgmSmoothedAnglePair::setTargetDirection(const zdVec3& direction)
{
    const CommonCore::zdYawPitch angles = CommonCore::directionToYawPitch(direction);
    yaw.target = angles.getYaw();
    pitch.target = angles.getPitch();
}

void pgmSmoothedAnglePair::initFromDirection(const zdVec3& direction)
{
    const CommonCore::zdYawPitch angles = CommonCore::directionToYawPitch(direction);
    yaw.init(angles.getYaw());
    pitch.init(angles.getPitch());
}

namespace
{
bool constrainFollower(pgmSmoothedAngle& follower, const pgmSmoothedAngle& reference, float minimum, float maximum,
                       bool keepValue)
{
    bool targetClamped = false;
    bool valueClamped = false;
    const float t = CommonCore::angleStepClamped(reference.target, follower.target, minimum, maximum, &targetClamped);
    float v = CommonCore::angleStepClamped(reference.value, follower.value, minimum, maximum, &valueClamped);
    bool result = valueClamped;
    if (!keepValue)
    {
        v = t;
        result = true;
    }
    // With keepValue, an unclamped value is still rewritten when the target was clamped. For a
    // reference target of 1.0 and limits of -0.5 to 0.5, a target of 2.0 becomes 1.5.
    if (targetClamped || result)
        follower.value = v;
    follower.target = t;
    return result;
}
} // namespace

bool pgmSmoothedAnglePair::constrainTo(const pgmSmoothedAnglePair& reference, float yawMin, float yawMax,
                                       float pitchMin, float pitchMax, bool keepValue)
{
    constrainFollower(yaw, reference.yaw, yawMin, yawMax, keepValue);
    return constrainFollower(pitch, reference.pitch, pitchMin, pitchMax, keepValue);
}
} // namespace ZendelGame
