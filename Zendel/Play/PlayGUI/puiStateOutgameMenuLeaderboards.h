#pragma once
// puiStateOutgameMenuLeaderboards: the online leaderboard of experience
// earned (id 26), in pages of ten entries read from the host's leaderboard
// service. The player cycles through three views (friends, around the
// player, everyone), pages up and down through the board and opens the
// platform's card of the focused player. Every read is asynchronous: a
// network waiting box covers it, back on that box cancels the read and
// leaves, and an error ends in a box after which the screen leaves. It
// returns to the main menu outside a game and to the pause menu in one.

#include "Interfaces/zdiAsyncService.h"
#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiPlayerSlot.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateOutgameMenuLeaderboards : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 26;
    static constexpr const char* kSceneFile = "gui_outgame_leaderboards.gui";
    static constexpr int32_t kRowCount = 10;

    enum Step : int32_t
    {
        Shown = 0,
        ReadStarted = 1,
        Waiting = 2,
        ErrorShown = 3,
    };
    enum View : int32_t
    {
        Everyone = 0,
        Friends = 1,
        AroundPlayer = 2,
    };

    puiStateOutgameMenuLeaderboards();
    ~puiStateOutgameMenuLeaderboards() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    int32_t getStep() const { return m_step; }
    int32_t getView() const { return m_view; }
    int32_t getFirstPosition() const { return m_firstPosition; }
    int32_t getReturnStateId() const { return m_returnStateId; }
    puiListFocusController& getFocus() { return m_focusController; }
    const puiPlayerSlot& getRow(int32_t index) const { return m_rows[index]; }

private:
    static int32_t onConnectionEvent(void* object, int32_t event);
    void prepareView();
    void startRead();
    void finishRead();
    void showEntries();
    void clearDisplay();
    void setLabels();
    void showError(const char* textKey);
    void previousPage();
    void nextPage();
    void leave() const;
    void removeConnectionListener();
    bool hasEntries() const;

    Zendel::zdiGuiHandle m_mainPanel = 0;
    guiControlItem m_scrollUpButton;
    guiControlItem m_scrollDownButton;
    guiControlItem m_emptyLabel;
    int32_t m_returnStateId = 12;
    puiPlayerSlot m_rows[kRowCount];
    puiListFocusController m_focusController;
    int32_t m_step = Shown;
    int32_t m_view = Everyone;
    int32_t m_board = 0;
    int32_t m_firstPosition = 1;
    bool m_aroundPlayer = false;
    int32_t m_requestStart = 1;
    int32_t m_focusTarget = 1;
    bool m_disconnected = false;
    bool m_listening = false;
    int32_t m_loadingBoxId = 0;
    Zendel::zdiAsyncHandle m_readOperation = Zendel::kNoAsyncHandle;
    int32_t m_readResult = 0;
};
} // namespace ZendelGame
