// The journal page and its quest log, on the sample quests (the hero's
// arrival and the orc band) and on quests made for a long step list.

#include "PlayGUI/JournalFixture.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmQuest.h"
#include "Play/PlayGUI/puiStateInGameBookMireth.h"
#include "Play/PlayGUI/puiStateMirethQuests.h"

using namespace ZendelGame;

namespace ZendelTest
{
namespace
{
constexpr int32_t kQuestActive = 2;
constexpr int32_t kQuestSuccess = 3;
constexpr int32_t kHideFinishedKey = 114;
constexpr int32_t kNextTabKey = 65;
constexpr int32_t kStepsUpKey = 58;
constexpr int32_t kStepsDownKey = 59;

// Twelve steps in one way, and a step counting two counters.
const char* const kLongQuests = R"({
  "library": "library_quests.zli",
  "pliQuestLibrary": { "quests": {
    "QM_Long": { "isActiveByDefault": true, "questWays": { "QM_Long_W": { "questSteps": {
      "S01": {}, "S02": {}, "S03": {}, "S04": {}, "S05": {}, "S06": {},
      "S07": {}, "S08": {}, "S09": {}, "S10": {}, "S11": {}, "S12": {} } } } },
    "QM_Count": { "isActiveByDefault": true, "questWays": { "QM_Count_W": { "questSteps": {
      "C1": { "isCounterVisible": true, "states": [ { "to": "SUCCESS", "conditions": [
        { "$type": "Counter", "name": "a", "count": 5 }, { "$type": "Counter", "name": "b", "count": 4 } ] } ] } } } } }
  } }
})";
} // namespace

class JournalQuestTest : public JournalTest
{
protected:
    // The orc quest handed out (its hunt under way, two orcs of three
    // killed) after the arrival quest.
    void startWithOrcQuest()
    {
        ASSERT_NO_FATAL_FAILURE(loadSampleJournalLibraries());
        quests()->activateDefaultQuests();
        for (const char* name : {"Q_Orcs", "Q_Orcs_Hunt", "Q_Orcs_Kill"})
            ASSERT_TRUE(quests()->setQuestState(name, kQuestActive));
        quests()->incrementCounter("orcs");
        quests()->incrementCounter("orcs");
        ASSERT_NO_FATAL_FAILURE(startJournal());
    }
    bool rowShowsImage(const std::string& row, const std::string& image) { return visible(below(row, image)); }
};

TEST_F(JournalQuestTest, TheOrcQuestIsListedWithItsStepAndCounterUnderTheOtherQuests)
{
    ASSERT_NO_FATAL_FAILURE(startWithOrcQuest());
    ASSERT_NO_FATAL_FAILURE(openJournal());
    // The page opens on the main quests: the sample has none.
    EXPECT_EQ(page->getCurrentType(), puiStateInGameBookMireth::kMainQuests);
    EXPECT_EQ(shown("but_quest1"), 0u);
    EXPECT_EQ(shown("lab_quest_steps"), 0u);

    ASSERT_TRUE(host.gui().click("but_mireth_quests_annex"));
    frames(1);
    EXPECT_EQ(page->getCurrentType(), puiStateInGameBookMireth::kSideQuests);
    // Newest first: the orc band was handed out after the arrival.
    EXPECT_EQ(shownText("but_quest1"), "The Orc Band");
    EXPECT_EQ(shownText("but_quest2"), "A Camp in the Hills");
    EXPECT_EQ(shown("but_quest3"), 0u);
    EXPECT_EQ(shown("but_quest0"), 0u);
    EXPECT_EQ(shownText("lab_quest_steps"), "The Orc Band");
    // The first way's started steps: the kill with its counter; the report
    // has not started.
    EXPECT_EQ(shownText("ctl_step1"), "Kill the orc chief (2/3)");
    EXPECT_EQ(shown("ctl_step2"), 0u);
    // Side quests show the "sec" progress pictures: one step started, none done.
    EXPECT_TRUE(rowShowsImage("but_quest1", "scn_sec_step1"));
    EXPECT_FALSE(rowShowsImage("but_quest1", "scn_main_step1"));
    EXPECT_TRUE(visible(below("lab_quest_steps", "img_sec_step1")));
}

