#pragma once
// Angle helpers. Angles are radians inside the module, in single precision;
// conversions to degrees happen only where the engine expects degrees. Many
// gameplay rules compare and blend angles with these helpers and must agree
// to the bit, so the constants are the single-precision values below.

#include "Common/CommonCore/zdVec3.h"

#include <cmath>

namespace CommonCore
{
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.295776f;
constexpr float kFloatMax = 3.4028235e38f;

inline float degreesToRadians(float degrees) { return degrees * kDegreesToRadians; }
inline float radiansToDegrees(float radians) { return radians * kRadiansToDegrees; }

// The wrapped difference to − from: fmod by 2π, then into [−π, π].
inline float angleDelta(float from, float to)
{
    float d = std::fmod(to - from, kTwoPi);
    if (d > kPi)
        return d - kTwoPi;
    if (d < -kPi)
        return d + kTwoPi;
    return d;
}

// Brings an angle into [−π, π] by whole turns. Far-off values are reduced with
// fmod first and non-finite ones are returned as they are, so the stepping
// loops always end.
inline float wrapAngle(float a)
{
    if (!std::isfinite(a))
        return a;
    if (a > 4.0f * kTwoPi || a < -4.0f * kTwoPi)
        a = std::fmod(a, kTwoPi);
    while (a < -kPi)
        a += kTwoPi;
    while (a > kPi)
        a -= kTwoPi;
    return a;
}

// a − b, brought into [−π, π] by whole turns.
inline float wrapAngleDifference(float a, float b) { return wrapAngle(a - b); }

// from + the wrapped difference to − from, clamped into [minStep, maxStep].
// The optional flag tells whether the step was clamped.
inline float angleStepClamped(float from, float to, float minStep, float maxStep, bool* clamped = nullptr)
{
    float d = angleDelta(from, to);
    bool limited = false;
    if (d > maxStep)
    {
        d = maxStep;
        limited = true;
    }
    else if (d < minStep)
    {
        d = minStep;
        limited = true;
    }
    if (clamped)
        *clamped = limited;
    return from + d;
}

// True for NaN and for values beyond the largest finite float (±infinity).
inline bool isInvalidFloat(float x) { return std::isnan(x) || x > kFloatMax || x < -kFloatMax; }

// Yaw of a direction in the x-y plane, from +x toward +y (0 for a vertical or
// zero direction).
inline float yawOfDirection(const zdVec3& d)
{
    float z = d.z > 1.0f ? 1.0f : (d.z < -1.0f ? -1.0f : d.z);
    float c = std::sqrt(1.0f - z * z);
    return c == 0.0f ? 0.0f : std::atan2(d.y / c, d.x / c);
}

// The wrapped turn from the yaw of the first vector to the yaw of the second;
// both are normalised in three dimensions first.
inline float yawBetween(const zdVec3& first, const zdVec3& second)
{
    return angleDelta(yawOfDirection(first.normalized()), yawOfDirection(second.normalized()));
}
} // namespace CommonCore
