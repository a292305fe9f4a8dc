#pragma once
// zdMatrix44: 16 floats in row-major order. Rows 0 to 2 are the x, y and z
// axes of the transformed frame (scale included), row 3 is the translation;
// the fourth column is (0, 0, 0, 1) for every transform the module builds.
// Points are row vectors multiplied on the left: p' = p × M.
//
// The default matrix is the identity.

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdVec3.h"

#include <cmath>

namespace CommonCore
{
class zdMatrix44
{
public:
    zdMatrix44() { setIdentity(); }
    // Rows 0 to 3 copied in order, four floats each.
    zdMatrix44(const float* row0, const float* row1, const float* row2, const float* row3)
    {
        const float* rows[4] = {row0, row1, row2, row3};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                m[r][c] = rows[r][c];
    }
    zdMatrix44(const zdMatrix44&) = default;
    zdMatrix44& operator=(const zdMatrix44&) = default;

    static zdMatrix44 identity() { return zdMatrix44(); }
    void setIdentity()
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                m[r][c] = r == c ? 1.0f : 0.0f;
    }

    // The 4 floats of a row.
    const float* getRow(int index) const { return m[index]; }
    float* getRow(int index) { return m[index]; }
    void setRow(int index, const zdVec3& v, float w)
    {
        m[index][0] = v.x;
        m[index][1] = v.y;
        m[index][2] = v.z;
        m[index][3] = w;
    }
    // The first three floats of a row: an axis (0-2) or the translation (3).
    zdVec3 getRowVec3(int index) const { return {m[index][0], m[index][1], m[index][2]}; }
    zdVec3 getTranslation() const { return getRowVec3(3); }
    void setTranslation(const zdVec3& p) { setRow(3, p, 1.0f); }

