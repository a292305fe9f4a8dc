#include "Common/CommonCore/zdRandom.h"

namespace CommonCore
{
namespace
{
uint32_t g_randomState = kDefaultRandomSeed;
}

void randomSeed(uint32_t seed) { g_randomState = seed; }

int32_t randomDraw()
{
    // Unsigned arithmetic wraps modulo 2^32; the draw is bits 16 to 30 of the state.
    g_randomState = g_randomState * 214013u + 2531011u;
    return static_cast<int32_t>((g_randomState >> 16) & 0x7FFFu);
}
} // namespace CommonCore
