#pragma once
// puiListFocusController: a focus list moved by the game's menu commands:
// MENU_FOCUS_UP (54), MENU_FOCUS_DOWN (55), MENU_FOCUS_LEFT (56) and
// MENU_FOCUS_RIGHT (57). The first command pressed this frame is carried out.

#include "Game/GameGUI/guiListFocusController.h"

namespace ZendelGame
{
struct gcoFrameData;

// One input command and the move it makes on a focus list.
struct puiFocusBinding
{
    int32_t command;
    bool (guiListFocusController::*move)();
};

// Tests the commands in order; the first pressed is carried out, its number
// written to command and the move's answer returned (0 and false when none
// is pressed or the list is not active).
bool puiHandleFocusInput(guiListFocusController& list, const puiFocusBinding* bindings, int32_t count,
                         int32_t& command);

class puiListFocusController : public guiListFocusController
{
public:
    static constexpr int32_t kMenuFocusUp = 54;
    static constexpr int32_t kMenuFocusDown = 55;
    static constexpr int32_t kMenuFocusLeft = 56;
    static constexpr int32_t kMenuFocusRight = 57;

    explicit puiListFocusController(guiState* owner = nullptr) : guiListFocusController(owner) {}

    virtual bool handleInput(const gcoFrameData* input, int32_t& command);
    void getCommand(int32_t& out, const gcoFrameData* input) const;
};
} // namespace ZendelGame
