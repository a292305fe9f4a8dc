#pragma once
// Value changes the structure-keeping mutators share (the saves' state
// stream, the level and scene files' JSON).

#include <cstdint>
#include <random>

namespace ZendelFuzz
{
// An integer set to a bound a reader may mishandle, moved to a neighbour
// (wrapping, as 64 bits would) or replaced by a random 32-bit value.
inline int64_t mutateInteger(int64_t value, std::mt19937& random)
{
    const int64_t bounds[] = {0, 1, -1, 2, 255, 256, 65535, 65536, INT32_MAX, INT32_MIN, UINT32_MAX, INT64_MAX};
    switch (random() % 3)
    {
    case 0:
        return bounds[random() % (sizeof(bounds) / sizeof(bounds[0]))];
    case 1:
        return int64_t(uint64_t(value) + uint64_t(random() % 5) - 2u);
    default:
        return int64_t(int32_t(random()));
    }
}
} // namespace ZendelFuzz
