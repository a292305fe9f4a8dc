#include "Play/PlayGame/pgmGCoMovementController.h"

#include <cmath>

namespace ZendelGame
{
CommonCore::zdVec3 pgmColorTo255(const CommonCore::zdVec3& color)
{
    // std::trunc keeps every float defined (a cast to int would not for
    // out-of-range or NaN components).
    return {std::trunc(color.x * 255.0f), std::trunc(color.y * 255.0f), std::trunc(color.z * 255.0f)};
}
} // namespace ZendelGame
