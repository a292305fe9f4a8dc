#pragma once
// puiProgressBar: a host progress bar with its own value label. The label
// reads "value / maximum" (both truncated to whole numbers) and the bar is
// filled to the value's share of the range. A bar whose range is empty (the
// maximum equals the minimum, a character without life for instance) shows
// an empty bar rather than a share of nothing.

#include "Game/GameGUI/guiControlItem.h"

namespace ZendelGame
{
class puiProgressBar : public guiControlItem
{
public:
    puiProgressBar() = default;
    ~puiProgressBar() override = default;

    // The bar control and its value label.
    void bind(Zendel::zdiGuiHandle bar, Zendel::zdiGuiHandle valueLabel);
    void setValues(float value, float maximum, float minimum);

    guiControlItem label;
    // Also sets the host bar's second percentage.
    uint8_t animated = 0;
};
} // namespace ZendelGame
