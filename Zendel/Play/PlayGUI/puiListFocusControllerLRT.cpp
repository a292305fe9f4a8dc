/*
 * Takes the same path through puiHandleFocusInput with commands 64 and 65 only; no up or down move
 * is bound.
 */
#include "Play/PlayGUI/puiListFocusControllerLRT.h"

namespace ZendelGame
{
bool puiListFocusControllerLRT::handleInput(const gcoFrameData*, int32_t& command)
{
    static const puiFocusBinding bindings[] = {
        {64, &guiListFocusController::moveFocusLeft},
        {65, &guiListFocusController::moveFocusRight},
    };
    return puiHandleFocusInput(*this, bindings, 2, command);
}
} // namespace ZendelGame
