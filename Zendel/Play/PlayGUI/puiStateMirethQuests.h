#pragma once
// puiStateMirethQuests: the journal's quest log (id 72). It lists the
// player's quests from the game state's quest log, the ACTIVE ones first and
// then the finished ones (unless hidden), each newest first, main quests
// (names beginning with "QM") or the others by mode, with a picture of each
// quest's progress; and shows the visible steps of the selected quest with
// their counters, the newest seven first, scrollable. A quest selected
// before a rebuild keeps the focus while its state is unchanged.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiListScrollController.h"
#include "Play/PlayGUI/puiStateMirethTab.h"

namespace ZendelGame
{
class puiComposedText;
class pgmGCoQuestController;
class pgmQuest;
class pgmQuestStep;

class puiStateMirethQuests : public puiStateMirethTab
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 72;
    // Room taken when the screen loads: quests or steps listed, characters
    // of a quest's name.
    static constexpr int32_t kListRoom = 32;
    static constexpr uint32_t kNameRoom = 64;
    static constexpr int32_t kQuestRowCount = 10;
    static constexpr int32_t kStepRowCount = 9;
    // Steps shown at once (step rows 1 to 7).
    static constexpr int32_t kShownSteps = 7;
    // Control ids.
    static constexpr int32_t kListDown = 10;
    static constexpr int32_t kListUp = 11;
    static constexpr int32_t kStepsDown = 12;
    static constexpr int32_t kStepsUp = 13;
    static constexpr int32_t kToggleFinished = 14;
    // Modes.
    static constexpr int32_t kMainQuests = 0;
    static constexpr int32_t kSideQuests = 1;
    // Progress pictures 1 to 4 (4: every started step done, or no steps).
    static constexpr int32_t kProgressComplete = 4;

    explicit puiStateMirethQuests(puiStateInGameBookMireth* page);

    void load() override;
    void onControlActivated(int32_t controlId) override;
    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void startOpen() override;
    void updateOpen(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    bool hasNew() const override { return false; }

    void setMode(int32_t mode);
    void rebuildList();
    void fillQuestRows();
    void fillQuestRow(int32_t row);
    void showSelectedQuest();
    void fillStepRows();
    void fillStepRow(int32_t row);
    void showProgress(Zendel::zdiGuiHandle parent, const char* prefix, const pgmQuest* quest);
    static int32_t getProgress(const pgmQuest* quest);
    // The text of a step row: the step's text and, for a step with counters,
    // " (value/count)" for each Counter condition of its definition.
    static void stepText(const pgmQuestStep* step, puiComposedText& text);

    int32_t getMode() const { return m_mode; }
    bool getShowFinished() const { return m_showFinished; }
    const CommonCore::zdVector<pgmQuest*>& getListedQuests() const { return m_quests; }
    const CommonCore::zdVector<pgmQuestStep*>& getSteps() const { return m_steps; }
    int32_t getStepOffset() const { return m_stepOffset; }
    int32_t getListOffset() const { return m_listOffset; }
    // The listed quest the focus is on; null when none.
    const pgmQuest* getSelectedQuest() const;
    puiListScrollController& getQuestList() { return m_questList; }

private:
    // The item count, offset and arrows of the list after its rows changed.
    void applyListWindow(int32_t offset);
    void setSticks(const char* visual);
    void scrollList(bool down);
    // Whether the listed quests and steps still belong to the game's quest
    // log as it was when they were listed (the log frees its nodes when
    // quests, ways or steps change).
    bool isListCurrent() const;

    puiListScrollController m_questList;
    int32_t m_mode = kMainQuests;
    int32_t m_reselectIndex = -1;
    bool m_showFinished = true;
    CommonCore::zdString m_selectedMainName;
    int32_t m_selectedMainState = 0;
    CommonCore::zdString m_selectedSideName;
    int32_t m_selectedSideState = 0;
    guiControlItem m_questRows[kQuestRowCount];
    CommonCore::zdVector<pgmQuest*> m_quests;
    int32_t m_listOffset = 0;
    guiControlItem m_stepUp;
    guiControlItem m_stepDown;
    guiControlItem m_stepChoices;
    guiControlItem m_stepRows[kStepRowCount];
    CommonCore::zdVector<pgmQuestStep*> m_steps;
    int32_t m_stepOffset = 0;
    int32_t m_stepAnimation = 0;
    const pgmGCoQuestController* m_log = nullptr;
    uint32_t m_logStamp = 0;
};
} // namespace ZendelGame
