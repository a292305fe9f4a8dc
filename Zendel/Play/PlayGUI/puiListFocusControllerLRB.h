#pragma once
// puiListFocusControllerLRB: a row of tabs moved left and right by the page
// switches MENU_SWITCH_PAGE_LEFT (62) and MENU_SWITCH_PAGE_RIGHT (63).

#include "Play/PlayGUI/puiListFocusController.h"

namespace ZendelGame
{
class puiListFocusControllerLRB : public puiListFocusController
{
public:
    explicit puiListFocusControllerLRB(guiState* owner = nullptr) : puiListFocusController(owner) {}
    bool handleInput(const gcoFrameData* input, int32_t& command) override;
};
} // namespace ZendelGame
