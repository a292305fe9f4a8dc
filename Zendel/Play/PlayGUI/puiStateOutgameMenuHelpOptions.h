#pragma once
// puiStateOutgameMenuHelpOptions: the options hub (id 15,
// "gui_outgame_help_options.gui"): buttons for the controls, gameplay,
// audio, graphic (PC only) and brightness screens and, outside a game, the
// credits. Back returns to the pause menu under a suspended game, else to the
// main menu.

#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateOutgameMenuHelpOptions : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 15;
    static constexpr const char* kSceneFile = "gui_outgame_help_options.gui";
    static constexpr int32_t kBack = 7;

    puiStateOutgameMenuHelpOptions();
    ~puiStateOutgameMenuHelpOptions() override;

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
    puiListFocusController m_focus;
    bool m_leaving = false;
};
} // namespace ZendelGame
