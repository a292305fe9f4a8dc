/*
 * Gives a scroll list the same four commands as puiListFocusController without deriving from that
 * class. It keeps its own table and passes itself to puiHandleFocusInput as a
 * guiListFocusController.
 */
#include "Play/PlayGUI/puiListScrollController.h"

#include "Play/PlayGUI/puiListFocusController.h"

namespace ZendelGame
{
bool puiListScrollController::handleInput(const gcoFrameData*, int32_t& command)
{
    // The up and down moves are virtual: the scroll list's own run here.
    static const puiFocusBinding bindings[] = {
        {puiListFocusController::kMenuFocusUp, &guiListFocusController::moveUp},
        {puiListFocusController::kMenuFocusDown, &guiListFocusController::moveDown},
        {puiListFocusController::kMenuFocusLeft, &guiListFocusController::moveFocusLeft},
        {puiListFocusController::kMenuFocusRight, &guiListFocusController::moveFocusRight},
    };
    // The count must match the table, since the helper sees only a pointer.
    return puiHandleFocusInput(*this, bindings, 4, command);
}

void puiListScrollController::getCommand(int32_t& out, const gcoFrameData*) const { out = 0; }
} // namespace ZendelGame
