/*
 * Fills the journal's quest log from the game state's quest controller and keeps it in step with
 * it. rebuildList picks the quests, places the scroll window and hands over to showSelectedQuest,
 * which gathers the started steps of the focused quest and fills the step rows. The listed quest
 * and step pointers belong to the log, so a log pointer and change stamp are stored with them, and
 * the code that reads them back for display asks isListCurrent first. Input, pointer events and
 * arrow buttons end in the same few methods, which fill the quest rows before reading the
 * selection because m_listOffset is set there.
 */
#include "Play/PlayGUI/puiStateMirethQuests.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmQuest.h"
#include "Play/PlayGame/Quests/pgmQuestStep.h"
#include "Play/PlayGame/Quests/pgmQuestWay.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Counter.h"
#include "Play/PlayLibrary/Quests/pliLibraryQuestWay.h"

#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateMirethQuests::s_classDefinition;
const char* puiStateMirethQuests::getRegisteredName() { return "puiStateMirethQuests"; }
// Only the side effect of this initializer matters: it registers the class under its parent's
// definition during static initialization, so the flag itself is never read.
[[maybe_unused]] static const bool s_registeredPuiStateMirethQuests =
    puiStateMirethQuests::s_classDefinition.initAbstract(
        &puiStateMirethTab::s_classDefinition, sizeof(puiStateMirethQuests), &puiStateMirethQuests::getRegisteredName);

namespace
{
// Quest states as the log's nodes hold them.
constexpr int32_t kInactive = 1;
constexpr int32_t kActive = 2;
constexpr int32_t kSuccess = 3;
constexpr int32_t kFail = 4;
// Input commands.
constexpr int32_t kStateMirethQuestsMenuFocusSecUp = 58;
constexpr int32_t kStateMirethQuestsMenuFocusSecDown = 59;
constexpr int32_t kHideFinishedQuests = 114;
// A turn of the pointer's wheel over a control.
constexpr int32_t kStateMirethQuestsPointerWheel = 8;
// A control event the list reports when the player picked a row.
constexpr int32_t kStateMirethQuestsPointerActivated = 4;
// Control states of a step's text.
constexpr int32_t kTextNormal = 0;
constexpr int32_t kTextFocused = 2;
constexpr int32_t kTextDone = 6;

const char* const kStickLeft = "XuiLabel_input_left_stick";
const char* const kStickBoth = "XuiLabel_input_left_and_right_stick";

// The "QM" prefix is the only mark of a main quest; a null quest or one without a name counts as a
// side quest.
bool isMainQuest(const pgmQuest* quest)
{
    const char* name = quest ? quest->getName() : nullptr;
    return name && std::strncmp(name, "QM", 2) == 0;
}

// Never returns null, so the result can go straight into strcmp, a format or a string assignment.
const char* nameOf(const pgmQuestElement* element)
{
    const char* name = element ? element->getName() : nullptr;
    return name ? name : "";
}

// "#" followed by the node's name: the key of its text.
void keyOf(const pgmQuestElement* element, char* out, size_t size) { std::snprintf(out, size, "#%s", nameOf(element)); }

// A missing child is skipped silently, so a row layout may lack one of the pictures without
// upsetting the others.
void showChild(Zendel::zdiGuiHandle parent, const char* name, bool shown)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !parent)
        return;
    if (Zendel::zdiGuiHandle control = service->findControlDeep(name, parent))
        service->setVisible(control, shown);
}

void setChildState(Zendel::zdiGuiHandle parent, const char* name, int32_t state)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !parent)
        return;
    if (Zendel::zdiGuiHandle control = service->findControlDeep(name, parent))
        service->setControlState(control, state);
}

// The journal reads only a quest's first way; progress and steps both come from it. The result may
// be null, and callers test it.
const pgmQuestWay* firstWay(const pgmQuest* quest)
{
    if (!quest || quest->getWays().isEmpty())
        return nullptr;
    return quest->getWays()[0];
}

