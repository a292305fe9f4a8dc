#pragma once
// puiStateInGameBookMenus: the book (id 46), the party's in-game menu. A
// frame with five tabs (inventory, characteristics, skills, journal, maps),
// each showing one page, and a player-information panel beside the
// inventory and characteristics pages. It pauses the game while open (game
// type MENU, restored on close), chooses the party member the pages show,
// marks the tabs whose pages hold something new, and sends the player back
// to the HUD on cancel. The in-game root opens it and names the tab.
//
// The pages are children of the book, created from its page table (the
// .cpp's createPage, one line per page): a tab whose page is not in the
// table shows no page.

#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiListFocusControllerLRB.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateInGameBookMenus : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 46;
    static constexpr const char* kSceneFile = "gui_ingame_book.gui";
    static constexpr int32_t kTabCount = 5;
    // The pages, by state id.
    static constexpr int32_t kInventoryPage = 52;
    static constexpr int32_t kCharacteristicsPage = 49;
    static constexpr int32_t kSkillTreePage = 62;
    static constexpr int32_t kJournalPage = 71;
    static constexpr int32_t kMapPage = 67;
    static constexpr int32_t kPlayerInfo = 47;
    // Messages it handles.
    static constexpr int32_t kSelectMapTab = 32;
    static constexpr int32_t kSelectSkillsTab = 33;
    static constexpr int32_t kSelectInventoryTab = 34;
    static constexpr int32_t kSelectCharacteristicsTab = 36;
    static constexpr int32_t kSelectJournalTab = 37;
    static constexpr int32_t kRefreshHighlights = 38;
    static constexpr int32_t kAllowCancel = 40;
    static constexpr int32_t kForbidCancel = 41;
    // Sent to the journal with its tab: it opens on the quests.
    static constexpr int32_t kJournalQuests = 68;
    static constexpr int32_t kNoMember = 0x7fffffff;

    // One tab: its button, the page it shows and the message that selects it.
    struct Tab
    {
        const char* button;
        int32_t pageId;
        int32_t message;
    };
    static const Tab kTabs[kTabCount];

    puiStateInGameBookMenus();
    ~puiStateInGameBookMenus() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void onControlActivated(int32_t tab) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    // Shows that party member on the pages that follow a member.
    void setMember(int32_t member);
    void refreshHighlights();

    int32_t getMember() const { return m_member; }
    int32_t getCurrentTab() const { return m_currentTab; }
    bool isCancelAllowed() const { return m_cancelAllowed; }
    guiState* getShownPage() const { return m_queue.current(); }
    const guiControlItem& getTab(int32_t index) const { return m_tabs[index]; }

private:
    bool selectTabByMessage(int32_t kind);
    void showNextMember();

    guiControlItem m_tabs[kTabCount];
    int32_t m_savedGameType = 0;
    puiListFocusControllerLRB m_focus;
    int32_t m_requestedPage = 0;
    int32_t m_switchedPage = 0;
    guiChildStateQueue m_queue;
    int32_t m_member = kNoMember;
    int32_t m_currentTab = 6;
    bool m_backgroundRequested = false;
    bool m_cancelAllowed = true;
};
} // namespace ZendelGame
