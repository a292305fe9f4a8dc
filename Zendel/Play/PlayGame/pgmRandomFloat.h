#pragma once
// pgmRandomFloat: a draw in [minimum, maximum] from the runtime's random
// generator: minimum + (maximum - minimum) * rand() / 32767.

namespace ZendelGame
{
float pgmRandomFloat(float minimum, float maximum);
} // namespace ZendelGame
