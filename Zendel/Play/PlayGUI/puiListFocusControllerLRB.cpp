/*
 * Passes a two-entry table to the shared puiHandleFocusInput, so this list ignores the base
 * class's commands 54 to 57.
 */
#include "Play/PlayGUI/puiListFocusControllerLRB.h"

namespace ZendelGame
{
bool puiListFocusControllerLRB::handleInput(const gcoFrameData*, int32_t& command)
{
    static const puiFocusBinding bindings[] = {
        {62, &guiListFocusController::moveFocusLeft},
        {63, &guiListFocusController::moveFocusRight},
    };
    return puiHandleFocusInput(*this, bindings, 2, command);
}
} // namespace ZendelGame
