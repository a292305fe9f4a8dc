#pragma once
// puiStateInGameBookPage: the base of the book's pages and of the panels
// inside them. The book switches its pages in and out with no animation of
// theirs to wait for: a page opens and closes at once, and the book's own
// animations and the in-game menu background carry the transition.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateInGameBookPage : public puiState
{
    GCO_DECLARE_CLASS()

public:
    void updateOpening(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;

protected:
    puiStateInGameBookPage(const char* name, int32_t id) : puiState(name, id) {}
};
} // namespace ZendelGame
