/*
 * Scales one integer draw linearly into a float range.
 */
#include "Play/PlayGame/Utils/pgmRandomFloat.h"

#include "Common/CommonCore/zdRandom.h"

namespace ZendelGame
{
float pgmRandomFloatFromDraw(int32_t draw, float minimum, float maximum)
{
    // Both operands are cast first, since integer division would give 0 for each draw below
    // kRandomMax.
    return minimum + (maximum - minimum) * (static_cast<float>(draw) / static_cast<float>(CommonCore::kRandomMax));
}

float pgmRandomFloat(float minimum, float maximum)
{
    return pgmRandomFloatFromDraw(CommonCore::randomDraw(), minimum, maximum);
}

float pgmRandomUnit() { return pgmRandomFloatFromDraw(CommonCore::randomDraw(), 0.0f, 1.0f); }
} // namespace ZendelGame
