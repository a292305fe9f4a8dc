#include "Play/PlayGUI/puiProgressBar.h"

#include "Play/PlayGUI/puiComposedText.h"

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
    puiComposedText text;
    text.addInt(truncatedForBar(value));
    text.add(u" / ");
    text.addInt(truncatedForBar(maximum));
    text.showOn(label);
    const float range = maximum - minimum;
    const float percent = range != 0.0f ? (value - minimum) * 100.0f / range : 0.0f;
    setProgressPercent(percent);
    if (animated)
        setProgressPercentSecondary(percent);
}
} // namespace ZendelGame
