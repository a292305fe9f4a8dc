/*
 * Writes the label and fills the bar from the same three numbers, once bind has set both controls.
 */
#include "Play/PlayGUI/puiProgressBar.h"

#include "Common/CommonCore/zdWholeNumber.h"
#include "Play/PlayGUI/puiComposedText.h"

namespace ZendelGame
{
void puiProgressBar::bind(Zendel::zdiGuiHandle bar, Zendel::zdiGuiHandle valueLabel)
{
    setHandle(bar);
    label.setHandle(valueLabel);
    // Binding turns this off, so a caller that wants the second percentage sets it afterwards.
    animated = 0;
}

void puiProgressBar::setValues(float value, float maximum, float minimum)
{
    puiComposedText text;
    text.addInt(CommonCore::truncateToInt32(value));
    text.add(u" / ");
    text.addInt(CommonCore::truncateToInt32(maximum));
    text.showOn(label);
    const float range = maximum - minimum;
    // A value of 30 between 20 and 60 gives (30 - 20) * 100 / 40 = 25. Nothing is clamped here: 70
    // gives 125.
    const float percent = range != 0.0f ? (value - minimum) * 100.0f / range : 0.0f;
    setProgressPercent(percent);
    if (animated)
        setProgressPercentSecondary(percent);
}
} // namespace ZendelGame
