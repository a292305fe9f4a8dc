#pragma once
// puiCreditLabel: one of the credits screen's 34 reusable label slots: the
// slot control "ctrl_credit<i>", its visual instance that plays the roll's
// "Start_Credits" and "End_Credits" animations, and the "lab_credit" label
// inside it.

#include "Interfaces/zdiGuiService.h"

namespace ZendelGame
{
class puiCreditLabel
{
public:
    puiCreditLabel() = default;
    virtual ~puiCreditLabel() = default;

    Zendel::zdiGuiHandle control = 0;
    Zendel::zdiGuiHandle visual = 0;
    Zendel::zdiGuiHandle label = 0;
    // Set when the slot was sent its "End_Credits" animation, so that it is
    // not started again while it plays.
    bool ending = false;
};
} // namespace ZendelGame
