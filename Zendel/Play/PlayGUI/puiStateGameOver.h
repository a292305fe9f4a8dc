#pragma once
// puiStateGameOver: shown when the party is defeated (id 100,
// "gui_gameover.gui"). It offers to continue from the most recent save (when
// the device holds one) or to return to the main menu, which ends the game
// behind the loading screen. An unreachable device or a save that cannot be
// read is reported in a box, after which only the main menu is offered.

#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiSaveDataLoad.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateGameOver : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 100;
    static constexpr const char* kSceneFile = "gui_gameover.gui";
    static constexpr int32_t kContinue = 0;
    static constexpr int32_t kMainMenu = 1;

    // 0 checking, 1 choosing, 2 loading, 3 error box shown.
    enum OverState : int32_t
    {
        Checking = 0,
        Choosing = 1,
        Loading = 2,
        ErrorShown = 3,
    };

    puiStateGameOver();
    ~puiStateGameOver() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t entryId) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    int32_t getOverState() const { return m_overState; }
    int32_t getContinueIndex() const { return m_continueIndex; }
    bool isContinueEnabled() const { return m_continueEnabled; }
    puiListFocusController& getFocus() { return m_focus; }

private:
    void setOverState(int32_t state);
    void applyFocusRule();
    void enableContinue(bool on);
    void showError(const char* key);

    int32_t m_overState = Checking;
    int32_t m_continueIndex = -1;
    puiSaveDataLoad m_load;
    int32_t m_waitBoxId = 0;
    puiListFocusController m_focus;
    guiControlItem m_continueEntry;
    bool m_continueEnabled = false;
    guiControlItem m_mainMenuEntry;
};
} // namespace ZendelGame
