/*
 * Computes each sine and cosine once and writes the four rows of a rotation matrix.
 */
#include "Play/PlayGame/Utils/pgmMatrixFromEulerAngles.h"

#include <cmath>

namespace ZendelGame
{
CommonCore::zdMatrix44 pgmMatrixFromEulerAngles(float x, float y, float z)
{
    const float sx = std::sin(x), cx = std::cos(x);
    const float sy = std::sin(y), cy = std::cos(y);
    const float sz = std::sin(z), cz = std::cos(z);
    CommonCore::zdMatrix44 out;
    // With x = y = 0 and z a quarter turn, row 0 is (0, 1, 0) and row 1 (-1, 0, 0).
    out.setRow(0, {cy * cz, cy * sz, -sy}, 0.0f);
    out.setRow(1, {sx * sy * cz - cx * sz, sx * sy * sz + cx * cz, sx * cy}, 0.0f);
    out.setRow(2, {cx * sy * cz + sx * sz, cx * sy * sz - sx * cz, cx * cy}, 0.0f);
    out.setRow(3, {0.0f, 0.0f, 0.0f}, 1.0f);
    return out;
}
} // namespace ZendelGame
