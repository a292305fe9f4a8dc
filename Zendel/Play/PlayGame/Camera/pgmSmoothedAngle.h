#pragma once
// Critically damped followers: a value that moves towards a target without
// overshoot, at a rate set by a smoothing time (seconds). `pgmSmoothCD` is the
// step itself; `pgmSmoothedAngle` follows an angle (radians) the short way
// round; `pgmSmoothedAnglePair` is a yaw and a pitch follower read and set as
// a direction. Plain values: no ownership, copied freely.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdYawPitch.h"

namespace ZendelGame
{
// One critically damped step of `dt` seconds from `from` towards `to`,
// updating `velocity`. A smoothing time of 0 or less (or NaN) jumps: `to` is
// answered and the velocity kept. omega = 8 / time; the rational term
// 1 / (1 + x + 0.48 x^2 + 0.235 x^3) stands for e^-x.
float pgmSmoothCD(float from, float to, float& velocity, float smoothingTime, float dt);

struct pgmSmoothedAngle
{
    float value = 0.0f;
    float target = 0.0f;
    float smoothingTime = 0.0f;
    float velocity = 0.0f;

    // Value and target to the angle, at rest (the smoothing time is kept).
    void init(float angle)
    {
        value = target = angle;
        velocity = 0.0f;
    }
    void init(float angle, float time)
    {
        init(angle);
        smoothingTime = time;
    }
    // Value, target and smoothing time, keeping the current velocity (a
    // follower re-aimed in motion carries on without a jolt).
    void initKeepingVelocity(float angle, float time)
    {
        value = target = angle;
        smoothingTime = time;
    }
    float getValue() const { return value; }
    void setValue(float angle) { value = angle; }
    float getTarget() const { return target; }
    void setTarget(float angle) { target = angle; }
    void setSmoothingTime(float time) { smoothingTime = time; }
    // Moves the value towards the target by the wrapped difference, so it
    // always turns the shorter way; the value itself is not wrapped. Nothing
    // moves (the velocity included) when the target equals the value or lies
    // within 0.0001 of it.
    void update(float dt);
};

struct pgmSmoothedAnglePair
{
    pgmSmoothedAngle yaw;
    pgmSmoothedAngle pitch;

    // Everything at 0, both smoothing times `time`.
    void init(float time)
    {
        yaw.init(0.0f, time);
        pitch.init(0.0f, time);
    }
    // One follower at rest on an angle: the first (yaw) or the second (pitch).
    void initFirst(float angle) { yaw.init(angle); }
    void initSecond(float angle) { pitch.init(angle); }
    float getFirstValue() const { return yaw.value; }
    float getSecondValue() const { return pitch.value; }
    float getFirstTarget() const { return yaw.target; }
    float getSecondTarget() const { return pitch.target; }
    void setFirstValue(float angle) { yaw.value = angle; }
    void setSecondValue(float angle) { pitch.value = angle; }
    void setFirstTarget(float angle) { yaw.target = angle; }
    void setSecondTarget(float angle) { pitch.target = angle; }
    void setSmoothingTimes(float yawTime, float pitchTime)
    {
        yaw.smoothingTime = yawTime;
        pitch.smoothingTime = pitchTime;
    }
    CommonCore::zdYawPitch getYawPitch() const { return {yaw.value, pitch.value}; }
    // Unit directions of the values and of the targets.
    CommonCore::zdVec3 getValueDirection() const;
    CommonCore::zdVec3 getTargetDirection() const;
    // Values (targets) from a unit direction; straight up or down gives yaw 0.
    void setValueDirection(const CommonCore::zdVec3& direction);
    void setTargetDirection(const CommonCore::zdVec3& direction);
    // Values and targets from a unit direction, at rest.
    void initFromDirection(const CommonCore::zdVec3& direction);
    // The pitch follower, then the yaw follower.
    void update(float dt)
    {
        pitch.update(dt);
        yaw.update(dt);
    }
    // Keeps each follower within [min, max] of the same follower of
    // `reference` (the targets always; the values as the flag says: without
    // keepValue the value takes the target). Answers the pitch's result:
    // true without keepValue, else whether the pitch value was clamped.
    bool constrainTo(const pgmSmoothedAnglePair& reference, float yawMin, float yawMax, float pitchMin, float pitchMax,
                     bool keepValue);
};
} // namespace ZendelGame