pgmGCoQuestController* stateMirethQuestsQuestLog()
{
    pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? gameState->getQuestController() : nullptr;
}
} // namespace

puiStateMirethQuests::puiStateMirethQuests(puiStateInGameBookMireth* page)
    : puiStateMirethTab("puiStateMirethQuests", kId, page)
{
}

void puiStateMirethQuests::load()
{
    // The lists and the remembered names keep this room.
    m_quests.reserve(kListRoom);
    m_steps.reserve(kListRoom);
    m_selectedMainName.reserve(kNameRoom);
    m_selectedSideName.reserve(kNameRoom);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && m_scene)
    {
        // Only the button of the PC footer is registered as a control; onInput reaches the same
        // toggle through an input command.
        registerControl(service->findControlDeep("but_choice_hide_finished_quests", findInBook("scn_footer_ctl_pc")),
                        kToggleFinished);
        const Zendel::zdiGuiHandle listArrows = findInGroup("scn_log_quests");
        const Zendel::zdiGuiHandle listDown = service->findControlDeep("btn_scrollDown", listArrows);
        const Zendel::zdiGuiHandle listUp = service->findControlDeep("btn_scrollUp", listArrows);
        registerControl(listDown, kListDown);
        registerControl(listUp, kListUp);
        const Zendel::zdiGuiHandle stepArrows = findInGroup("scn_log_steps");
        m_stepDown.setHandle(service->findControlDeep("btn_scrollDown", stepArrows));
        m_stepUp.setHandle(service->findControlDeep("btn_scrollUp", stepArrows));
        registerControl(m_stepDown.getHandle(), kStepsDown);
        registerControl(m_stepUp.getHandle(), kStepsUp);
        setFocusController(&m_questList);
        prepareGroup();
        guiControlItem up(listUp);
        guiControlItem down(listDown);
        up.setEnabled(false);
        down.setEnabled(false);
        m_questList.setArrows(up, down);
        // The digit replaces the X just before the terminator, giving but_quest0 to but_quest9, so
        // this naming works for at most ten rows. Rows 1 to 8 become focus items 0 to 7; rows 0
        // and 9 take no focus and hold the quests just outside the window.
        for (int32_t row = 0; row < kQuestRowCount; ++row)
        {
            char name[] = "but_questX";
            name[sizeof(name) - 2] = static_cast<char>('0' + row);
            m_questRows[row].setHandle(findInGroup(name));
            if (row >= 1 && row <= kQuestRowCount - 2)
                addFocusItem(m_questRows[row], row - 1);
        }
        m_questList.setAnimateScroll(true, findInGroup("scn_quest_choices"));
        m_stepChoices.setHandle(findInGroup("scn_step_choices"));
        // Same scheme as the quest rows: ctl_step1 to ctl_step7 are the window, and ctl_step0 and
        // ctl_step8 hold its neighbours for the scroll animation.
        for (int32_t row = 0; row < kStepRowCount; ++row)
        {
            char name[] = "ctl_stepX";
            name[sizeof(name) - 2] = static_cast<char>('0' + row);
            m_stepRows[row].setHandle(findInGroup(name));
        }
    }
    m_questList.setWrap(false);
    m_questList.setFocusSound(guiSoundCue("ui_ingame_book_focus", "bk_ui.pgz"));
    guiState::load();
}

void puiStateMirethQuests::startOpen()
{
    puiStateMirethTab::startOpen();
    m_questList.setActive(true, true);
    showGroup(true);
}

void puiStateMirethQuests::onClosed()
{
    puiStateMirethTab::onClosed();
    showGroup(false);
}

