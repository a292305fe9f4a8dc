// The player's quest log: states requested by name and how they spread over
// quests, ways and steps; the quick infos and QUEST_STATE events it posts;
// counters moved by name, amount and GENERIC events and the transitions they
// trigger; saving, loading (with the older save forms) and copying.
#include "PlayScript/QuestLibrarySample.h"
#include "PlayScript/ScriptWorldFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmQuest.h"
#include "Play/PlayGame/Quests/pgmQuestStep.h"
#include "Play/PlayGame/Quests/pgmQuestWay.h"
#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayLibrary/Commands/pliComAction_ChangeQuestState.h"
#include "Play/PlayLibrary/Commands/pliComAction_GiveReward.h"
#include "Play/PlayLibrary/Commands/pliComAction_IncrementCounter.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchInfoMessage.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Counter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "hostArchive.h"
#include "hostLibrarySource.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include <string>
#include <vector>

using namespace ZendelGame;
using namespace ZendelTest;

namespace
{
// The texts of one quick info, copied out while its event is being relayed. The event carries just
// a pointer to the record, so the tests keep copies to look at afterwards.
struct Shown
{
    std::string id, locParam, subTitle;
    std::u16string text, subTitleText;
};

// Listens to the host's events while a test drives the quest log. Quick infos end up in shown and
// state changes in notified, both in the order they were posted, so a test can compare whole
// sequences and clear the lists between phases.
class QuestLogTest : public ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        log = gameState->getQuestController();
        ASSERT_NE(log, nullptr);
        host.setEventRelay(
            [this](const gcoGameEvent& event)
            {
                // The codes below are gameplay codes, so the kind is checked before the code is
                // read as one of them.
                if (event.kind != gcoGameEventKind::GAMEPLAY)
                    return;
                if (event.code == gcoGameplayEventCode::INFOMESSAGE_LAUNCHED)
                {
                    // What param0 points to depends on the code: a pgmQuickInfo for this one, the
                    // quest's name as a C string for QUEST_STATE.
                    const auto* info = reinterpret_cast<const pgmQuickInfo*>(event.param0);
                    // c_str() may give null for a text that was not set, and building a
                    // std::string from null is undefined, so null is turned into an empty text
                    // first.
                    shown.push_back({info->infoMessageId.c_str() ? info->infoMessageId.c_str() : "",
                                     info->locParam.c_str() ? info->locParam.c_str() : "",
                                     info->subTitle.c_str() ? info->subTitle.c_str() : "",
                                     info->textParam.c_str() ? info->textParam.c_str() : u"",
                                     info->subTitleText.c_str() ? info->subTitleText.c_str() : u""});
                }
                else if (event.code == gcoGameplayEventCode::QUEST_STATE)
                    notified.push_back(std::string(reinterpret_cast<const char*>(event.param0)) + "=" +
                                       std::to_string(event.param1));
            });
    }
    void TearDown() override
    {
        // The relay captured this fixture. It is removed before the base class takes the world
        // down, so that no event posted on the way reaches lists that are about to go.
        host.setEventRelay(nullptr);
        ScriptWorldTest::TearDown();
    }

    template <typename T> T* make() { return m_builder.create<T>(); }
    // Builds a condition on the named counter with its goal. The two optional tags are the GENERIC
    // events that move this one condition's counter up or down; other conditions with the same
    // counter name do not react to them.
    pliCommandCondition_Counter* counter(const char* name, uint32_t count, const char* inc = "", const char* dec = "")
    {
        auto* condition = make<pliCommandCondition_Counter>();
        condition->name.assign(name);
        condition->incOnEvent.assign(inc);
        condition->decOnEvent.assign(dec);
        condition->count = count;
        return condition;
    }
    // An action that requests a state by name, just as setQuestState does. It can name a quest, a
    // way or a step.
    pliComAction_ChangeQuestState* change(const char* name, int32_t state)
    {
        auto* action = make<pliComAction_ChangeQuestState>();
        action->quest.assign(name);
        action->state.m_value = state;
        return action;
    }
    // The names of the quests in the order the log holds them. That order changes during play,
    // because a quest moves to the end when its state changes.
    std::vector<std::string> questOrder() const
    {
        std::vector<std::string> names;
        for (const pgmQuest* quest : log->getQuests())
            names.push_back(quest->getName());
        return names;
    }
    // Joins the message id and its parameter with a space, so that one string tells which message
    // was shown and for which step, as in "infomessage_quests_new_step #Talk".
    std::vector<std::string> shownIds() const
    {
        std::vector<std::string> ids;
        for (const Shown& each : shown)
            ids.push_back(each.id + " " + each.locParam);
        return ids;
    }
    // A step holds one value for each Counter condition of its entries, in the order of the
    // entries. A missing node, or one that is a quest or a way, gives the single value -1, which
    // no real counter reaches because counters stop at 0.
    const std::vector<int32_t> counters(const char* step) const
    {
        pgmQuestElement* element = log->findQuest(step);
        if (!element || element->getKind() != pgmQuestElement::STEP)
            return {-1};
        const auto& values = static_cast<pgmQuestStep*>(element)->getCounters();
        return std::vector<int32_t>(values.begin(), values.end());
    }

    // Hunt {Kill (counter "orcs" to 3, or "wolves" to 2 in the same entry;
    // SUCCESS activates Report), Report}, Peace {Talk}; Hidden: an invisible
    // quest; Lazy: an instant quest among deferred ones; Intro: active by default.
    bool loadStory()
    {
        // After its ways a quest may list three flags: active by default, visible, instant. After
        // its entries a step may list two: visible, and quick info on success. Kill's FAIL entry
        // contains a Never condition, so it cannot fire; it is there to give the step a second
        // "orcs" counter, at index 2.
        auto* library = buildQuestLibrary(
            m_builder,
            {
                {"Orcs",
                 {{"Hunt",
                   {{"Kill",
                     {{pliLibEQuestState_SUCCESS,
                       {counter("orcs", 3, "ORC_KILLED", "ORC_REVIVED"), counter("wolves", 2, "WOLF_KILLED")},
                       {change("Report", pliLibEQuestState_ACTIVE)}},
                      {pliLibEQuestState_FAIL, {counter("orcs", 9), make<pliCommandCondition_Never>()}}}},
                    {"Report", {}, true, false}}},
                  {"Peace", {{"Talk", {}}}}}},
                {"Intro", {{"Arrive", {{"Land", {}}, {"Walk", {}}}}}, true},
                {"Hidden", {{"HiddenWay", {{"HiddenStep", {}, false}}}}, false, false},
                {"Lazy", {}, false, true, true},
            });
        return loadLibrary(library, pliQuestLibrary::kFileName);
    }

    // Belongs to the game state and is fetched anew in SetUp, so the tests must not destroy it.
    pgmGCoQuestController* log = nullptr;
    std::vector<Shown> shown;
    // One text for each QUEST_STATE event, made of name and state number: "Orcs=2" means that Orcs
    // became ACTIVE.
    std::vector<std::string> notified;
};

