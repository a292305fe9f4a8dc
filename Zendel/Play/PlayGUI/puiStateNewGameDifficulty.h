#pragma once
// puiStateNewGameDifficulty: the difficulty menu before a new game (id 14,
// "gui_outgame_newgamediff.gui"): four difficulties and back. Choosing one
// stores it in the game settings and starts a new game on the first level.

#include "Common/CommonCore/zdFileName.h"
#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateNewGameDifficulty : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 14;
    static constexpr const char* kSceneFile = "gui_outgame_newgamediff.gui";
    static constexpr const char* kFirstLevel = "lvl00_csintro.zle";
    // Buttons 0 to 3 are the difficulties (easy to extreme).
    static constexpr int32_t kValidate = 4;
    static constexpr int32_t kBack = 5;

    puiStateNewGameDifficulty();
    ~puiStateNewGameDifficulty() override;

    void load() override;
    void onControlActivated(int32_t buttonId) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;
    void bindControls() override;

    puiListFocusController& getFocus() { return m_focus; }

private:
    CommonCore::zdFileName m_levelFile;
    puiListFocusController m_focus;
};
} // namespace ZendelGame
