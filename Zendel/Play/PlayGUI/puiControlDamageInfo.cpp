/*
 * Hands out a row's first text whose active flag is clear; a reset frees them all and drops the
 * character.
 */
#include "Play/PlayGUI/puiControlDamageInfo.h"

namespace ZendelGame
{
void puiControlDamageInfo::reset()
{
    for (puiDamageInfo& text : texts)
        text.reset();
    character = nullptr;
}

puiDamageInfo* puiControlDamageInfo::freeText()
{
    for (puiDamageInfo& text : texts)
        if (!text.active)
            return &text;
    return nullptr;
}
} // namespace ZendelGame
