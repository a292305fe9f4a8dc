/*
 * Polls the host's input service and turns a pressed menu command into a focus move. handleInput
 * passes a fixed table of command and member-function pairs to puiHandleFocusInput, which calls
 * the matching move on the list it was given. The frame data argument is not read.
 */
#include "Play/PlayGUI/puiListFocusController.h"

#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
bool puiHandleFocusInput(guiListFocusController& list, const puiFocusBinding* bindings, int32_t count, int32_t& command)
{
    command = 0;
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    if (!list.isActive() || !input)
        return false;
    // Table order is priority: with up and left pressed together, up runs and left is not tested.
    for (int32_t i = 0; i < count; ++i)
        if (input->isKeyPressed(bindings[i].command))
        {
            command = bindings[i].command;
            // The command stays set even when the move answers false.
            return (list.*bindings[i].move)();
        }
    return false;
}

bool puiListFocusController::handleInput(const gcoFrameData*, int32_t& command)
{
    static const puiFocusBinding bindings[] = {
        {kMenuFocusUp, &guiListFocusController::moveUp},
        {kMenuFocusDown, &guiListFocusController::moveDown},
        {kMenuFocusLeft, &guiListFocusController::moveFocusLeft},
        {kMenuFocusRight, &guiListFocusController::moveFocusRight},
    };
    return puiHandleFocusInput(*this, bindings, 4, command);
}

void puiListFocusController::getCommand(int32_t& out, const gcoFrameData*) const { out = 0; }
} // namespace ZendelGame
