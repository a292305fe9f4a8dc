#pragma once
// puiStateOutgameMenuBackground: the out-game menu background (id 25), drawn
// behind the start screen and the front-end menus. It plays its "Loop"
// animation for as long as it is open; the top state opens and closes it
// (puiStateTop::setMenuBackground).

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateOutgameMenuBackground : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 25;
    static constexpr const char* kSceneFile = "gui_outgame_menu_background.gui";

    puiStateOutgameMenuBackground();

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
};
} // namespace ZendelGame
