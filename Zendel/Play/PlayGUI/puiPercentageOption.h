#pragma once
// puiPercentageOption: a fraction 0.0-1.0 shown as 0-100.

#include "Play/PlayGUI/puiFloatOption.h"

namespace ZendelGame
{
class puiPercentageOption : public puiFloatOption
{
public:
    explicit puiPercentageOption(float* target) : puiFloatOption(target, 100.0f, 0.0f) {}
};
} // namespace ZendelGame