TEST_F(QuestLogTest, StatesByNameCreateAndRemoveQuests)
{
    ASSERT_TRUE(loadStory());
    EXPECT_EQ(log->getQuestState("Orcs"), pliLibEQuestState_INACTIVE) << "known only to the library";
    EXPECT_EQ(log->getQuestState(nullptr), pliLibEQuestState_NONE);
    // The request is accepted because the library knows the way, yet no node is made for it: the
    // parent quest has to be in the log first. A true result therefore does not mean that
    // findQuest will find something.
    EXPECT_TRUE(log->setQuestState("Hunt", pliLibEQuestState_ACTIVE));
    EXPECT_EQ(log->findQuest("Hunt"), nullptr) << "ways of quests the player has not met are not made";
    EXPECT_FALSE(log->setQuestState("Nope", pliLibEQuestState_ACTIVE));
    EXPECT_FALSE(log->setQuestState("", pliLibEQuestState_ACTIVE));
    EXPECT_FALSE(log->setQuestState(nullptr, pliLibEQuestState_ACTIVE));
    // A known name with a number outside the states is refused as well, so both the name and the
    // state are checked.
    EXPECT_FALSE(log->setQuestState("Orcs", 10));
    EXPECT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_NOT_SUCCESS)) << "taken, and nothing done";
    EXPECT_TRUE(log->getQuests().isEmpty());

    // NONE makes the quest with its ways and leaves it in NONE.
    EXPECT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_NONE));
    EXPECT_EQ(log->getQuestState("Orcs"), pliLibEQuestState_NONE);
    ASSERT_NE(log->findQuest("Peace"), nullptr);
    EXPECT_EQ(log->findQuest("Peace")->getKind(), pgmQuestElement::WAY);
    EXPECT_EQ(log->findQuest("Kill"), nullptr) << "steps come with their way";
    EXPECT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_ACTIVE));
    EXPECT_TRUE(log->setQuestState("Hunt", pliLibEQuestState_ACTIVE));
    ASSERT_NE(log->findQuest("Kill"), nullptr);
    // The links upwards run from step to way to quest. findQuestNode follows them to the top, from
    // Kill through Hunt to Orcs.
    EXPECT_EQ(log->findQuest("Kill")->getParent(), log->findQuest("Hunt"));
    EXPECT_EQ(log->findQuest("Kill")->findQuestNode(), log->findQuest("Orcs"));
    // Three values, for orcs and wolves in the SUCCESS entry and for orcs again in the FAIL entry.
    EXPECT_EQ(counters("Kill"), (std::vector<int32_t>{0, 0, 0}));
    // The NOT_ states are questions about the current state. Orcs is ACTIVE, so NOT_INACTIVE
    // holds; Kill was made together with its way but has not started, so it does not.
    EXPECT_TRUE(log->checkQuestState("Orcs", pliLibEQuestState_NOT_INACTIVE));
    EXPECT_FALSE(log->checkQuestState("Kill", pliLibEQuestState_NOT_INACTIVE));

    // The changed quest comes last, each time it changes.
    EXPECT_TRUE(log->setQuestState("Hidden", pliLibEQuestState_ACTIVE));
    EXPECT_EQ(questOrder(), (std::vector<std::string>{"Orcs", "Hidden"}));
    // Orcs stood before Hidden. Its change takes it out of its place and puts it at the end.
    EXPECT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_SUCCESS));
    EXPECT_EQ(questOrder(), (std::vector<std::string>{"Hidden", "Orcs"}));
    EXPECT_TRUE(log->setQuestState("Kill", pliLibEQuestState_ACTIVE));
    EXPECT_EQ(questOrder(), (std::vector<std::string>{"Hidden", "Orcs"})) << "a step moves no quest";

    // INACTIVE removes the quest with its ways and steps.
    EXPECT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_INACTIVE));
    EXPECT_EQ(log->getQuestState("Orcs"), pliLibEQuestState_INACTIVE);
    EXPECT_EQ(log->findQuest("Kill"), nullptr);
    EXPECT_EQ(questOrder(), (std::vector<std::string>{"Hidden"}));
}

TEST_F(QuestLogTest, WaysMakeFailAndDropTheirSteps)
{
    ASSERT_TRUE(loadStory());
    ASSERT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("Hunt", pliLibEQuestState_ACTIVE));
    // Kill has to be ACTIVE here for two reasons: an inactive step does not count, and a failing
    // way takes just its active steps along.
    ASSERT_TRUE(log->setQuestState("Kill", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("Report", pliLibEQuestState_SUCCESS));
    log->incrementCounter("orcs");
    EXPECT_EQ(counters("Kill"), (std::vector<int32_t>{1, 0, 1})) << "both conditions count orcs";

    EXPECT_TRUE(log->setQuestState("Hunt", pliLibEQuestState_FAIL));
    EXPECT_EQ(log->getQuestState("Kill"), pliLibEQuestState_FAIL);
    EXPECT_EQ(counters("Kill"), (std::vector<int32_t>{0, 0, 0})) << "a failed step forgets its counts";
    EXPECT_EQ(log->getQuestState("Report"), pliLibEQuestState_SUCCESS) << "only ACTIVE steps fail";

    // Making the way INACTIVE drops its step nodes, and making it ACTIVE again builds new ones. A
    // pointer to a step must not be kept across such a change.
    EXPECT_TRUE(log->setQuestState("Hunt", pliLibEQuestState_INACTIVE));
    EXPECT_EQ(log->findQuest("Kill"), nullptr);
    EXPECT_TRUE(log->setQuestState("Hunt", pliLibEQuestState_ACTIVE));
    EXPECT_EQ(log->getQuestState("Kill"), pliLibEQuestState_INACTIVE) << "fresh steps";
    EXPECT_EQ(counters("Kill"), (std::vector<int32_t>{0, 0, 0}));

    // A quest active by default brings every way and step along.
    notified.clear();
    // Unlike a request by name, which makes ways without starting them, this sets the whole tree
    // of Intro to ACTIVE: the quest, its way Arrive and both steps.
    log->activateDefaultQuests();
    for (const char* name : {"Intro", "Arrive", "Land", "Walk"})
        EXPECT_EQ(log->getQuestState(name), pliLibEQuestState_ACTIVE) << name;
    EXPECT_TRUE(notified.empty()) << "default quests are not announced";
}

TEST_F(QuestLogTest, RequestsWaitWhileChangesAreHeldBackUnlessInstant)
{
    ASSERT_TRUE(loadStory());
    // From here on a request is put in a waiting list instead of being carried out, unless its
    // quest is instant.
    log->setProcessChangeState(false);
    // The result is true although the state has not changed yet: it says that the request was
    // accepted. The waiting entry keeps the requested state and the library definition, since no
    // quest node exists at this point.
    EXPECT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_ACTIVE));
    EXPECT_EQ(log->getQuestState("Orcs"), pliLibEQuestState_INACTIVE);
    ASSERT_EQ(log->getPendingCount(), 1);
    EXPECT_EQ(log->getPending(0)->state, pliLibEQuestState_ACTIVE);
    EXPECT_STREQ(log->getPending(0)->definition->getName(), "Orcs");
    EXPECT_TRUE(log->setQuestState("Lazy", pliLibEQuestState_ACTIVE));
    EXPECT_EQ(log->getQuestState("Lazy"), pliLibEQuestState_ACTIVE) << "instant";
    // The instant request went past the waiting one without carrying it out or joining it in the
    // list.
    EXPECT_EQ(log->getPendingCount(), 1);
}