void puiStateMirethQuests::updateOpen(const gcoFrameData* frame)
{
    puiStateMirethTab::updateOpen(frame);
    // The game changed the quest log under the page (a script, a load):
    // the list is made again from the log as it is now.
    if (!isListCurrent())
        rebuildList();
    // While the steps scroll, the arrows keep their old state; it is worked out once the animation
    // has ended. A rebuild just above resets m_stepAnimation to 0, so this stops here after one.
    if (m_stepAnimation == 0 || m_stepChoices.isAnimationPlaying())
        return;
    // 1 means the steps moved down, 2 that they moved up. After a move down there is always a step
    // above, so only the other arrow needs a test: with nine steps, offset 1 leaves 8 > 7 and down
    // stays enabled, while offset 2 leaves 7 and disables it.
    if (m_stepAnimation == 1)
    {
        m_stepUp.setEnabled(true);
        m_stepDown.setEnabled(m_steps.getCount() - m_stepOffset > kShownSteps);
    }
    else
    {
        m_stepUp.setEnabled(m_stepOffset > 0);
        m_stepDown.setEnabled(true);
    }
    m_stepAnimation = 0;
}

// The stamp is read from the log the game has now, never through m_log, which may point to a log
// that is gone. Having no log now and none when listing also counts as current, with an empty
// list.
bool puiStateMirethQuests::isListCurrent() const
{
    const pgmGCoQuestController* log = stateMirethQuestsQuestLog();
    return log == m_log && (!log || log->getChangeStamp() == m_logStamp);
}

// Any value other than kSideQuests falls back to the main quests. Each mode remembers its own
// selected quest, so switching back and forth restores both.
void puiStateMirethQuests::setMode(int32_t mode)
{
    m_mode = mode == kSideQuests ? kSideQuests : kMainQuests;
    rebuildList();
}

void puiStateMirethQuests::rebuildList()
{
    m_quests.clear();
    const pgmGCoQuestController* log = stateMirethQuestsQuestLog();
    // Stored before any row is filled, since fillQuestRow and getSelectedQuest treat the list as
    // empty unless the pointer and stamp match the log.
    m_log = log;
    m_logStamp = log ? log->getChangeStamp() : 0;
    m_reselectIndex = -1;
    const bool main = m_mode == kMainQuests;
    const CommonCore::zdString& rememberedName = main ? m_selectedMainName : m_selectedSideName;
    const int32_t rememberedState = main ? m_selectedMainState : m_selectedSideState;
    // The log appends quests as they unlock: walked backwards, the newest
    // come first; the ACTIVE ones before the finished ones.
    for (int32_t pass = 0; log && pass < 2; ++pass)
        for (int32_t i = log->getQuests().getCount() - 1; i >= 0; --i)
        {
            pgmQuest* quest = log->getQuests()[i];
            if (!quest || !quest->isVisible())
                continue;
            const int32_t state = quest->getState();
            // Pass 0 lets through only active quests and pass 1 only the finished ones, and those
            // only while they are shown. Inactive quests are dropped in both.
            if (state == kInactive || (pass == 0) != (state == kActive) || (pass == 1 && !m_showFinished))
                continue;
            if (isMainQuest(quest) != main)
                continue;
            // The state must match as well as the name: a quest that was active when selected and
            // has since succeeded has moved to the finished group, and the focus does not follow
            // it there. The index is taken before the push, so it is the quest's own place in the
            // list.
            if (!rememberedName.isEmpty() && std::strcmp(rememberedName.c_str(), nameOf(quest)) == 0 &&
                state == rememberedState)
                m_reselectIndex = m_quests.getCount();
            m_quests.pushBack(quest);
        }
    m_questList.setTotal(m_quests.getCount());
    // Places the remembered quest on the last of the eight window rows when it lies beyond them:
    // index 10 gives offset 3, which puts it on row 8. Indexes up to 7, and no match at all, start
    // from offset 0.
    applyListWindow(m_reselectIndex - (kQuestRowCount - 3) > 0 ? m_reselectIndex - (kQuestRowCount - 3) : 0);
    if (m_reselectIndex >= 0)
    {
        // Selecting may scroll the list by itself. The rows were filled for the earlier offset, so
        // they are filled again when it moved, which also updates m_listOffset.
        const int32_t offset = m_questList.getScrollOffset();
        m_questList.selectItem(m_reselectIndex);
        if (m_questList.getScrollOffset() != offset)
            fillQuestRows();
        // The focus index counts from the top of the window, so the offset is taken off: quest 10
        // at offset 3 is focus item 7.
        m_questList.moveFocusTo(m_reselectIndex - m_questList.getScrollOffset(), true);
    }
    else
        for (int32_t i = 0; i < m_questList.getItemCount(); ++i)
            if (m_questList.isFocusable(i))
            {
                m_questList.moveFocusTo(i, true);
                break;
            }
    showSelectedQuest();
}

