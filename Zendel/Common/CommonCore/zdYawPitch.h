#pragma once
// zdYawPitch: an orientation as two angles in radians. Yaw is measured in the
// x-y plane from +x toward +y, pitch upward from that plane.

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdVec3.h"

#include <cmath>

namespace CommonCore
{
class zdYawPitch;
// Angles of a unit direction: pitch = asin(z); c = sqrt(1 − z²);
// yaw = atan2(y / c, x / c), or 0 when c is 0 (straight up or down).
inline zdYawPitch directionToYawPitch(const zdVec3& direction);

class zdYawPitch
{
public:
    constexpr zdYawPitch() = default;
    constexpr zdYawPitch(float yaw, float pitch) : m_yaw(yaw), m_pitch(pitch) {}
    explicit zdYawPitch(const zdVec3& direction);

    constexpr float getYaw() const { return m_yaw; }
    constexpr float getPitch() const { return m_pitch; }
    void setYaw(float yaw) { m_yaw = yaw; }
    void setPitch(float pitch) { m_pitch = pitch; }

    // Component-wise sum and scaling (no wrapping).
    constexpr zdYawPitch operator+(const zdYawPitch& o) const { return {m_yaw + o.m_yaw, m_pitch + o.m_pitch}; }
    zdYawPitch& operator+=(const zdYawPitch& o)
    {
        m_yaw += o.m_yaw;
        m_pitch += o.m_pitch;
        return *this;
    }
    constexpr zdYawPitch operator*(float f) const { return {m_yaw * f, m_pitch * f}; }
    constexpr bool operator==(const zdYawPitch& o) const { return m_yaw == o.m_yaw && m_pitch == o.m_pitch; }

    // (cos yaw · cos pitch, sin yaw · cos pitch, sin pitch).
    zdVec3 toDirection() const
    {
        float cp = std::cos(m_pitch);
        return {std::cos(m_yaw) * cp, std::sin(m_yaw) * cp, std::sin(m_pitch)};
    }

    // This pair minus the other, each component wrapped into [−π, π].
    zdYawPitch delta(const zdYawPitch& other) const
    {
        return {angleDelta(other.m_yaw, m_yaw), angleDelta(other.m_pitch, m_pitch)};
    }
    // The shortest rotation from this pair back to (0, 0).
    zdYawPitch deltaToZero() const { return {angleDelta(m_yaw, 0.0f), angleDelta(m_pitch, 0.0f)}; }

    // True when each tolerance is strictly greater than the absolute wrapped
    // difference of its component.
    bool isNear(const zdYawPitch& other, float yawTolerance, float pitchTolerance) const
    {
        zdYawPitch d = delta(other);
        return yawTolerance > std::fabs(d.m_yaw) && pitchTolerance > std::fabs(d.m_pitch);
    }

    // Each component moved by t along the shorter turn toward the other's.
    zdYawPitch blend(const zdYawPitch& other, float t) const
    {
        return {m_yaw + t * angleDelta(m_yaw, other.m_yaw), m_pitch + t * angleDelta(m_pitch, other.m_pitch)};
    }

    // fromAngles with x = roll, y = −pitch, z = yaw − π/2.
    zdMatrix44 toMatrix(float roll) const { return zdMatrix44::fromAngles(roll, -m_pitch, m_yaw - kHalfPi); }

private:
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
};

inline zdYawPitch directionToYawPitch(const zdVec3& direction)
{
    // A direction a hair longer than 1 would give asin a value past ±1 (NaN).
    float z = direction.z > 1.0f ? 1.0f : (direction.z < -1.0f ? -1.0f : direction.z);
    float pitch = std::asin(z);
    float c = std::sqrt(1.0f - z * z);
    float yaw = c == 0.0f ? 0.0f : std::atan2(direction.y / c, direction.x / c);
    return {yaw, pitch};
}

inline zdYawPitch::zdYawPitch(const zdVec3& direction) : zdYawPitch(directionToYawPitch(direction)) {}
} // namespace CommonCore
