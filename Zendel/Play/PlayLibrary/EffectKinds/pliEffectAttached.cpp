/*
 * Defines the "attached" record type and turns its placement fields into a local matrix.
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"

#include <cmath>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAttached, "attached")

void pliEffectAttached::getLocalMatrix(const pliEffectAttached& definition, CommonCore::zdMatrix44& matrix)
{
    // Degrees to radians with the single-precision factor the data is made for.
    constexpr float kDegreesToRadians = 0.017453292f;
    // The factor is pi / 180, needed because std::sin and std::cos take radians.
    const float x = definition.rotation.x * kDegreesToRadians;
    const float y = definition.rotation.y * kDegreesToRadians;
    const float z = definition.rotation.z * kDegreesToRadians;
    const float sx = std::sin(x), cx = std::cos(x);
    const float sy = std::sin(y), cy = std::cos(y);
    const float sz = std::sin(z), cz = std::cos(z);

    // For row vectors this turns about x first, then y, then z. With only z = 90, row 0 is about
    // (0, 1, 0) and row 1 about (-1, 0, 0).
    const float rows[3][3] = {
        {cy * cz, cy * sz, -sy},
        {sx * sy * cz - cx * sz, sx * sy * sz + cx * cz, sx * cy},
        {cx * sy * cz + sx * sz, cx * sy * sz - sx * cz, cx * cy},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            matrix(r, c) = rows[r][c];
    matrix(3, 0) = definition.translation.x;
    matrix(3, 1) = definition.translation.y;
    matrix(3, 2) = definition.translation.z;
}
} // namespace ZendelGame