void puiStateMirethQuests::applyListWindow(int32_t offset)
{
    // Every row shows while the window is placed, so that the list counts
    // its whole height; the rows past the list hide again when filled.
    for (int32_t row = 1; row <= kQuestRowCount - 2; ++row)
        m_questRows[row].setVisible(true);
    // Counted once with all rows shown, so the offset is placed against the full height, and again
    // after filling, when the rows without a quest are hidden.
    m_questList.countVisibleItems();
    m_questList.setScrollOffset(offset);
    fillQuestRows();
    m_questList.countVisibleItems();
}

// m_listOffset is the offset the rows were last filled for. Anything that scrolls m_questList must
// call this before showSelectedQuest, or the focus would be matched to the wrong quest.
void puiStateMirethQuests::fillQuestRows()
{
    m_listOffset = m_questList.getScrollOffset();
    for (int32_t row = 0; row < kQuestRowCount; ++row)
        fillQuestRow(row);
}

void puiStateMirethQuests::fillQuestRow(int32_t row)
{
    if (row < 0 || row >= kQuestRowCount)
        return;
    guiControlItem& item = m_questRows[row];
    // Row 1 shows the quest at the offset, so at offset 3 row 0 holds quest 2, row 1 quest 3 and
    // row 9 quest 11. At offset 0 row 0 has nothing before it and is hidden.
    const int32_t index = m_listOffset - 1 + row;
    pgmQuest* const* listed = isListCurrent() ? m_quests.at(index) : nullptr;
    const pgmQuest* quest = listed ? *listed : nullptr;
    if ((row == 0 && m_listOffset == 0) || !quest)
    {
        item.setVisible(false);
        return;
    }
    item.setVisible(true);
    char key[96];
    keyOf(quest, key, sizeof(key));
    item.setText(key);
    const Zendel::zdiGuiHandle content = item.getContentControl();
    showProgress(content, "scn_", quest);
    // Only active quests leave their row enabled; finished ones are shown disabled with their
    // result picture. Both pictures are set in each case because a row is reused for another quest
    // as the list scrolls.
    switch (quest->getState())
    {
    case kActive:
        showChild(content, "img_failure", false);
        showChild(content, "img_success", false);
        item.setEnabled(true);
        break;
    case kSuccess:
        showChild(content, "img_success", true);
        showChild(content, "img_failure", false);
        item.setEnabled(false);
        break;
    case kFail:
        showChild(content, "img_failure", true);
        showChild(content, "img_success", false);
        item.setEnabled(false);
        break;
    default:
        break;
    }
}

// Only visible steps count. A failed step counts as started but not as done, so a quest with one
// can't reach the complete picture. Three started steps with none done give 1, with one done 2,
// with two done 3, and with all three done 4. When no visible step has started, both counts are 0
// and the result is also 4.
int32_t puiStateMirethQuests::getProgress(const pgmQuest* quest)
{
    const pgmQuestWay* way = firstWay(quest);
    if (!way || way->getSteps().isEmpty())
        return kProgressComplete;
    int32_t started = 0;
    int32_t done = 0;
    for (const pgmQuestStep* step : way->getSteps())
    {
        if (!step || !step->isVisible())
            continue;
        if (step->getState() != kInactive)
            ++started;
        if (step->getState() == kSuccess)
            ++done;
    }
    if (started == done)
        return kProgressComplete;
    return done == 0 ? 1 : done == 1 ? 2 : 3;
}

