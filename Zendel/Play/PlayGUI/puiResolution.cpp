#include "Play/PlayGUI/puiResolution.h"

namespace ZendelGame
{
namespace
{
const char* aspectSuffix(int32_t width, int32_t height)
{
    // A mode without a height has no aspect (and must not divide by zero).
    if (height <= 0)
        return "";
    if (width * 9 / height == 16)
        return " (16/9)";
    if (width * 10 / height == 16)
        return " (16/10)";
    if (width * 3 / height == 4)
        return " (4/3)";
    return "";
}
} // namespace

puiResolution::puiResolution(int32_t width, int32_t height)
{
    first = width;
    second = height;
    label.format("%dx%d%s", width, height, aspectSuffix(width, height));
}
} // namespace ZendelGame
