#pragma once
// zdVec3: three 32-bit floats x, y, z. The z axis points up; yaw turns about z.
// Positions and directions are row vectors (see zdMatrix44).

#include <cmath>

namespace CommonCore
{
struct zdVec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr zdVec3() = default;
    constexpr zdVec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    constexpr zdVec3 operator+(const zdVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr zdVec3 operator-(const zdVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr zdVec3 operator-() const { return {-x, -y, -z}; }
    constexpr zdVec3 operator*(float f) const { return {x * f, y * f, z * f}; }
    constexpr zdVec3 operator/(float f) const { return {x / f, y / f, z / f}; }
    zdVec3& operator+=(const zdVec3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    zdVec3& operator-=(const zdVec3& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    zdVec3& operator*=(float f)
    {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    zdVec3& operator/=(float f)
    {
        x /= f;
        y /= f;
        z /= f;
        return *this;
    }
    constexpr bool operator==(const zdVec3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const zdVec3& o) const { return !(*this == o); }

    constexpr float dot(const zdVec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // Right-handed: (y·o.z − z·o.y, z·o.x − x·o.z, x·o.y − y·o.x).
    constexpr zdVec3 cross(const zdVec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    static constexpr zdVec3 cross(const zdVec3& a, const zdVec3& b) { return a.cross(b); }

    constexpr float squaredLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(squaredLength()); }
    // Divides by the length; the zero vector is not tested for (its result is NaN).
    zdVec3 normalized() const
    {
        zdVec3 v = *this;
        v /= length();
        return v;
    }
};

constexpr zdVec3 operator*(float f, const zdVec3& v) { return v * f; }
} // namespace CommonCore