// Goes through the eight pictures of both kinds and shows exactly one, hiding whatever a reused
// row showed before. With the prefix "scn_", a main quest at progress 2 shows "scn_main_step2".
void puiStateMirethQuests::showProgress(Zendel::zdiGuiHandle parent, const char* prefix, const pgmQuest* quest)
{
    const bool main = isMainQuest(quest);
    const int32_t progress = getProgress(quest);
    for (int32_t n = 1; n <= kProgressComplete; ++n)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "%smain_step%d", prefix, n);
        showChild(parent, name, main && n == progress);
        std::snprintf(name, sizeof(name), "%ssec_step%d", prefix, n);
        showChild(parent, name, !main && n == progress);
    }
}

const pgmQuest* puiStateMirethQuests::getSelectedQuest() const
{
    if (!isListCurrent() || m_questList.getFocusIndex() < 0)
        return nullptr;
    // Focus item 0 is row 1, so the sum gives the same quest as fillQuestRow: focus item 2 at
    // offset 3 is row 3, quest 5.
    pgmQuest* const* quest = m_quests.at(m_questList.getFocusIndex() + m_listOffset);
    return quest ? *quest : nullptr;
}

void puiStateMirethQuests::showSelectedQuest()
{
    // The steps are cleared and the title hidden first, so that nothing of the last quest stays
    // when no quest is selected.
    m_steps.clear();
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle stepsTitle = findInGroup("lab_quest_steps");
    if (service && stepsTitle)
        service->setVisible(stepsTitle, false);
    // The name and state are remembered here for the current mode, on each change of selection;
    // rebuildList compares against them to find the quest again.
    if (const pgmQuest* quest = getSelectedQuest())
    {
        if (const guiListFocusController::Entry* row = m_questList.focusedItem())
            setChildState(row->item.getContentControl(), "lab_main_text", kTextFocused);
        (m_mode == kMainQuests ? m_selectedMainName : m_selectedSideName) = nameOf(quest);
        (m_mode == kMainQuests ? m_selectedMainState : m_selectedSideState) = quest->getState();
        if (service && stepsTitle)
        {
            char key[96];
            keyOf(quest, key, sizeof(key));
            service->setVisible(stepsTitle, true);
            service->setText(stepsTitle, key, 0);
            showProgress(service->getContentControl(stepsTitle), "img_", quest);
        }
        if (const pgmQuestWay* way = firstWay(quest))
            for (pgmQuestStep* step : way->getSteps())
                if (step && step->isVisible() && step->getState() != kInactive)
                    m_steps.pushBack(step);
    }
    const int32_t count = m_steps.getCount();
    // Opens on the end of the list: nine steps give offset 2, so rows 1 to 7 show steps 2 to 8.
    // Down is therefore disabled, and up is enabled as soon as there are more than seven. Any
    // running scroll is forgotten, as its arrow update would belong to the old steps.
    m_stepOffset = count > kShownSteps ? count - kShownSteps : 0;
    m_stepUp.setEnabled(count > kShownSteps);
    m_stepDown.setEnabled(false);
    m_stepAnimation = 0;
    setSticks(count > kShownSteps ? kStickBoth : kStickLeft);
    fillStepRows();
}

void puiStateMirethQuests::setSticks(const char* visual)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    if (Zendel::zdiGuiHandle sticks = service->findControlDeep("ctl_sticks", findInBook("scn_footer_ctl_plat")))
        service->setVisual(sticks, visual);
}