TEST_F(JournalQuestTest, ProgressFollowsTheStartedAndFinishedStepsOfTheFirstWay)
{
    ASSERT_NO_FATAL_FAILURE(loadSampleJournalLibraries());
    quests()->activateDefaultQuests();
    ASSERT_TRUE(quests()->setQuestState("Q_Orcs", kQuestActive));
    ASSERT_NO_FATAL_FAILURE(startJournal());
    auto progressOf = [&](const char* name)
    { return puiStateMirethQuests::getProgress(static_cast<const pgmQuest*>(quests()->findQuest(name))); };
    // The orc band's ways have not started: no steps.
    EXPECT_EQ(progressOf("Q_Orcs"), 4);
    struct Case
    {
        const char* step;
        int32_t progress;
    };
    // The arrival's two steps are started from the beginning.
    const Case cases[] = {{nullptr, 1}, {"Q_Intro_TalkMira", 2}, {"Q_Intro_ReachGate", 4}};
    for (const Case& c : cases)
    {
        if (c.step)
        {
            ASSERT_TRUE(quests()->setQuestState(c.step, kQuestSuccess));
        }
        EXPECT_EQ(progressOf("Q_Intro"), c.progress) << (c.step ? c.step : "none done");
    }
    ASSERT_NO_FATAL_FAILURE(openJournal());
    ASSERT_TRUE(host.gui().click("but_mireth_quests_annex"));
    frames(1);
    // The finished arrival is listed after the ACTIVE quests, disabled, with
    // its success mark and the complete progress picture.
    EXPECT_EQ(shownText("but_quest2"), "A Camp in the Hills");
    EXPECT_FALSE(enabled(shown("but_quest2")));
    EXPECT_TRUE(rowShowsImage("but_quest2", "img_success"));
    EXPECT_FALSE(rowShowsImage("but_quest2", "img_failure"));
    EXPECT_TRUE(rowShowsImage("but_quest2", "scn_sec_step4"));
}

TEST_F(JournalQuestTest, FinishedQuestsCanBeHiddenAndShownAgain)
{
    ASSERT_NO_FATAL_FAILURE(startWithOrcQuest());
    ASSERT_TRUE(quests()->setQuestState("Q_Intro", kQuestSuccess));
    ASSERT_NO_FATAL_FAILURE(openJournal());
    // The tab keys move along the tab buttons.
    framesHolding(1, {kNextTabKey});
    EXPECT_EQ(page->getCurrentType(), puiStateInGameBookMireth::kSideQuests);
    ASSERT_EQ(shownText("but_quest2"), "A Camp in the Hills");

    ASSERT_TRUE(host.gui().click("but_choice_hide_finished_quests"));
    frames(1);
    EXPECT_EQ(shownText("but_quest1"), "The Orc Band");
    EXPECT_EQ(shown("but_quest2"), 0u);
    EXPECT_EQ(shownText("but_choice_hide_finished_quests"), "Show finished quests");

    // The key does the same as the button.
    framesHolding(1, {kHideFinishedKey});
    EXPECT_EQ(shownText("but_quest2"), "A Camp in the Hills");
    EXPECT_EQ(shownText("but_choice_hide_finished_quests"), "Hide finished quests");
}

TEST_F(JournalQuestTest, TheSelectedQuestKeepsTheFocusWhileItsStateIsUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(startWithOrcQuest());
    ASSERT_NO_FATAL_FAILURE(openJournal());
    ASSERT_TRUE(host.gui().click("but_mireth_quests_annex"));
    frames(1);
    ASSERT_TRUE(host.gui().click("but_quest2"));
    frames(1);
    ASSERT_EQ(shownText("lab_quest_steps"), "A Camp in the Hills");
    // Steps with counters show them, whether done or not.
    EXPECT_EQ(shownText("ctl_step1"), "Talk to Mira (0/1)");
    EXPECT_EQ(shownText("ctl_step2"), "Reach the gate (0/1)");

    // Away to the codex and back: the arrival is still the selection.
    ASSERT_TRUE(host.gui().click("but_mireth_creatures"));
    frames(2);
    EXPECT_EQ(shown("lab_quest_steps"), 0u);
    ASSERT_TRUE(host.gui().click("but_mireth_quests_annex"));
    frames(2);
    EXPECT_EQ(shownText("lab_quest_steps"), "A Camp in the Hills");

    // Its state changed meanwhile: not found again, the first row is taken.
    ASSERT_TRUE(quests()->setQuestState("Q_Intro", kQuestSuccess));
    frames(1);
    EXPECT_EQ(shownText("lab_quest_steps"), "The Orc Band");
}

TEST_F(JournalQuestTest, ReopeningStartsOnTheLastTabUnlessTheBookAsksForTheQuests)
{
    ASSERT_NO_FATAL_FAILURE(startWithOrcQuest());
    ASSERT_NO_FATAL_FAILURE(openJournal());
    ASSERT_TRUE(host.gui().click("but_mireth_characters"));
    frames(2);
    ASSERT_NO_FATAL_FAILURE(closeJournal());
    EXPECT_EQ(shown("but_mireth_quests"), 0u);

    ASSERT_NO_FATAL_FAILURE(openJournal());
    EXPECT_EQ(page->getCurrentType(), puiStateInGameBookMireth::kCharacters);
    ASSERT_NO_FATAL_FAILURE(closeJournal());

    guiMessagesPool::getInstance()->sendMessage(puiStateInGameBookMireth::kId, puiStateInGameBookMireth::kOpenOnQuests,
                                                0, 0, 0);
    ASSERT_NO_FATAL_FAILURE(openJournal());
    EXPECT_EQ(page->getCurrentType(), puiStateInGameBookMireth::kMainQuests);
    EXPECT_TRUE(visible(below("scn_footer_ctl_plat", "but_choice_hide_finished_quests")));
}

