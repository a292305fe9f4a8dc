#include "Play/PlayGUI/puiProgressBar.h"

#include "Common/CommonCore/zdUniString.h"

#include <cmath>

namespace ZendelGame
{
namespace
{
// A value truncated toward zero, kept inside the range of an int (a value
// that is not a number reads 0).
int truncatedForBar(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0f)
        return 2147483647;
    if (value <= -2147483648.0f)
        return -2147483647 - 1;
    return static_cast<int>(value);
}
} // namespace

void puiProgressBar::bind(Zendel::zdiGuiHandle bar, Zendel::zdiGuiHandle valueLabel)
{
    setHandle(bar);
    label.setHandle(valueLabel);
    animated = 0;
}

void puiProgressBar::setValues(float value, float maximum, float minimum)
{
    CommonCore::zdUniString text;
    text.appendInt(truncatedForBar(value));
    text.append(u" / ");
    text.appendInt(truncatedForBar(maximum));
    label.setTextWide(text.c_str());
    const float range = maximum - minimum;
    const float percent = range != 0.0f ? (value - minimum) * 100.0f / range : 0.0f;
    setProgressPercent(percent);
    if (animated)
        setProgressPercentSecondary(percent);
}
} // namespace ZendelGame
