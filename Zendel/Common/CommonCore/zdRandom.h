#pragma once
// The module's one source of random numbers: a linear congruential generator
// whose draws have the classic 15-bit range 0 to 32767 that the game's
// chances and ranges are tuned for. The host seeds it: attaching a host
// (zdiSetZendelInterface) restarts the sequence from the host's seed, so a
// run with the same seed draws the same numbers. Nothing else in the module
// draws random numbers.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
// The highest draw.
constexpr int32_t kRandomMax = 32767;
// The seed used until a host gives one.
constexpr uint32_t kDefaultRandomSeed = 1;

// Restarts the sequence from the seed.
void randomSeed(uint32_t seed);
// The next draw, in [0, kRandomMax].
int32_t randomDraw();
} // namespace CommonCore
