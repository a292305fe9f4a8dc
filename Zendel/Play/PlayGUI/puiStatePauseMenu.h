#pragma once
// puiStatePauseMenu: the menu the player opens during a game (id 99,
// "gui_pause_menu.gui"). While it is open the game is paused through every
// channel at once, each undone by this screen: a menu-pause count of the top
// state, the host's menu-active flag, the game type MENU (the earlier type
// asked back on resume), the "pause" mixer state and the user's presence
// text. Its entries lead to the save, load, how-to, options and leaderboards
// menus, show the platform's achievements, and, after a confirmation,
// return to the main menu or quit the application.

#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStatePauseMenu : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 99;
    // The most entries the menu lists on a platform.
    static constexpr int32_t kEntryRoom = 9;
    static constexpr const char* kSceneFile = "gui_pause_menu.gui";

    // Entry ids.
    static constexpr int32_t kResume = 0;
    static constexpr int32_t kManual = 1;
    static constexpr int32_t kOptions = 3;
    static constexpr int32_t kLeaderboards = 4;
    static constexpr int32_t kAchievements = 5;
    static constexpr int32_t kSave = 6;
    static constexpr int32_t kLoad = 7;
    static constexpr int32_t kBackToMain = 8;
    static constexpr int32_t kExit = 9;
    static constexpr int32_t kBackInput = 10;

    puiStatePauseMenu();
    ~puiStatePauseMenu() override;

    // Exported: the host may call it by its name.
    ZD_EXPORT void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t entryId) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;
    void bindControls() override;

    puiListFocusController& getFocus() { return m_focus; }
    int32_t getSavedGameType() const { return m_savedGameType; }
    bool isSaveAllowed() const { return m_saveAllowed; }
    int32_t getPendingConfirm() const { return m_pendingConfirm; }
    float getShift() const { return m_shift; }

private:
    void moveShiftedEntries(float dy);
    void resumeGame();

    puiListFocusController m_focus;
    int32_t m_savedGameType = 0;
    bool m_saveAllowed = false;
    guiControlItem m_saveEntry;
    guiControlItem m_loadEntry;
    bool m_closingToResume = false;
    bool m_closingToMain = false;
    int32_t m_pendingConfirm = 0;
    guiControlItem m_wrappedEntry;
    guiControlItem m_shiftedEntry;
    float m_shift = 0.0f;
    int32_t m_seenStartCount = -1;
};
} // namespace ZendelGame
