#pragma once
// puiStateOutgameMenuMain: the main menu (id 12), reached from the start
// screen. It lists the entries of the platform as numbered buttons
// ("but_button0", ... in "grp_buttons"), plays the menu music and asks the
// top state for the chosen sub-menu; leaving the game is confirmed through a
// yes/no message box. While it is open the platform's listener rebuilds the
// entries whenever the platform reports a change.

#include "Interfaces/zdiPlatformService.h"
#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateOutgameMenuMain : public puiState, public Zendel::zdiPlatformListener
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 12;
    static constexpr const char* kSceneFile = "gui_outgame_main.gui";

    // The entry ids.
    static constexpr int32_t kEntryPlay = 0;
    static constexpr int32_t kEntryLeaderboards = 4;
    static constexpr int32_t kEntryAchievements = 5;
    static constexpr int32_t kEntryManual = 6;
    static constexpr int32_t kEntryOptions = 7;
    static constexpr int32_t kEntryExit = 9;

    puiStateOutgameMenuMain();
    ~puiStateOutgameMenuMain() override;

    void load() override;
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

    // The platform changed what the menu may list: the entries are bound and
    // laid out again; focus, animation, music and presence stay as they are.
    void onPlatformChanged() override;

    puiListFocusController& getFocus() { return m_focus; }
    int32_t getListenerHandle() const { return m_listener; }

private:
    void removePlatformListener();

    puiListFocusController m_focus;
    int32_t m_listener = 0;
};
} // namespace ZendelGame
