#pragma once
// puiStateTop: the root of the game's interface (id 1). At load it creates
// every screen that the game has, under its fixed id, keeps the front-end
// screens in a child-state queue so that one of them is shown at a time
// (kind 9 switches to param1, kind 11 closes them all), owns the four message
// boxes (ids 5 to 8), counts the menu pauses of the screens and derives the
// pointer cursor from them, and applies the "menu" mixer state while no world
// is loaded. Registered as "StateTop" with the hooks of guiStateTop: it is
// the single instance guiStateTop::getInstance answers.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiStateTop.h"

namespace ZendelGame
{
class puiStateMessageBox;
class puiMessageBoxDesc;
class pgmGAcGameState;

class puiStateTop : public guiStateTop
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 1;
    static constexpr int32_t kMessageBoxCount = 4;
    static constexpr int32_t kFirstMessageBoxId = 5;
    static constexpr int32_t kStartScreenId = 11;
    static constexpr int32_t kOutgameBackgroundId = 25;
    static constexpr int32_t kStreamingScreenId = 32;
    static constexpr int32_t kLoadingScreenId = 2;
    static constexpr int32_t kIngameBackgroundId = 39;

    puiStateTop();
    ~puiStateTop() override;

    static gcoGameObject* create();
    static puiStateTop* getInstance() { return gcoInstanceAs<puiStateTop>(guiStateTop::getInstance()); }

    // --- state operations
    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;
    void advanceTransition(guiState* child) override;
    void navigate(guiChildStateQueue& queue, int32_t childId) override;

    // --- menu pause and cursor
    void requestMenuPause(bool pause, bool apply, int32_t value);
    int32_t getMenuPauseCount() const { return m_menuPauseCount; }
    void applyCursorRule(bool menuActive, bool apply, int32_t value);
    void setCursorHidden(bool hidden);
    bool isCursorHidden() const { return m_cursorHidden; }

    // --- message boxes: the id of the box shown, 0 when none is free
    int32_t showMessageBox(int32_t layout, const puiMessageBoxDesc& description, int32_t replyId);
    int32_t showSimpleMessageBox(int32_t layout, const char* textKey, int32_t replyId, const char* titleKey);
    int32_t showWideMessageBox(int32_t layout, const char16_t* text, int32_t replyId, const char* titleKey);
    bool isMessageBoxOpen() const;
    void closeWaitMessageBox(int32_t id);
    int32_t getLastMessageBoxId() const { return m_lastMessageBoxId; }
    puiStateMessageBox* getMessageBox(int32_t index) const;

    // --- loading screen. Until the loading screen exists, the top state
    // keeps whether it is asked for and the level name it shows.
    void showLoadingScreen(bool show, const char* levelName);
    bool isLoadingScreenShown() const { return m_loadingShown; }
    const char* getLoadingLevelName() const { return m_loadingLevel.c_str() ? m_loadingLevel.c_str() : ""; }
    // Ends the game being played: while the host has a current world, the
    // loading screen (without a level name) comes up and the session manager
    // is asked to end the game; otherwise nothing happens.
    void endGame();
    // Leaves the game for the main menu: while the host has a current world,
    // the loading screen comes up without a level name, waits for the end of
    // the game the session manager is asked for, and then closes itself and
    // opens the main menu over the out-game background.
    void returnToMainMenu();
    // Opens or closes the streaming screen from the streaming flag of the
    // host's time record (`zdiHostTimeRecord`, as getTime answers it).
    void applyHostStatus(const void* statusRecord);
    // The streaming screen (direct child 32 of the top state) is up exactly
    // while the flag is set: opened when it is not open, asked to close when
    // it is open and not closing already.
    static void followStreamingFlag(guiStateTop* top, bool streaming);

    // --- the two menu backgrounds (out-game 25, in-game 39): 0 closes both,
    // 1 shows the out-game one, 2 the in-game one
    void setMenuBackground(int32_t which);
    bool isMenuBackgroundOpen(int32_t which) const;
    bool isBackgroundClosed(int32_t which) const;

    // --- counters and flags read by the screens
    int32_t getSessionStartCount() const { return m_sessionStartCount; }
    void addSessionStart() { ++m_sessionStartCount; }
    bool isInGameMenu() const { return m_inGameMenu; }
    void setInGameMenu(bool on) { m_inGameMenu = on; }
    bool isMenuSnapshotActive() const { return m_menuSnapshotActive; }
    guiChildStateQueue& getScreenQueue() { return m_screenQueue; }

private:
    template <typename T, typename... Args> T* createScreen(uint32_t line, Args... args);

    puiStateMessageBox* m_messageBoxes[kMessageBoxCount] = {};
    int32_t m_lastMessageBoxId = 0;
    bool m_inGameMenu = false;
    bool m_menuSnapshotActive = false;
    int32_t m_sessionStartCount = 0;
    int32_t m_menuPauseCount = 0;
    bool m_cursorHidden = false;
    guiChildStateQueue m_screenQueue;
    bool m_loadingShown = false;
    CommonCore::zdString m_loadingLevel;
};

// The "GameState" actor of the host's current world; null without a world.
pgmGAcGameState* puiGetGameState();
} // namespace ZendelGame
