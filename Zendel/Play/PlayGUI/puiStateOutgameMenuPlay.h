#pragma once
// puiStateOutgameMenuPlay: the play menu (id 13, "gui_outgame_play.gui"),
// reached from the main menu: Continue loads the autosave, New game leads to
// the difficulty menu (asking first when autosaves would be overwritten),
// Load opens the load menu and Back returns to the main menu.

#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiSaveDataLoad.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateOutgameMenuPlay : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 13;
    static constexpr const char* kSceneFile = "gui_outgame_play.gui";

    static constexpr int32_t kContinue = 0;
    static constexpr int32_t kNewGame = 1;
    static constexpr int32_t kLoad = 2;
    static constexpr int32_t kBack = 3;

    puiStateOutgameMenuPlay();
    ~puiStateOutgameMenuPlay() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void onControlActivated(int32_t buttonId) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onFrameHook(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;
    void bindControls() override;

    puiListFocusController& getFocus() { return m_focus; }
    int32_t getStep() const { return m_step; }
    int32_t getAutosaveSlot() const { return m_autosaveSlot; }
    bool isContinueEnabled() const { return m_continueButton.isEnabled(); }

private:
    void refreshContinue();
    void forgetAutosave();
    void switchTo(int32_t screenId);

    puiListFocusController m_focus;
    int32_t m_step = 0;
    int32_t m_autosaveSlot = -1;
    puiSaveDataLoad m_load;
    int32_t m_loadingBox = 0;
    guiControlItem m_continueButton;
};
} // namespace ZendelGame
