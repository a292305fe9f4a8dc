#pragma once
// puiListScrollController: a scroll list moved by the four menu focus
// commands; up and down scroll the list at its ends.

#include "Game/GameGUI/guiListScrollController.h"

namespace ZendelGame
{
struct gcoFrameData;

class puiListScrollController : public guiListScrollController
{
public:
    explicit puiListScrollController(guiState* owner = nullptr) : guiListScrollController(owner) {}

    bool handleInput(const gcoFrameData* input, int32_t& command);
    void getCommand(int32_t& out, const gcoFrameData* input) const;
};
} // namespace ZendelGame
