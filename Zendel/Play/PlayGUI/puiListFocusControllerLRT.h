#pragma once
// puiListFocusControllerLRT: a second row of tabs moved left and right by
// MENU_SEC_SWITCH_PAGE_LEFT (64) and MENU_SEC_SWITCH_PAGE_RIGHT (65).

#include "Play/PlayGUI/puiListFocusController.h"

namespace ZendelGame
{
class puiListFocusControllerLRT : public puiListFocusController
{
public:
    explicit puiListFocusControllerLRT(guiState* owner = nullptr) : puiListFocusController(owner) {}
    bool handleInput(const gcoFrameData* input, int32_t& command) override;
};
} // namespace ZendelGame