void puiStateMirethQuests::fillStepRows()
{
    for (int32_t row = 0; row < kStepRowCount; ++row)
        fillStepRow(row);
}

// Adds to the text it is given. A step whose counter stands at 3 and whose condition asks for 5
// ends in " (3/5)".
void puiStateMirethQuests::stepText(const pgmQuestStep* step, puiComposedText& text)
{
    if (!step)
        return;
    char key[96];
    keyOf(step, key, sizeof(key));
    bool found = false;
    const char16_t* localized = nullptr;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        localized = host->getLocalizedText(key, found);
    if (found)
        text.add(localized);
    else
    {
        // Shown as a text set by its key would show it.
        text.add(u"LOC MISS : ");
        // Skips the leading '#', so only the step's name follows.
        text.addNarrow(key + 1);
    }
    const CommonCore::zdVector<int32_t>& counters = step->getCounters();
    const pgmQuestWay* way = step->getWay();
    const pliLibraryQuestWay* wayDefinition = way ? way->getDefinition() : nullptr;
    if (counters.isEmpty() || !wayDefinition)
        return;
    for (const pliLibraryQuestStep& definition : wayDefinition->questSteps.getArray())
    {
        // The step's definition is found by name within its way's definition, and the search ends
        // at the first match.
        if (std::strcmp(definition.getName() ? definition.getName() : "", nameOf(step)) != 0)
            continue;
        // Every counter group shows the step's first counter: the log keeps
        // one counter per condition, but the journal reads the first.
        for (uint32_t r = 0; r < definition.states.getCount(); ++r)
            for (uint32_t k = 0; k < definition.states[r].conditions.getCount(); ++k)
            {
                const pliCommandCondition* condition = definition.states[r].conditions[k];
                // The kind is checked first because the cast below is static and would misread any
                // other condition.
                if (!condition || !condition->isKindOf(pliCommandCondition_Counter::getStaticMetadata()))
                    continue;
                const auto* counter = static_cast<const pliCommandCondition_Counter*>(condition);
                text.add(u" (");
                text.addInt(counters[0]);
                text.add(u"/");
                text.addInt(static_cast<int>(counter->count.m_value));
                text.add(u")");
            }
        break;
    }
}

void puiStateMirethQuests::fillStepRow(int32_t row)
{
    if (row < 0 || row >= kStepRowCount)
        return;
    guiControlItem& item = m_stepRows[row];
    // Same mapping as the quest rows: at offset 2, row 0 holds step 1, which slides in or out of
    // view, and row 1 holds step 2.
    const int32_t index = m_stepOffset - 1 + row;
    pgmQuestStep* const* listed = isListCurrent() ? m_steps.at(index) : nullptr;
    const pgmQuestStep* step = listed ? *listed : nullptr;
    if ((row == 0 && m_stepOffset == 0) || !step)
    {
        item.setVisible(false);
        return;
    }
    item.setVisible(true);
    puiComposedText text;
    stepText(step, text);
    item.setTextWide(text.shown());
    const Zendel::zdiGuiHandle content = item.getContentControl();
    // Success and failure give the text the same done state; only the picture tells them apart.
    // Any other state leaves the pictures and text state as they were.
    switch (step->getState())
    {
    case kActive:
        showChild(content, "img_success", false);
        showChild(content, "img_failure", false);
        setChildState(content, "lab_main_text", kTextNormal);
        break;
    case kSuccess:
        showChild(content, "img_success", true);
        showChild(content, "img_failure", false);
        setChildState(content, "lab_main_text", kTextDone);
        break;
    case kFail:
        showChild(content, "img_failure", true);
        showChild(content, "img_success", false);
        setChildState(content, "lab_main_text", kTextDone);
        break;
    default:
        break;
    }
}