TEST_F(QuestLogTest, ChangesAnnounceThemselves)
{
    ASSERT_TRUE(loadStory());
    // This text has to be in place before the quest succeeds, because the quick info for a
    // rewarded quest is built from it: "Done" becomes "Done :" further down.
    host.localization().setText("#GUI_QUICK_INFO_QUESTS_SUCCESS_QUEST", u"Done");
    ASSERT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("Hunt", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("Peace", pliLibEQuestState_ACTIVE));
    EXPECT_EQ(notified, (std::vector<std::string>{"Orcs=2", "Hunt=2", "Peace=2"}));
    EXPECT_TRUE(shown.empty()) << "quests and ways show nothing when they start";

    ASSERT_TRUE(log->setQuestState("Kill", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("Report", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("Talk", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("Report", pliLibEQuestState_SUCCESS)); // without quick info on success
    ASSERT_TRUE(log->setQuestState("Talk", pliLibEQuestState_SUCCESS));
    ASSERT_TRUE(log->setQuestState("Kill", pliLibEQuestState_FAIL));
    // Six step changes give five messages, since Report's success is silent. The first step to
    // start announces the quest. Later ones announce a new step, even Talk, which is the first of
    // its own way, so the rule goes by quest and not by way.
    EXPECT_EQ(shownIds(), (std::vector<std::string>{
                              "infomessage_quests_new_quest #Kill",
                              "infomessage_quests_new_step #Report",
                              "infomessage_quests_new_step #Talk",
                              "infomessage_quests_success_step #Talk",
                              "infomessage_quests_fail_step #Kill",
                          }));
    EXPECT_EQ(shown[0].subTitle, "#Orcs");
    // The same state again changes nothing and tells nothing.
    shown.clear();
    notified.clear();
    // A request for the state a step already has still returns true, so the result cannot be used
    // to tell whether something changed.
    EXPECT_TRUE(log->setQuestState("Kill", pliLibEQuestState_FAIL));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(notified.empty());

    // The quest's success names its reward, marked by the actions that complete it.
    log->findQuest("Orcs")->rewardTag = "loot_quest_first";
    // The third argument switches off the QUEST_STATE event alone. The quick info still appears,
    // so the two kinds of announcement are independent.
    ASSERT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_SUCCESS, false));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, "infomessage_quests_success_quest");
    EXPECT_EQ(shown[0].subTitle, "#Orcs");
    EXPECT_EQ(shown[0].subTitleText, u"Done :");
    EXPECT_TRUE(notified.empty()) << "asked without notification";

    // An invisible quest or step shows nothing.
    shown.clear();
    // The quest and its step are both marked invisible in the story, and neither starting nor
    // finishing them may reach the screen.
    ASSERT_TRUE(log->setQuestState("Hidden", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("HiddenWay", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("HiddenStep", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("Hidden", pliLibEQuestState_SUCCESS));
    EXPECT_TRUE(shown.empty());
}

TEST_F(QuestLogTest, CountersMoveStepsAlongTheirTransitions)
{
    ASSERT_TRUE(loadStory());
    // The lambda returns nothing because ASSERT_TRUE can be used just in void functions. A failed
    // assertion leaves the lambda, not the test around it.
    auto start = [&]
    {
        ASSERT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_ACTIVE));
        ASSERT_TRUE(log->setQuestState("Hunt", pliLibEQuestState_ACTIVE));
        ASSERT_TRUE(log->setQuestState("Kill", pliLibEQuestState_ACTIVE));
    };
    // Counting without a step that listens does nothing, and it is not remembered: once the steps
    // exist, the orcs counters still read 0.
    log->incrementCounter("orcs");
    EXPECT_EQ(counters("Kill"), std::vector<int32_t>{-1}) << "no step yet";
    start();

    // The second name of an entry moves the second counter only.
    shown.clear();
    // Wolves is the second Counter condition of Kill, hence index 1. The quick info gives the
    // value and the goal of the counter that moved, 1 of 2, with a space in front so that it can
    // follow the step's name.
    log->incrementCounter("wolves");
    EXPECT_EQ(counters("Kill"), (std::vector<int32_t>{0, 1, 0}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, "infomessage_quests_update_counter");
    EXPECT_EQ(shown[0].locParam, "#Kill");
    EXPECT_EQ(shown[0].text, u" (1/2)");
    EXPECT_EQ(shown[0].subTitle, "#Orcs");

    // Events count up and down without showing anything.
    shown.clear();
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::GENERIC;
    event.param0 = reinterpret_cast<intptr_t>("ORC_KILLED");
    // Two kills and one revival leave 2 - 1 = 1 in the first counter. The third counter also
    // belongs to orcs but stays at 0, because its condition names no events. Counting by name
    // would have moved both.
    for (int i = 0; i < 2; ++i)
        log->onGameEvent(&event);
    event.param0 = reinterpret_cast<intptr_t>("ORC_REVIVED");
    log->onGameEvent(&event);
    EXPECT_EQ(counters("Kill"), (std::vector<int32_t>{1, 1, 0}));
    EXPECT_TRUE(shown.empty());
    // Moves both orcs counters by -5. From 1 and 0 they would reach -4 and -5, and both stop at 0;
    // the wolves counter keeps its 1.
    log->addToCounter("orcs", -5);
    EXPECT_EQ(counters("Kill"), (std::vector<int32_t>{0, 1, 0})) << "never below 0";
    log->addToCounter("orcs", 2);
    EXPECT_EQ(log->getQuestState("Kill"), pliLibEQuestState_ACTIVE) << "the orcs entry needs 3";
    // The entry is checked with the moved counter as the value every Counter
    // condition of it reads.
    log->incrementCounter("orcs");
    // The moved counter now stands at 3, which meets both goals of the entry, 3 for orcs and 2 for
    // wolves, although the wolves counter itself is still at 1. With 2, the orcs goal was not met.
    EXPECT_EQ(log->getQuestState("Kill"), pliLibEQuestState_SUCCESS);
    // Kill's SUCCESS entry carries an action that requests ACTIVE for Report. It runs as part of
    // the same call to incrementCounter.
    EXPECT_EQ(log->getQuestState("Report"), pliLibEQuestState_ACTIVE) << "the entry's actions ran";
}

TEST_F(QuestLogTest, CountingItsTransitionsAndItsMessagesAskTheHostForNothing)
{
    // Each count finds the step's entry (to the state it has, which changes
    // nothing) in the log's kept list and shows the counter through the
    // game state's kept record.
    ASSERT_TRUE(loadLibrary(
        buildQuestLibrary(m_builder, {{"Q", {{"W", {{"S", {{pliLibEQuestState_ACTIVE, {counter("n", 1)}}}}}}}}}),
        pliQuestLibrary::kFileName));
    ASSERT_TRUE(log->setQuestState("Q", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("W", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("S", pliLibEQuestState_ACTIVE));
    // The first count, from 0 to 1, stays outside the tally, which is meant for the counts that
    // follow.
    log->incrementCounter("n");
    shown.clear();
    std::map<std::string, uint64_t> sources;
    // While a map is set here, the memory records in it who asked the host for memory. It must be
    // taken off again before the map goes out of scope.
    memory().setSourceTally(&sources);
    log->incrementCounter("n");
    log->incrementCounter("n");
    memory().setSourceTally(nullptr);
    // Prints one failure for each recorded source with its number of requests, which tells a
    // maintainer where a new allocation came in. An empty map passes without a word.
    for (const auto& [where, count] : sources)
        ADD_FAILURE() << where << ": " << count;
    EXPECT_EQ(counters("S"), std::vector<int32_t>{2}) << "it stops one past its goal";
    // Two counts but one message. The first goes from 1 to 2, one past the goal of 1; the second
    // finds the counter at its stop, changes nothing and shows nothing.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].locParam, "#S");
    EXPECT_EQ(log->getQuestState("S"), pliLibEQuestState_ACTIVE);
}

TEST_F(QuestLogTest, ACounterStopsOnePastItsGoal)
{
    // A step whose only entry can never hold keeps counting to count + 1.
    ASSERT_TRUE(loadLibrary(
        buildQuestLibrary(
            m_builder, {{"Q",
                         {{"W",
                           {{"S", {{pliLibEQuestState_SUCCESS, {counter("n", 3), make<pliCommandCondition_Never>()}}}},
                            {"T", {{pliLibEQuestState_SUCCESS, {counter("n", 1)}}}}}}}}}),
        pliQuestLibrary::kFileName));
    ASSERT_TRUE(log->setQuestState("Q", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("W", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("S", pliLibEQuestState_ACTIVE));
    for (int i = 0; i < 6; ++i)
        log->incrementCounter("n");
    // The goal is 3, so the six counts go 1, 2, 3, 4 and then stay at 4. The Never condition keeps
    // the step ACTIVE, so it goes on listening after its goal is met.
    EXPECT_EQ(counters("S"), std::vector<int32_t>{4});
    EXPECT_EQ(counters("T"), std::vector<int32_t>{0}) << "an INACTIVE step does not count";

    // The per-frame re-check examines an ACTIVE step once per change of the
    // log: a counter set behind the log's back is only seen after a change.
    ASSERT_TRUE(log->setQuestState("T", pliLibEQuestState_ACTIVE));
    // This look finds T at 0 of 1 and leaves it ACTIVE. It also uses up the change made by the
    // request above, which is what the next look depends on.
    log->recheckStepTransitions();
    EXPECT_EQ(log->getQuestState("T"), pliLibEQuestState_ACTIVE);
    // Writes straight into the step's counter, so the log gets no sign of a change. The cast needs
    // T to be a step, which the library above makes sure of.
    static_cast<pgmQuestStep*>(log->findQuest("T"))->getCounters()[0] = 1;
    log->recheckStepTransitions();
    EXPECT_EQ(log->getQuestState("T"), pliLibEQuestState_ACTIVE) << "nothing changed since the last look";
    ASSERT_TRUE(log->setQuestState("W", pliLibEQuestState_ACTIVE)); // a request counts as a change
    log->recheckStepTransitions();
    // W already was ACTIVE, yet the request made the log look again. T now reads 1 of 1 and its
    // SUCCESS entry fires.
    EXPECT_EQ(log->getQuestState("T"), pliLibEQuestState_SUCCESS);
}

TEST_F(QuestLogTest, ACounterWhoseGoalLiesPastWhatItHoldsStopsAtItsTop)
{
    // A library may set a goal of up to 2^32 - 1: every way of counting up
    // ends at INT32_MAX, and counting down still works from there.
    ASSERT_TRUE(loadLibrary(
        buildQuestLibrary(
            m_builder,
            {{"Q", {{"W", {{"S", {{pliLibEQuestState_SUCCESS, {counter("n", UINT32_MAX, "up", "down")}}}}}}}}}),
        pliQuestLibrary::kFileName));
    for (const char* name : {"Q", "W", "S"})
        ASSERT_TRUE(log->setQuestState(name, pliLibEQuestState_ACTIVE));
    // Goes from 0 to the largest int32_t in one step. The goal is above that value, so the usual
    // stop at goal + 1 cannot be what holds the counter here.
    log->addToCounter("n", INT32_MAX);
    // INT32_MAX + 5 does not fit in an int32_t. The sum must be limited rather than wrap round to
    // a negative number.
    log->addToCounter("n", 5);
    EXPECT_EQ(counters("S"), std::vector<int32_t>{INT32_MAX});
    log->incrementCounter("n");
    EXPECT_EQ(counters("S"), std::vector<int32_t>{INT32_MAX});
    // The third way of counting up. Events have a call of their own, so the limit is checked there
    // too, as it is for adding an amount and for counting by one.
    log->applyEventToCounters("up");
    EXPECT_EQ(counters("S"), std::vector<int32_t>{INT32_MAX});
    log->applyEventToCounters("down");
    EXPECT_EQ(counters("S"), std::vector<int32_t>{INT32_MAX - 1});
    // The counter holds 2147483646, and adding -2147483648 gives -2, which is below the floor and
    // becomes 0.
    log->addToCounter("n", INT32_MIN);
    EXPECT_EQ(counters("S"), std::vector<int32_t>{0});
}

TEST_F(QuestLogTest, AStepThatEndsItsOwnQuestLeavesTheWalkWhole)
{
    // Its transition's actions remove the quest being walked, then reward it.
    auto* reward = make<pliComAction_GiveReward>();
    // The reward stands between the change that completes R and the one that removes Q. It goes to
    // the quest completed by the same list of actions, not to the quest the step belongs to.
    reward->lootTag.assign("gold");
    ASSERT_TRUE(loadLibrary(
        buildQuestLibrary(
            m_builder,
            {{"Q",
              {{"W",
                {{"S",
                  {{pliLibEQuestState_SUCCESS,
                    {counter("n", 1)},
                    {change("R", pliLibEQuestState_SUCCESS), reward, change("Q", pliLibEQuestState_INACTIVE)}}}},
                 {"S2", {{pliLibEQuestState_SUCCESS, {counter("n", 1)}}}}}}}},
             {"R", {}}}),
        pliQuestLibrary::kFileName));
    // Parents come before their children, because a way has no node before its quest is in the log
    // and a step has none before its way is active.
    for (const char* name : {"Q", "W", "S", "S2", "R"})
        ASSERT_TRUE(log->setQuestState(name, pliLibEQuestState_ACTIVE)) << name;
    // S and S2 both count "n". S reaches its goal first, and its actions drop Q with W, S and S2
    // while the log is still going through the steps. The walk must not touch the removed nodes
    // afterwards.
    log->incrementCounter("n");
    EXPECT_EQ(log->getQuestState("Q"), pliLibEQuestState_INACTIVE);
    EXPECT_EQ(log->findQuest("S2"), nullptr);
    EXPECT_EQ(log->getQuestState("R"), pliLibEQuestState_SUCCESS);
    EXPECT_EQ(log->findQuest("R")->rewardTag, "gold") << "the quest the list completes gets the reward";
    auto* increment = make<pliComAction_IncrementCounter>();
    increment->name.assign("n");
    // The command finds the log through the world of its context. No step counts "n" any more, and
    // the result is still true; it is false for a world without a game state.
    EXPECT_TRUE(pliComAction_IncrementCounter::execute(increment, pliCommandContext(world, nullptr, nullptr)));
    EXPECT_FALSE(pliComAction_IncrementCounter::execute(increment, pliCommandContext(emptyWorld, nullptr, nullptr)));
}

// Reads a property the way the editor does, by name through the class definition and its getter
// callback. Value has to match the type of the property, since the callback is cast to it. When
// the property is missing or the getter fails, the check fails and the result is whatever value
// holds, at first an empty Value.
template <typename Value> Value getProperty(pgmGCoQuestController* log, const char* name)
{
    Value value{};
    gcoGameObject* object = log;
    gcoPropertyDescriptor* property =
        gcoGameObjectDefinition::findProperty(&pgmGCoQuestController::s_classDefinition, name);
    // The && keeps a missing property from being followed. EXPECT is used because ASSERT cannot
    // leave a function that returns a value.
    EXPECT_TRUE(property &&
                gcoPropertyEnumInfo::callbackAs<gcoPropertyGetter<Value>>(property->value.getter)(&value, &object, 0))
        << name;
    return value;
}
template <typename Value> void setProperty(pgmGCoQuestController* log, const char* name, Value value)
{
    gcoGameObject* object = log;
    gcoPropertyDescriptor* property =
        gcoGameObjectDefinition::findProperty(&pgmGCoQuestController::s_classDefinition, name);
    // This function returns void, so ASSERT can stop here, before a missing property or a missing
    // setter is used.
    ASSERT_TRUE(property && property->value.setter) << name;
    EXPECT_TRUE(gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<Value>>(property->value.setter)(&object, &value, 0));
}

TEST_F(QuestLogTest, TheEditorReadsAndDrivesTheLog)
{
    ASSERT_TRUE(loadStory());
    // QuestName selects the node that the other QUESTS and STEP properties read and change. It has
    // to be set first, and again whenever another node is meant.
    setProperty<const char*>(log, "QUESTS\\QuestName", "Orcs");
    EXPECT_EQ(getProperty<int32_t>(log, "QUESTS\\QuestState"), pliLibEQuestState_INACTIVE);
    setProperty<int32_t>(log, "QUESTS\\QuestState", pliLibEQuestState_ACTIVE);
    EXPECT_EQ(log->getQuestState("Orcs"), pliLibEQuestState_ACTIVE);
    EXPECT_EQ(getProperty<int32_t>(log, "QUESTS\\ActiveQuests"), 1);
    EXPECT_EQ(getProperty<int32_t>(log, "STEP\\Counter"), -1) << "not a step";
    ASSERT_TRUE(log->setQuestState("Hunt", pliLibEQuestState_ACTIVE));
    // Moves the selection to a step. This works because Hunt's activation just made the node for
    // Kill.
    setProperty<const char*>(log, "QUESTS\\QuestName", "Kill");
    EXPECT_STREQ(getProperty<const char*>(log, "STEP\\StepName"), "Kill");
    // Sets the first counter of the selected step and no other. Counting "orcs" by name would also
    // have moved the third.
    setProperty<int32_t>(log, "STEP\\Counter", 2);
    EXPECT_EQ(counters("Kill"), (std::vector<int32_t>{2, 0, 0}));
    setProperty<bool>(log, "CONTROLLER\\ProcessChangeState", false);
    // The selection is still Kill, and changes are held back since the line above, so the request
    // joins the waiting list and WaitingProcess reads 1.
    setProperty<int32_t>(log, "QUESTS\\QuestState", pliLibEQuestState_SUCCESS);
    EXPECT_EQ(getProperty<int32_t>(log, "QUESTS\\WaitingProcess"), 1);
    // The launched event reaches the log like any GENERIC event.
    setProperty<const char*>(log, "EVENT\\EventTag", "ORC_KILLED");
    host.clearPostedEvents();
    // LaunchEvent works like a button: writing true posts the event with the tag set before, and
    // reading it afterwards gives false again.
    setProperty<bool>(log, "EVENT\\LaunchEvent", true);
    ASSERT_EQ(host.postedEvents().size(), 1u);
    EXPECT_EQ(host.postedEvents()[0].code, gcoGameplayEventCode::GENERIC);
    EXPECT_FALSE(getProperty<bool>(log, "EVENT\\LaunchEvent"));
}

TEST_F(QuestLogTest, AnInformationMessageCommandPostsItsMessage)
{
    // Takes the message library from the JSON sources and compiles it into an image, so the test
    // depends on the message id "tutorial_craft" staying in that file.
    std::ifstream in(std::string(ZENDEL_DATA_SOURCES) + "/library_infomessage.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    ASSERT_TRUE(source.compile(text.str(), "library_infomessage.json", file)) << source.error();
    ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
    auto* command = make<pliComAction_LaunchInfoMessage>();
    const pliCommandContext here(world, nullptr, nullptr);
    for (const char* id : {"", "no_such_message"})
    {
        command->id.assign(id);
        EXPECT_FALSE(pliComAction_LaunchInfoMessage::execute(command, here)) << id;
    }
    command->id.assign("tutorial_craft");
    EXPECT_TRUE(pliComAction_LaunchInfoMessage::execute(command, here));
    // One message after three commands: the two that returned false posted nothing.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, "tutorial_craft");
    EXPECT_EQ(shown[0].locParam, "");
}

TEST_F(QuestLogTest, ScriptQuestsAndTheCounterOverlay)
{
    ASSERT_TRUE(
        loadLibrary(buildQuestLibrary(m_builder, {{"QUESTS_SCRIPTS", {{"QUESTS_SCRIPTS_W", {}}}},
                                                  {"Achievements",
                                                   {{"AchievementWay",
                                                     {{"Q_ACHIEVEMENT_COMPLETIONIST",
                                                       {{pliLibEQuestState_SUCCESS, {counter("quests", 50)}}}}}}}}}),
                    pliQuestLibrary::kFileName));
    // Makes the script quest and its way ACTIVE together, while a plain request for a quest leaves
    // its ways inactive.
    log->setScriptQuestsActive(true);
    EXPECT_TRUE(log->isScriptQuestsActive());
    EXPECT_EQ(log->getQuestState("QUESTS_SCRIPTS_W"), pliLibEQuestState_ACTIVE);
    log->setScriptQuestsActive(false);
    EXPECT_FALSE(log->isScriptQuestsActive());
    EXPECT_EQ(log->findQuest("QUESTS_SCRIPTS_W"), nullptr) << "the quest left the log with its way";

    log->debugDrawCounters();
    // With no achievement quest in the log yet, the overlay draws its title and nothing else.
    ASSERT_EQ(host.debugDraw().screenTexts().size(), 1u);
    EXPECT_EQ(host.debugDraw().screenTexts()[0].text, "DEBUG DRAW Achievements counters");
    for (const char* name : {"Achievements", "AchievementWay", "Q_ACHIEVEMENT_COMPLETIONIST"})
        ASSERT_TRUE(log->setQuestState(name, pliLibEQuestState_ACTIVE));
    log->incrementCounter("quests");
    log->debugDrawCounters();
    // The drawn texts pile up from call to call: the first call left one, and this one adds a
    // title and one counter line, which makes three. Index 2 is therefore the counter line.
    ASSERT_EQ(host.debugDraw().screenTexts().size(), 3u);
    EXPECT_EQ(host.debugDraw().screenTexts()[2].text, "Completionist : 1");
    EXPECT_EQ(host.debugDraw().screenTexts()[2].y, 40.0f);
}

TEST_F(QuestLogTest, StepsWhoseActionsSetEachOtherEnd)
{
    // A's and B's state actions set each other: without a guard each change
    // runs the other's actions again, without end.
    auto* library = buildQuestLibrary(
        m_builder, {{"Loop",
                     {{"LoopWay",
                       {{"A",
                         {{pliLibEQuestState_SUCCESS, {}, {change("B", pliLibEQuestState_SUCCESS)}},
                          {pliLibEQuestState_ACTIVE, {}, {change("B", pliLibEQuestState_ACTIVE)}}}},
                        {"B",
                         {{pliLibEQuestState_SUCCESS, {}, {change("A", pliLibEQuestState_ACTIVE)}},
                          {pliLibEQuestState_ACTIVE, {}, {change("A", pliLibEQuestState_SUCCESS)}}}}}}}}});
    ASSERT_TRUE(loadLibrary(library, pliQuestLibrary::kFileName));
    for (const char* name : {"Loop", "LoopWay"})
        ASSERT_TRUE(log->setQuestState(name, pliLibEQuestState_ACTIVE));
    // A's success makes B succeed, whose actions set A back to ACTIVE: A
    // takes the state, but its actions are still running and do not start again.
    ASSERT_TRUE(log->setQuestState("A", pliLibEQuestState_SUCCESS));
    // A's success runs the action that makes B succeed, and B's success asks for A to be ACTIVE.
    // If A's actions ran again at that point, B would become ACTIVE as well, so B staying at
    // SUCCESS shows that they did not.
    EXPECT_EQ(log->getQuestState("A"), pliLibEQuestState_ACTIVE);
    EXPECT_EQ(log->getQuestState("B"), pliLibEQuestState_SUCCESS);
    // Once done, a step runs its actions again.
    ASSERT_TRUE(log->setQuestState("B", pliLibEQuestState_ACTIVE));
    // The same the other way round: B's start makes A succeed, and A's success sets B to SUCCESS.
    // B was asked for ACTIVE and ends in SUCCESS, so the state after a request can differ from the
    // one requested.
    EXPECT_EQ(log->getQuestState("A"), pliLibEQuestState_SUCCESS);
    EXPECT_EQ(log->getQuestState("B"), pliLibEQuestState_SUCCESS);
}

// --- saved games ---------------------------------------------------------------------

class QuestSaveTest : public QuestLogTest
{
protected:
    // Leaves a log with something of each kind to save: an active quest with a moved step and an
    // untouched way, and a failed one. The counters stop at 2 and 1, short of Kill's goals, so no
    // transition changes the tree. Hidden is changed last and so comes last in the log.
    void play()
    {
        ASSERT_TRUE(loadStory());
        for (const char* name : {"Orcs", "Hunt", "Kill", "Hidden"})
            ASSERT_TRUE(log->setQuestState(name, pliLibEQuestState_ACTIVE));
        ASSERT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_ACTIVE));
        log->incrementCounter("orcs");
        log->incrementCounter("wolves");
        log->incrementCounter("orcs");
        ASSERT_TRUE(log->setQuestState("Hidden", pliLibEQuestState_FAIL));
    }
    // A fresh log that reads the archive.
    pgmGCoQuestController* reload(ZendelHost::Archive& archive)
    {
        // The new log has no owner; the fixture keeps it and frees it in TearDown. A test that
        // reloads more than once must destroy the earlier one first, because this line overwrites
        // the pointer.
        fresh = static_cast<pgmGCoQuestController*>(pgmGCoQuestController::createWithArg(0));
        // Turns the archive from writing to reading. serializeState serves both directions, so
        // without this call it would add to the archive instead of reading it.
        archive.startReading();
        EXPECT_TRUE(fresh->serializeState(archive));
        return fresh;
    }
    void TearDown() override
    {
        // A test may not have made a second log, or may have freed it already, and the pointer is
        // null in both cases.
        if (fresh)
            fresh->destroy(gcoGameObject::kDestroyFree);
        QuestLogTest::TearDown();
    }
    // The tree as text: quests, ways and steps with their states and counters.
    static std::string describe(const pgmGCoQuestController& from)
    {
        // A node is written as name:state, with a quest's ways in braces and a way's steps in
        // brackets. Counters follow a step's state after commas, so "Kill:2,2,1,2" is a step in
        // state 2 with the counters 2, 1 and 2. The spaces at the ends belong to the expected
        // texts.
        std::string text;
        for (const pgmQuest* quest : from.getQuests())
        {
            text += std::string(quest->getName()) + ":" + std::to_string(quest->getState()) + "{";
            for (const pgmQuestWay* way : quest->getWays())
            {
                text += std::string(way->getName()) + ":" + std::to_string(way->getState()) + "[";
                for (const pgmQuestStep* step : way->getSteps())
                {
                    text += std::string(step->getName()) + ":" + std::to_string(step->getState());
                    for (int32_t value : step->getCounters())
                        text += "," + std::to_string(value);
                    text += " ";
                }
                text += "]";
            }
            text += "} ";
        }
        return text;
    }

    pgmGCoQuestController* fresh = nullptr;
};

TEST_F(QuestSaveTest, ALoadedLogIsTheSavedOne)
{
    play();
    ZendelHost::Archive archive;
    ASSERT_TRUE(log->serializeState(archive));
    // Pins the version numbers that new saves carry. Changing the saved form means raising them
    // and keeping the reader for the older numbers.
    EXPECT_EQ(archive.findValue("QuestControllerClassVersion")->integer, 3);
    EXPECT_EQ(archive.findValue("QuestStepClassVersion")->integer, 2);
    pgmGCoQuestController* loaded = reload(archive);
    EXPECT_EQ(describe(*loaded), describe(*log));
    // Comparing the two logs would also pass if both were empty, so the tree is written out once
    // as well.
    EXPECT_EQ(describe(*loaded), "Orcs:2{Hunt:2[Kill:2,2,1,2 Report:1 ]Peace:1[]} Hidden:4{HiddenWay:1[]} ");
    ASSERT_NE(loaded->findQuest("Kill"), nullptr);
    // The archive holds names and values but no pointers. Loading has to restore the parent links
    // and the map that findQuest uses.
    EXPECT_EQ(loaded->findQuest("Kill")->findQuestNode(), loaded->findQuest("Orcs"));
    EXPECT_TRUE(archive.missingKeys().empty());

    // A copy is the same tree, with its own nodes.
    pgmGCoQuestController* copy = static_cast<pgmGCoQuestController*>(pgmGCoQuestController::createWithArg(0));
    ASSERT_TRUE(log->copyInto(copy));
    EXPECT_EQ(describe(*copy), describe(*log));
    // Different addresses show that the nodes were not shared, so destroying the copy leaves the
    // log untouched.
    EXPECT_NE(copy->findQuest("Kill"), log->findQuest("Kill"));
    EXPECT_EQ(copy->findQuest("Kill")->getParent(), copy->findQuest("Hunt"));
    // The fixture knows nothing of this copy, so the test frees it itself.
    copy->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(QuestSaveTest, NodesMadeAheadServePlayAndComeBackWhenDropped)
{
    ASSERT_TRUE(loadStory());
    // The game state's log makes its nodes ahead; a log without owner does
    // not, and asks the host for each node: both must save the same bytes.
    ASSERT_TRUE(log->makePlayRoom());
    // Stored in the fixture's field, so that TearDown frees it even if an assertion ends the test
    // early.
    fresh = static_cast<pgmGCoQuestController*>(pgmGCoQuestController::createWithArg(0));
    log->activateDefaultQuests();
    fresh->activateDefaultQuests();
    EXPECT_EQ(fresh->getSpareBlockCount(), 0u);
    // Intro came with its way and steps; ahead: Orcs, Hidden and Lazy, each
    // with its ways and their steps.
    const uint32_t ahead = log->getSpareBlockCount();
    // Six blocks for Orcs (the quest, Hunt, Kill, Report, Peace, Talk), three for Hidden with its
    // way and step, and one for Lazy, which has no ways. Intro's four nodes are already in use and
    // not counted.
    EXPECT_EQ(ahead, 6u + 3u + 1u);
    // Plays the same requests on either log. They start quests, drop one, and drop a way and make
    // it again, so blocks are taken, given back and taken once more within one round.
    auto untilDropped = [&](pgmGCoQuestController& target)
    {
        std::map<std::string, uint64_t> sources;
        // Just the game state's log is tallied. The log without owner has to ask the host for its
        // nodes, so its requests are no failure.
        memory().setSourceTally(&target == log ? &sources : nullptr);
        for (const char* name : {"Orcs", "Hunt", "Kill", "Hidden"})
            target.setQuestState(name, pliLibEQuestState_ACTIVE);
        target.setQuestState("Hidden", pliLibEQuestState_INACTIVE);
        target.setQuestState("Hunt", pliLibEQuestState_INACTIVE);
        target.setQuestState("Hunt", pliLibEQuestState_ACTIVE);
        target.setQuestState("Report", pliLibEQuestState_SUCCESS);
        memory().setSourceTally(nullptr);
        for (const auto& [where, count] : sources)
            ADD_FAILURE() << where << ": " << count;
    };
    untilDropped(*log);
    untilDropped(*fresh);
    // Hunt was dropped and made again, so Kill is back at INACTIVE with zeros although it had been
    // started. Report shows 3 because it succeeded after that. Hidden is gone.
    const std::string played = "Intro:2{Arrive:2[Land:2 Walk:2 ]} Orcs:2{Hunt:2[Kill:1,0,0,0 Report:3 ]Peace:1[]} ";
    EXPECT_EQ(describe(*log), played);
    EXPECT_EQ(describe(*fresh), played);
    ZendelHost::Archive kept;
    ZendelHost::Archive made;
    ASSERT_TRUE(log->serializeState(kept));
    ASSERT_TRUE(fresh->serializeState(made));
    // Equal bytes mean that a reused block leaves no trace of its former node in the save.
    EXPECT_EQ(kept.toBytes(), made.toBytes());

    // Hidden and Hunt's first steps gave their blocks back when dropped, and
    // Orcs gives back all five of its.
    EXPECT_EQ(log->getSpareBlockCount(), ahead - 5u);
    // The five nodes Orcs still holds are the quest, Hunt, Kill, Report and Peace. Talk was not
    // made, because Peace did not start. Removing the quest brings the count back to the ten from
    // the start.
    ASSERT_TRUE(log->setQuestState("Orcs", pliLibEQuestState_INACTIVE));
    EXPECT_EQ(log->getSpareBlockCount(), ahead);
    // Played again from the blocks it gave back, the log is as it was.
    untilDropped(*log);
    // The second round runs wholly on returned blocks, so old states or counters left in them
    // would show up here.
    EXPECT_EQ(describe(*log), played);
}

// Writes a saved log by hand, in the forms older versions of the game wrote.
struct OldSave
{
    // A reference, so the archive has to outlive the writer.
    ZendelHost::Archive& archive;
    void version(const char* section, int32_t value)
    {
        // Each section begins with its version under its own name plus ClassVersion, so
        // "QuestStep" becomes QuestStepClassVersion.
        char key[256];
        std::snprintf(key, sizeof(key), "%sClassVersion", section);
        archive.serializeInt(key, value);
    }
    // Signed and unsigned numbers have separate calls in the archive: states and counter values go
    // through this one, sizes and ids through the next.
    void number(const char* key, int32_t value) { archive.serializeInt(key, value); }
    void count(const char* key, uint32_t value) { archive.serializeUInt(key, value); }
    void text(const char* key, const char* value)
    {
        CommonCore::zdString copy(value);
        archive.serializeString(key, copy);
    }
    // A step of that section version, its counters under the given key.
    void step(int32_t state, const char* key, std::vector<int32_t> values, int32_t stepVersion = 1)
    {
        // The keys are the same for one step after another, so it is the order of the calls that
        // ties a value to its step. Version, state and number of counters come first, then each
        // counter with a version of its own.
        version("QuestStep", stepVersion);
        number("stepState", state);
        count(key, uint32_t(values.size()));
        for (int32_t value : values)
        {
            version("pgmQuestCounter", 1);
            number("count", value);
        }
    }
};

TEST_F(QuestSaveTest, OlderSavesAreMigrated)
{
    ASSERT_TRUE(loadStory());
    struct Case
    {
        uint32_t format;
        const char* key;
        const char* expected;
    };
    // Version 2 of the log and its quests, ways of version 1 (no step names,
    // matched by position), steps of version 1 whose counters went by the
    // archive's format: "conditions" up to 1029, "counters" after.
    const Case cases[] = {
        {1029, "conditions", "Orcs:2{Hunt:2[Kill:2,2,0,1 Report:3 ]Peace:2[Talk:1 ]} "},
        {1030, "counters", "Orcs:2{Hunt:2[Kill:2,2,0,1 Report:3 ]Peace:2[Talk:1 ]} "},
        {1029, "counters", "Orcs:2{Hunt:2[Kill:1,0,0,0 Report:1 ]Peace:2[Talk:1 ]} "},
    };
    // In the expected texts Kill takes over state 2 and the counters 2, 0, 1. The third case
    // stores the counters under a key that format 1029 does not use: they are not found, and both
    // steps of Hunt fall back to INACTIVE with zeros.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        ZendelHost::Archive archive(c.format);
        OldSave save{archive};
        save.version("QuestController", 2);
        // The version 2 form has this number, and an unlockId in each quest. The version 3 saves
        // below go without both.
        save.count("unlockedQuests", 7);
        save.count("quests", 2);
        save.version("Quest", 2);
        save.number("questState", pliLibEQuestState_ACTIVE);
        save.count("unlockId", 3);
        // Quests and ways are tied to the library by name, whatever the version of the save.
        save.text("libraryLink", "Orcs");
        save.count("ways", 2);
        save.version("QuestWay", 1);
        save.number("wayState", pliLibEQuestState_ACTIVE);
        save.text("libraryLink", "Hunt");
        save.count("steps", 2);
        save.step(pliLibEQuestState_ACTIVE, c.key, {2, 0, 1});
        save.step(pliLibEQuestState_SUCCESS, c.key, {4}); // counted what it no longer counts
        // Peace had two steps then: they no longer match by position.
        save.version("QuestWay", 1);
        save.number("wayState", pliLibEQuestState_ACTIVE);
        save.text("libraryLink", "Peace");
        save.count("steps", 2);
        save.step(pliLibEQuestState_SUCCESS, c.key, {});
        // Peace now has the single step Talk. With two saved steps and one defined, neither
        // SUCCESS is taken over and Talk starts INACTIVE.
        save.step(pliLibEQuestState_SUCCESS, c.key, {});
        // A quest the library lost since.
        save.version("Quest", 2);
        save.number("questState", pliLibEQuestState_ACTIVE);
        save.count("unlockId", 4);
        save.text("libraryLink", "Gone");
        save.count("ways", 0);
        save.version("GameLevelObject", 1);
        EXPECT_EQ(describe(*reload(archive)), c.expected);
        // Done in each pass, because reload overwrites the pointer. Setting it to null afterwards
        // keeps TearDown from freeing the log a second time.
        fresh->destroy(gcoGameObject::kDestroyFree);
        fresh = nullptr;
    }
}

TEST_F(QuestSaveTest, NamedStepsFindTheirPlaceAndNewDefinitionsStartInactive)
{
    ASSERT_TRUE(loadStory());
    ZendelHost::Archive archive;
    OldSave save{archive};
    save.version("QuestController", 3);
    save.count("quests", 1);
    save.version("Quest", 3);
    save.number("questState", pliLibEQuestState_ACTIVE);
    save.text("libraryLink", "Orcs");
    save.count("ways", 2);
    save.version("QuestWay", 2);
    save.number("wayState", pliLibEQuestState_ACTIVE);
    save.text("libraryLink", "Hunt");
    // More steps than Hunt has now. The steps of this version carry names, so a different number
    // does not stop the others from finding their place.
    save.count("steps", 3);
    save.text("stepName", "Report"); // out of order: matched by name
    save.step(pliLibEQuestState_FAIL, "counters", {}, 2);
    save.text("stepName", "Kill"); // a counter fewer than the step has now: dropped
    // Kill has three counters now and two were saved. The step loses its saved ACTIVE state along
    // with them and reads 1,0,0,0 below.
    save.step(pliLibEQuestState_ACTIVE, "counters", {1, 1}, 2);
    save.text("stepName", "Chase"); // a step the way lost
    save.step(pliLibEQuestState_ACTIVE, "counters", {}, 2);
    save.version("QuestWay", 2); // a way the quest lost, with its steps
    save.number("wayState", pliLibEQuestState_ACTIVE);
    save.text("libraryLink", "Sneak");
    save.count("steps", 1);
    save.text("stepName", "Hide");
    // The step of a lost way still has to be read through to its last counter, or whatever follows
    // in the archive would be read from the wrong place.
    save.step(pliLibEQuestState_ACTIVE, "counters", {5}, 2);
    save.version("GameLevelObject", 1);
    // Report takes its FAIL (4) although it was saved first, and the log shows the steps in
    // library order. Chase and Sneak are gone. Peace was not in the save and comes in as INACTIVE
    // without steps.
    EXPECT_EQ(describe(*reload(archive)), "Orcs:2{Hunt:2[Kill:1,0,0,0 Report:4 ]Peace:1[]} ");
    EXPECT_NE(fresh->findQuest("Peace"), nullptr) << "the way the library gained is in the map";
}

TEST_F(QuestSaveTest, ASaveShorterThanItsCountsIsRefusedWhole)
{
    ASSERT_TRUE(loadStory());
    ZendelHost::Archive archive;
    OldSave save{archive};
    save.version("QuestController", 3);
    // Four thousand million still fits in a uint32_t, so the number itself is valid, while the
    // archive holds a single quest. The reader must not reserve room or loop by this number alone.
    save.count("quests", 4000000000u);
    save.version("Quest", 3);
    save.number("questState", pliLibEQuestState_ACTIVE);
    save.text("libraryLink", "Orcs");
    save.count("ways", 4000000000u);
    save.version("QuestWay", 2);
    save.number("wayState", pliLibEQuestState_ACTIVE);
    save.text("libraryLink", "Hunt");
    save.count("steps", 4000000000u);
    save.text("stepName", "Kill");
    save.version("QuestStep", 2);
    save.number("stepState", pliLibEQuestState_ACTIVE);
    // The archive ends here, in the middle of a step, with counters announced and none written. By
    // then a quest, a way and a step have been started and have to be given up.
    save.count("counters", 4000000000u);
    // Nothing of it is kept: the log stays as it was, and its map empty.
    fresh = static_cast<pgmGCoQuestController*>(pgmGCoQuestController::createWithArg(0));
    // The steps of reload are done by hand, because that helper expects the loading to succeed.
    archive.startReading();
    EXPECT_FALSE(fresh->serializeState(archive));
    EXPECT_EQ(describe(*fresh), "");
    // The tree and the lookup map are checked separately: a name left in the map would point to a
    // node that no longer exists.
    EXPECT_EQ(fresh->findQuest("Kill"), nullptr);
}

// --- the sample game's quest line ---------------------------------------------------

TEST_F(QuestLogTest, TheSampleQuestLineFollowsTheLevelsEvents)
{
    std::ifstream in(std::string(ZENDEL_DATA_SOURCES) + "/library_quests.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    ASSERT_TRUE(source.compile(text.str(), "library_quests.json", file)) << source.error();
    ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
    // Sends the same GENERIC event several times straight to the log, without going through the
    // host. The tag's pointer has to stay valid during the call.
    auto tell = [&](const char* tag, int times = 1)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::GENERIC;
        event.param0 = reinterpret_cast<intptr_t>(tag);
        for (int i = 0; i < times; ++i)
            log->onGameEvent(&event);
    };
    // Puts the state numbers side by side, one digit for each name: "2221" reads as three times
    // ACTIVE, then INACTIVE.
    auto states = [&](std::initializer_list<const char*> names)
    {
        std::string out;
        for (const char* name : names)
            out += std::to_string(log->getQuestState(name));
        return out;
    };

    log->activateDefaultQuests();
    EXPECT_EQ(states({"Q_Intro", "Q_Intro_TalkMira", "Q_Intro_ReachGate", "Q_Orcs"}), "2221");
    tell("ORC_KILLED", 3);
    EXPECT_EQ(log->getQuestState("Q_Orcs"), pliLibEQuestState_INACTIVE) << "no orc quest before Mira";
    tell("MIRA_MET");
    // Meeting Mira completes the talk step and starts the orc quest with both of its ways. Kill is
    // still ACTIVE, so the three kills from before were not credited.
    EXPECT_EQ(states({"Q_Intro_TalkMira", "Q_Orcs", "Q_Orcs_Hunt", "Q_Orcs_Kill", "Q_Orcs_Peace", "Q_Orcs_Talk"}),
              "322222");
    tell("ORC_KILLED", 2);
    tell("ORC_REVIVED");
    tell("ORC_KILLED", 2);
    // The kills come to 2 - 1 + 2 = 3, which completes Kill. That starts Report and fails the
    // peaceful way together with its step Talk.
    EXPECT_EQ(states({"Q_Orcs_Kill", "Q_Orcs_Report", "Q_Orcs_Peace", "Q_Orcs_Talk"}), "3244");
    tell("GATE_REACHED");
    // One event finishes the last open step, and the success goes up through the way to the quest.
    EXPECT_EQ(states({"Q_Intro_ReachGate", "Q_Intro_W1", "Q_Intro"}), "333");
    // Cleared so that the last message below belongs to the looting and not to an earlier part of
    // the story.
    shown.clear();
    tell("TUSK_LOOTED", 3);
    EXPECT_EQ(states({"Q_Orcs_Report", "Q_Orcs_Hunt", "Q_Orcs"}), "333");
    ASSERT_FALSE(shown.empty());
    // The quest's own success is announced after the messages of its steps, so it is the last one
    // in the list.
    EXPECT_EQ(shown.back().id, "infomessage_quests_success_quest");
    EXPECT_EQ(log->findQuest("Q_Orcs")->rewardTag, "loot_quest_first");

    // The line is saved and comes back whole.
    ZendelHost::Archive archive;
    ASSERT_TRUE(log->serializeState(archive));
    // This log is held by the test alone and not by the fixture, so it is destroyed at the end.
    pgmGCoQuestController* loaded = static_cast<pgmGCoQuestController*>(pgmGCoQuestController::createWithArg(0));
    archive.startReading();
    ASSERT_TRUE(loaded->serializeState(archive));
    // The names cover both quests and steps that ended in SUCCESS as well as FAIL, so a state lost
    // or mixed up in saving would show.
    for (const char* name : {"Q_Intro", "Q_Intro_ReachGate", "Q_Orcs", "Q_Orcs_Kill", "Q_Orcs_Talk", "Q_Orcs_Report"})
        EXPECT_EQ(loaded->getQuestState(name), log->getQuestState(name)) << name;
    loaded->destroy(gcoGameObject::kDestroyFree);
}
} // namespace
