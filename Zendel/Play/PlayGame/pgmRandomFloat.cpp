#include "Play/PlayGame/pgmRandomFloat.h"

#include <cstdlib>

namespace ZendelGame
{
float pgmRandomFloat(float minimum, float maximum)
{
    // The data's chances assume the classic 15-bit generator range.
    const int draw = std::rand() % 32768;
    return minimum + (maximum - minimum) * static_cast<float>(draw) / 32767.0f;
}
} // namespace ZendelGame