void puiStateMirethQuests::scrollList(bool down)
{
    const int32_t offset = m_questList.getScrollOffset();
    if (down)
        m_questList.scrollDown(false);
    else
        m_questList.scrollUp(false);
    // At either end of the list nothing moves. Stopping here also keeps the player's place in the
    // steps, which showSelectedQuest would reset.
    if (m_questList.getScrollOffset() == offset)
        return;
    fillQuestRows();
    showSelectedQuest();
}

void puiStateMirethQuests::onControlActivated(int32_t controlId)
{
    switch (controlId)
    {
    case kListDown:
    case kListUp:
        scrollList(controlId == kListDown);
        break;
    case kStepsDown:
        // Input commands arrive here without passing through the button, so its enabled state is
        // tested by hand. Together with the animation test it keeps m_stepOffset within the list,
        // since the arrows are brought up to date only after the animation.
        if (m_stepAnimation != 0 || !m_stepDown.isEnabled())
            break;
        ++m_stepOffset;
        m_stepAnimation = 1;
        m_stepChoices.playAnimation("ScrollDown");
        // The rows take their new steps at once, while the animation is starting; only the arrows
        // wait for its end.
        fillStepRows();
        break;
    case kStepsUp:
        if (m_stepAnimation != 0 || !m_stepUp.isEnabled())
            break;
        --m_stepOffset;
        m_stepAnimation = 2;
        m_stepChoices.playAnimation("ScrollUp");
        fillStepRows();
        break;
    case kToggleFinished:
    {
        guiSoundCue("ui_ingame_book_valid", "bk_ui.pgz").play(0);
        m_showFinished = !m_showFinished;
        // The text names what the next press will do, so it offers to hide the finished quests
        // while they are shown. Both footers are updated, whichever was used.
        const char* key = m_showFinished ? "#GUI_CONTROL_HIDE_FINISHED_QUESTS" : "#GUI_CONTROL_SHOW_FINISHED_QUESTS";
        Zendel::zdiGuiService* service = guiGuiService();
        if (service)
            for (const char* footer : {"scn_footer_ctl_pc", "scn_footer_ctl_plat"})
                if (Zendel::zdiGuiHandle button =
                        service->findControlDeep("but_choice_hide_finished_quests", findInBook(footer)))
                    service->setText(button, key, 0);
        rebuildList();
        break;
    }
    default:
        break;
    }
}

void puiStateMirethQuests::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                          int32_t extra)
{
    if (!event)
        return;
    // The wheel scrolls the quest list whatever control it turned over, the steps included, and
    // the base class does not see the event.
    if (event->kind == kStateMirethQuestsPointerWheel)
    {
        onControlActivated(event->value > 0 ? kListUp : kListDown);
        return;
    }
    const bool listed = m_questList.containsControl(control);
    puiStateMirethTab::onControlEvent(control, event, extra);
    // Runs after the base class has handled the event, so the selection is read from the focus as
    // that left it.
    if (listed && event->kind == kStateMirethQuestsPointerActivated)
        showSelectedQuest();
}

void puiStateMirethQuests::onInput(const gcoFrameData* frame)
{
    // At most one of these commands is taken in a frame, with the toggle first.
    if (puiIsCommandPressed(kHideFinishedQuests))
        onControlActivated(kToggleFinished);
    else if (puiIsCommandPressed(kStateMirethQuestsMenuFocusSecDown))
        onControlActivated(kStepsDown);
    else if (puiIsCommandPressed(kStateMirethQuestsMenuFocusSecUp))
        onControlActivated(kStepsUp);
    // Read after the commands above, because the toggle rebuilds the list and refreshes the
    // display itself; only a change made by handleInput should cause another refresh below.
    const int32_t focus = m_questList.getFocusIndex();
    const int32_t offset = m_questList.getScrollOffset();
    int32_t command = 0;
    m_questList.handleInput(frame, command);
    if (m_questList.getFocusIndex() == focus && m_questList.getScrollOffset() == offset)
        return;
    fillQuestRows();
    showSelectedQuest();
}
} // namespace ZendelGame
