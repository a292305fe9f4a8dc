/*
 * Repeatable one-dimensional noise: the phase's upper 16 bits pick two neighbouring positions,
 * whose hashed values are blended by its lower 16.
 */
#include "Game/GameUtils/gutValueNoise.h"

#include "Common/CommonCore/zdAngles.h"

#include <cmath>

namespace ZendelGame
{
namespace
{
// The hashed value of a whole position, in wrapping 32-bit arithmetic.
float hashedValue(int32_t position)
{
    uint32_t k = static_cast<uint32_t>(position);
    k ^= k << 13;
    const uint32_t mixed = (k * (k * k * 19379u + 819233u) - 881360749u) & 0x7FFFFFFFu;
    // Maps 0 to 2^31 - 1 onto -1 to 1.
    return static_cast<float>(static_cast<double>(mixed) * (1.0 / 1073741824.0) - 1.0);
}
} // namespace

float gutValueNoise(int32_t phase)
{
    const float fraction = static_cast<float>(static_cast<uint32_t>(phase) & 0xFFFFu) / 65536.0f;
    // Cosine easing flattens the slope at whole positions, so segments join without a kink.
    const float w = (1.0f - std::cos(fraction * CommonCore::kPi)) / 2.0f;
    // Rounds down, matching the fraction: phase -1 gives whole -1, fraction 65535/65536.
    const int32_t whole = phase >> 16;
    const int32_t next = static_cast<int32_t>(static_cast<uint32_t>(whole) + 1u);
    return hashedValue(whole) * (1.0f - w) + hashedValue(next) * w;
}
} // namespace ZendelGame