TEST_F(JournalQuestTest, TheNewestSevenStepsShowAndScrollOneAtATime)
{
    ASSERT_NO_FATAL_FAILURE(loadLibraryText(kLongQuests, "journal_quests.json"));
    questsLoaded = true;
    ASSERT_NO_FATAL_FAILURE(loadSampleJournalLibraries());
    quests()->activateDefaultQuests();
    quests()->incrementCounter("a");
    quests()->incrementCounter("a");
    ASSERT_NO_FATAL_FAILURE(startJournal());
    ASSERT_NO_FATAL_FAILURE(openJournal());

    // Main quests; the counting quest is the newer. Each counter group shows
    // the step's first counter.
    EXPECT_EQ(shownText("ctl_step1"), "LOC MISS : C1 (2/5) (2/4)");
    ASSERT_TRUE(host.gui().click("but_quest2"));
    frames(1);
    auto* log = page->getQuests();
    ASSERT_EQ(log->getSteps().getCount(), 12);
    // Steps 6 to 12 in rows 1 to 7, step 5 above them.
    EXPECT_EQ(log->getStepOffset(), 5);
    EXPECT_EQ(shownText("ctl_step0"), "LOC MISS : S05");
    EXPECT_EQ(shownText("ctl_step1"), "LOC MISS : S06");
    EXPECT_EQ(shownText("ctl_step7"), "LOC MISS : S12");
    EXPECT_EQ(shown("ctl_step8"), 0u);
    const Zendel::zdiGuiHandle up = below("scn_log_steps", "btn_scrollUp");
    const Zendel::zdiGuiHandle down = below("scn_log_steps", "btn_scrollDown");
    EXPECT_TRUE(enabled(up));
    EXPECT_FALSE(enabled(down));

    // Down is refused until the player has scrolled up.
    framesHolding(1, {kStepsDownKey});
    EXPECT_EQ(log->getStepOffset(), 5);
    framesHolding(1, {kStepsUpKey});
    EXPECT_EQ(log->getStepOffset(), 4);
    EXPECT_EQ(shownText("ctl_step1"), "LOC MISS : S05");
    // A second move waits for the scroll animation.
    framesHolding(1, {kStepsUpKey});
    EXPECT_EQ(log->getStepOffset(), 4);
    frames(3);
    EXPECT_TRUE(enabled(down));
    framesHolding(1, {kStepsDownKey});
    EXPECT_EQ(log->getStepOffset(), 5);
    frames(3);
    EXPECT_FALSE(enabled(down));
    EXPECT_TRUE(enabled(up));
}

TEST_F(JournalQuestTest, TheTabButtonsSpreadOverTheBarByTheirTextWidths)
{
    ASSERT_NO_FATAL_FAILURE(startWithOrcQuest());
    ASSERT_NO_FATAL_FAILURE(openJournal());
    const char* names[] = {"but_mireth_quests",    "but_mireth_quests_annex", "but_mireth_diary",
                           "but_mireth_creatures", "but_mireth_characters",   "but_mireth_places"};
    auto edges = [&](const char* name, float& left, float& right)
    {
        const Zendel::zdiGuiHandle button = shown(name);
        float position[3] = {};
        float size[2] = {};
        host.gui().getPosition(button, position);
        host.gui().getSize(button, size);
        left = position[0];
        right = position[0] + size[0];
        // Each button is as wide as its text (10 units a glyph).
        EXPECT_FLOAT_EQ(size[0], 10.0f * static_cast<float>(shownText(name).size())) << name;
    };
    struct Case
    {
        int32_t device;
        float first;
        float last;
    };
    // Mouse: from the first button's place to as far from the bar's right
    // end (0 to 1040, the first at 60); pad: between the trigger pictures
    // (40 to 1000) with a gap at each end.
    const Case cases[] = {{0, 60.0f, 980.0f}, {1, 40.0f, 1000.0f}};
    for (const Case& c : cases)
    {
        host.gui().setInputDevice(c.device);
        relay(3, 9);
        frames(1);
        float left[6];
        float right[6];
        for (int i = 0; i < 6; ++i)
            edges(names[i], left[i], right[i]);
        const float gap = left[1] - right[0];
        EXPECT_GT(gap, 0.0f);
        for (int i = 1; i < 6; ++i)
            EXPECT_NEAR(left[i] - right[i - 1], gap, 0.01f) << c.device << " " << names[i];
        const float edge = c.device ? gap : 0.0f;
        EXPECT_NEAR(left[0], c.first + edge, 0.01f) << c.device;
        EXPECT_NEAR(right[5], c.last - edge, 0.01f) << c.device;
    }
}
} // namespace ZendelTest
