#pragma once
// puiStateIngameMenuBackground: the picture behind the in-game menus (id 39):
// the pause menu, the book and the in-game load and save menus show it below
// themselves through puiStateTop::setMenuBackground(2). It fills the screen
// with "img_ingame_background.dds" while open.

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateIngameMenuBackground : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 39;
    static constexpr const char* kSceneFile = "gui_ingame_menu_background.gui";
    static constexpr const char* kImage = "img_ingame_background.dds";

    puiStateIngameMenuBackground();

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;

    const guiControlItem& getBackground() const { return m_background; }

private:
    guiControlItem m_background;
};
} // namespace ZendelGame
