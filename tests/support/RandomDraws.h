#pragma once
// Seeds for the module's draws (the classic 15-bit sequence of
// CommonCore::randomDraw), so a test can make the next draw the one whose
// edge it looks at.

#include "Common/CommonCore/zdRandom.h"

#include <cstdint>

namespace ZendelTest
{
// The first seed whose next draw is `draw` (0 .. 32767).
inline uint32_t seedDrawing(int32_t draw)
{
    uint32_t seed = 0;
    while (int32_t((seed * 214013u + 2531011u) >> 16 & 0x7FFFu) != draw)
        ++seed;
    return seed;
}

// Seeds the draws so that the next one is `draw`.
inline void seedNextDraw(int32_t draw) { CommonCore::randomSeed(seedDrawing(draw)); }
} // namespace ZendelTest