    float operator()(int row, int column) const { return m[row][column]; }
    float& operator()(int row, int column) { return m[row][column]; }
    bool operator==(const zdMatrix44& o) const
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (m[r][c] != o.m[r][c])
                    return false;
        return true;
    }

    // out[i] = v[0]·m[0][i] + v[1]·m[1][i] + v[2]·m[2][i] + v[3]·m[3][i]; answers out.
    // `out` may be `v`.
    float* transform(float* out, const float* v) const
    {
        float r[4];
        for (int i = 0; i < 4; ++i)
            r[i] = v[0] * m[0][i] + v[1] * m[1][i] + v[2] * m[2][i] + v[3] * m[3][i];
        for (int i = 0; i < 4; ++i)
            out[i] = r[i];
        return out;
    }
    // A point (w = 1: translated) and a direction (w = 0: not translated).
    zdVec3 transformPoint(const zdVec3& p) const
    {
        float v[4] = {p.x, p.y, p.z, 1.0f};
        transform(v, v);
        return {v[0], v[1], v[2]};
    }
    zdVec3 transformVector(const zdVec3& d) const
    {
        float v[4] = {d.x, d.y, d.z, 0.0f};
        transform(v, v);
        return {v[0], v[1], v[2]};
    }

    // other × this: each row of `other` transformed by this matrix.
    zdMatrix44 multiply(const zdMatrix44& other) const
    {
        zdMatrix44 out;
        for (int r = 0; r < 4; ++r)
            transform(out.m[r], other.m[r]);
        return out;
    }
    // this × other (apply this, then other).
    zdMatrix44 operator*(const zdMatrix44& other) const { return other.multiply(*this); }

    // Rows (cos a, sin a, 0, 0), (−sin a, cos a, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1).
    zdMatrix44& makeRotationZ(float angle)
    {
        float c = std::cos(angle);
        float s = std::sin(angle);
        setIdentity();
        m[0][0] = c;
        m[0][1] = s;
        m[1][0] = -s;
        m[1][1] = c;
        return *this;
    }
    // The identity with row 3 = (v, 1).
    zdMatrix44& makeTranslation(const zdVec3& v)
    {
        setIdentity();
        setRow(3, v, 1.0f);
        return *this;
    }

    // Rows 0-2 from the given 4-float rows with their fourth value forced to 0;
    // row 3 = (position, 1).
    static zdMatrix44 fromRotationAndPosition(const float* row0, const float* row1, const float* row2,
                                              const zdVec3& position)
    {
        zdMatrix44 out;
        const float* rows[3] = {row0, row1, row2};
        for (int r = 0; r < 3; ++r)
            out.setRow(r, {rows[r][0], rows[r][1], rows[r][2]}, 0.0f);
        out.setRow(3, position, 1.0f);
        return out;
    }
    static zdMatrix44 fromRotationAndPosition(const zdMatrix44& rotation, const zdVec3& position)
    {
        return fromRotationAndPosition(rotation.m[0], rotation.m[1], rotation.m[2], position);
    }

    // Rotation from the angles x, y and z (radians); see toAngles for the inverse.
    static zdMatrix44 fromAngles(float x, float y, float z)
    {
        float sx = std::sin(x), cx = std::cos(x);
        float sy = std::sin(y), cy = std::cos(y);
        float sz = std::sin(z), cz = std::cos(z);
        zdMatrix44 out;
        out.setRow(0, {cy * cz, cy * sz, -sy}, 0.0f);
        out.setRow(1, {sx * sy * cz - cx * sz, sx * sy * sz + cx * cz, sx * cy}, 0.0f);
        out.setRow(2, {cx * sy * cz + sx * sz, cx * sy * sz - sx * cz, cx * cy}, 0.0f);
        out.setRow(3, {0.0f, 0.0f, 0.0f}, 1.0f);
        return out;
    }

    // The lengths of rows 0, 1 and 2.
    zdVec3 getScale() const { return {getRowVec3(0).length(), getRowVec3(1).length(), getRowVec3(2).length()}; }

    // Copies the upper-left 3×3 block into `out`, leaving its other words unchanged.
    void getRotation(zdMatrix44& out) const
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                out.m[r][c] = m[r][c];
    }

    // The angles (x, y, z) that fromAngles turns into this matrix's rotation,
    // scale allowed, each in [−π, π].
    zdVec3 toAngles() const
    {
        zdVec3 s = getScale();
        float x = 0.0f, y = 0.0f, z = 0.0f;
        if (std::fabs(s.x) > 1.1920929e-7f)
        {
            // Rounding can push the sine a hair past ±1; asin would answer NaN.
            float sine = -m[0][2] / s.x;
            sine = sine > 1.0f ? 1.0f : (sine < -1.0f ? -1.0f : sine);
            y = std::asin(sine);
            if (std::cos(y) == 0.0f)
            {
                x = std::atan2(-m[2][0] * s.y, m[1][1] * s.z);
                z = 0.0f;
            }
            else
            {
                x = std::atan2(s.z * m[1][2], s.y * m[2][2]);
                z = std::atan2(m[0][1], m[0][0]);
            }
        }
        return {wrapAngle(x), wrapAngle(y), wrapAngle(z)};
    }

    // General inverse by cofactors and one reciprocal of the determinant. A
    // singular matrix is not tested for (its result holds infinities or NaN).
    zdMatrix44 inverse() const
    {
        const float* a = &m[0][0];
        float inv[16];
        inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
                 a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
        inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
                 a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
        inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
                 a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
        inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
                  a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
        inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
                 a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
        inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
                 a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
        inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
                 a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
        inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
                  a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
        inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
                 a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
        inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
                 a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
        inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
                  a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
        inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
                  a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
        inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
                 a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
        inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
                 a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
        inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
                  a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
        inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
                  a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
        float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
        float r = 1.0f / det;
        zdMatrix44 out;
        for (int i = 0; i < 16; ++i)
            out.m[i / 4][i % 4] = inv[i] * r;
        return out;
    }

    float m[4][4];
};
} // namespace CommonCore
