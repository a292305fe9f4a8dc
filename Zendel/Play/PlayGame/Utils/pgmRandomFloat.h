#pragma once
// The game's random draws, all from the module's one generator
// (CommonCore::randomDraw, 0 to 32767, seeded by the host).

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
// A draw in [minimum, maximum]: minimum + (maximum - minimum) * draw / 32767,
// so both ends can occur.
float pgmRandomFloat(float minimum, float maximum);
// The same scaling of a given draw (0 to 32767).
float pgmRandomFloatFromDraw(int32_t draw, float minimum, float maximum);
// One draw as a fraction in [0, 1]: draw / 32767.
float pgmRandomUnit();
} // namespace ZendelGame
