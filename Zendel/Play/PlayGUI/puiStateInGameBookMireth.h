#pragma once
// puiStateInGameBookMireth: the journal page of the in-game book (id 71,
// "gui_ingame_book_diary.gui"). Six tab buttons along its top row choose one
// of three tabs drawn into the page's scene: the quest log (main quests or
// the others), the diary, and the codex (creatures, characters or places).
// The page spreads the buttons over the tab bar, switches tabs, and marks
// the buttons of tabs that hold entries the player has not read, telling the
// book (46) each time. Its back button asks the in-game root to leave the
// book.
//
// The book opens and closes it as one of its pages (guiState::open and
// requestClose); a message 68 sent while it is closed makes the next opening
// start on the main quests, otherwise it reopens on the tab it showed last.

#include "Play/PlayGUI/puiListFocusControllerLRT.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"

namespace ZendelGame
{
class puiStateMirethQuests;
class puiStateMirethDiary;
class puiStateMirethCodex;
class puiStateMirethTab;

class puiStateInGameBookMireth : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 71;
    static constexpr const char* kSceneFile = "gui_ingame_book_diary.gui";
    static constexpr const char* kSource = "PlayGUI\\puiStateInGameBookMireth";
    static constexpr uint32_t kQuestsLine = 64;
    static constexpr uint32_t kDiaryLine = 65;
    static constexpr uint32_t kCodexLine = 66;
    // Tab types (the ids of the tab buttons).
    static constexpr int32_t kMainQuests = 0;
    static constexpr int32_t kSideQuests = 1;
    static constexpr int32_t kDiary = 2;
    static constexpr int32_t kCreatures = 3;
    static constexpr int32_t kCharacters = 4;
    static constexpr int32_t kPlaces = 5;
    static constexpr int32_t kNoTab = 6;
    static constexpr int32_t kTabCount = 6;
    static constexpr int32_t kBackId = 7;
    // Messages.
    static constexpr int32_t kBook = 46;
    static constexpr int32_t kInGameRoot = 36;
    static constexpr int32_t kOpenOnQuests = 68;
    static constexpr int32_t kMarksChanged = 38;
    static constexpr int32_t kLeaveBook = 28;

    puiStateInGameBookMireth();
    ~puiStateInGameBookMireth() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;

    void layoutTabs();
    void selectTab(int32_t type);
    void refreshNewMarks();
    // The tab buttons' highlights only (refreshNewMarks also tells the book).
    void refreshTabHighlights();

    int32_t getCurrentType() const { return m_currentType; }
    puiStateMirethQuests* getQuests() const { return m_quests; }
    puiStateMirethDiary* getDiary() const { return m_diary; }
    puiStateMirethCodex* getCodex() const { return m_codex; }
    const guiControlItem& getTabButton(int32_t type) const { return m_tabButtons[type]; }
    // The tab screen that shows a tab type; null for none.
    puiStateMirethTab* tabOf(int32_t type) const;

private:
    void setFooter(const char* name, const char* visual, int32_t visible);

    puiListFocusControllerLRT m_tabFocus;
    puiStateMirethQuests* m_quests = nullptr;
    puiStateMirethDiary* m_diary = nullptr;
    puiStateMirethCodex* m_codex = nullptr;
    guiControlItem m_tabButtons[kTabCount];
    int32_t m_currentType = kNoTab;
};
} // namespace ZendelGame
