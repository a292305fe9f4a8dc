#pragma once
// puiStateInGame: the in-game root (id 36), open while a game session is
// played. Every in-game screen hangs below it. It switches one main screen
// at a time (exploration overlay, book, trade, cinematic) through its main
// queue, following the game type (a cutscene brings up the cinematic screen,
// its end the overlay or a trade the cutscene announced), turns the book and
// pause keys into screen switches, holds back received loot while a fight or
// cutscene runs, parks the quick infos and tutorial boxes while a full-screen
// child is up, and starts the dialogue a trade names once the trade is left.
// The map manager is switched beside them through the overlay queue; the
// quick infos stay open with the root.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
struct gcoGameEvent;

class puiStateInGame : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 36;
    // Characters of a character's or dialogue's name kept from the load.
    static constexpr uint32_t kNameRoom = 64;
    // The children, by id.
    static constexpr int32_t kCinematic = 89;
    static constexpr int32_t kMapManager = 69;
    static constexpr int32_t kExplore = 75;
    static constexpr int32_t kBook = 46;
    static constexpr int32_t kQuickInfos = 34;
    static constexpr int32_t kTrade = 40;
    // Screens it talks to outside its children.
    static constexpr int32_t kLootWindow = 44;
    static constexpr int32_t kQuickLoad = 98;
    static constexpr int32_t kPauseMenu = 99;
    // Messages it handles.
    static constexpr int32_t kSwitchMain = 9;
    static constexpr int32_t kLootReceived = 19;
    static constexpr int32_t kOpenMap = 26;
    static constexpr int32_t kCloseMap = 27;
    static constexpr int32_t kBackToExplore = 28;
    static constexpr int32_t kTradeLeft = 70;
    // Messages it sends.
    static constexpr int32_t kShowLoot = 20;
    static constexpr int32_t kHideTutorials = 92;
    static constexpr int32_t kShowTutorials = 93;
    static constexpr int32_t kHideQuickInfos = 94;
    static constexpr int32_t kShowQuickInfos = 95;

    puiStateInGame();
    ~puiStateInGame() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onFrameHook(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;
    void advanceTransition(guiState* child) override;
    void clearChildrenIdle(guiState* child) override;

    guiChildStateQueue& getMainQueue() { return m_mainQueue; }
    guiChildStateQueue& getOverlayQueue() { return m_overlayQueue; }
    const CommonCore::zdVector<pgmInventoryEntry>& getPendingLoot() const { return m_pendingLoot; }
    bool isTradeRequested() const { return m_tradeRequested; }
    bool isNextDialogPending() const { return m_nextDialogPending; }
    const char* getNextCharName() const { return m_nextCharName.c_str() ? m_nextCharName.c_str() : ""; }
    const char* getNextDialogName() const { return m_nextDialogName.c_str() ? m_nextDialogName.c_str() : ""; }

    // Loot may reach the loot window now: no story cutscene plays, the game
    // is not in a cutscene and no fight is under way or finishing.
    static bool canShowLoot();

private:
    void onGameEvent(const gcoGameEvent& event);
    void onLootReceived(const CommonCore::zdVector<pgmInventoryEntry>* loot);
    void onTradeLeft();
    void schedule(int32_t id, int32_t alternativeId = -1);

    guiChildStateQueue m_overlayQueue;
    guiChildStateQueue m_mainQueue;
    bool m_tradeRequested = false;
    bool m_nextDialogPending = false;
    CommonCore::zdString m_nextCharName;
    CommonCore::zdString m_nextDialogName;
    CommonCore::zdVector<pgmInventoryEntry> m_pendingLoot;
};
} // namespace ZendelGame
