// The action set: built from the stances of a character or of a controller
// definition over a loaded action library, entries of stance ALL first;
// searches by stance and type with conditions and fallback types; weighted
// random picks through the module's random source.
#include "support/LibraryTest.h"
#include "support/RandomDraws.h"

#include "Common/CommonCore/zdRandom.h"
#include "Play/PlayGame/Actions/pgmActionSet.h"
#include "Play/PlayGame/Actions/pgmActionSetIterator.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Actions/pliGCoActionController.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

#include <optional>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
constexpr int32_t ALL = pliLibEActionStance_ALL;
constexpr int32_t NORMAL = pliLibEActionStance_NORMAL;
constexpr int32_t OFFENSIVE = pliLibEActionStance_OFFENSIVE;

// Shorthand for one action of a stance. The name must match an id given to loadActions for the
// entry to resolve; the type is a plain int32_t, so a test can also use a bare number such as 2.
struct ActionEntry
{
    const char* name;
    int32_t type;
    int32_t condition = 0; // 0 none, 1 one that holds, 2 one that fails
};
// One stance with its actions. A stance may appear more than once in a list, as NORMAL does in the
// build test, and its records then stay separate until the set is built.
struct StanceEntry
{
    int32_t stance;
    std::vector<ActionEntry> actions;
};

// Fixture that turns short tables into library data through m_builder and builds the set from
// them. loadActions has to run before a build, because the build looks up action names in the
// loaded library.
class ActionSetTest : public ZendelTest::LibraryTest
{
protected:
    // Loads an action library of these ids with their random weights.
    void loadActions(std::vector<std::pair<const char*, uint32_t>> ids)
    {
        auto* actions = m_builder.createArray<pliActionInfo>(uint32_t(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i)
        {
            actions[i].id_action.setName(m_builder.text(ids[i].first));
            // This weight decides the share of an action in pickRandomAction; findAction ignores
            // it.
            actions[i].behaviourRandomWeight = ids[i].second;
        }
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, uint32_t(ids.size()));
        // ASSERT_TRUE leaves with a bare return, so this helper must stay void, and a failure here
        // ends only the helper and not the calling test.
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(load(library, "library_play_action.zli"));
    }

    // Builds a condition set with a single member. The member is a Never condition, which fails by
    // itself; isFalse inverts it, so condition(true) gives a set that holds and condition(false)
    // one that fails.
    pliCommandCondition_Set* condition(bool holds)
    {
        auto* set = m_builder.create<pliCommandCondition_Set>();
        auto* never = m_builder.create<pliCommandCondition_Never>();
        never->isFalse = holds;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliCommandCondition>>(1);
        slots[0] = never;
        set->conditions.set(slots, 1);
        return set;
    }

    // Writes the list out as stance records in the given order, leaving the sorting to the set
    // under test. The returned reference points into a controller made by m_builder, not into a
    // local, so a caller may keep it after the call.
    const pgmActionSet::Stances& stances(const std::vector<StanceEntry>& list)
    {
        auto* records = m_builder.createArray<pliStanceCharacter>(uint32_t(list.size()));
        for (size_t s = 0; s < list.size(); ++s)
        {
            records[s].type = pliLibEActionStance(list[s].stance);
            const auto& entries = list[s].actions;
            auto* actions = m_builder.createArray<pliActionCharacter>(uint32_t(entries.size()));
            for (size_t a = 0; a < entries.size(); ++a)
            {
                // EXPECT and not ASSERT: this function returns a value, and ASSERT's bare return
                // would not compile here.
                EXPECT_TRUE(actions[a].name.assign(entries[a].name));
                actions[a].type = pliLibEActionType(entries[a].type);
                // Code 0 assigns no condition set, which is a different case from a set that
                // holds; code 1 asks for a holding one and any other value for a failing one.
                if (entries[a].condition)
                    actions[a].conditionSet = condition(entries[a].condition == 1);
            }
            records[s].actions.set(actions, uint32_t(entries.size()));
        }
        auto* controller = m_builder.create<pliGCoActionController>();
        controller->stances.set(records, uint32_t(list.size()));
        return controller->stances;
    }

    // Gives a null action a printable name, so that "nothing found" can stand in the expected
    // tables like any id.
    static std::string id(const pliActionInfo* action) { return action ? action->getId() : "(none)"; }

    // The set's block goes back to the host before the host checks for leaks.
    void TearDown() override
    {
        // As a plain member the set would live until the fixture's destructor, which runs after
        // TearDown. From here on the reference named set is dangling and must not be used.
        m_set.reset();
        LibraryTest::TearDown();
    }

    // Constructed in place at once, because the reference below binds to the contained object. The
    // two members must keep this order.
    std::optional<pgmActionSet> m_set{std::in_place};
    pgmActionSet& set = *m_set;
};

TEST_F(ActionSetTest, BuildsResolvedEntriesWithStanceAllFirstAndOtherwiseLowerStanceThenBuildOrder)
{
    loadActions({{"idle", 1}, {"idle_alert", 1}, {"hurt", 1}, {"hurt_all", 1}, {"walk", 1}});
    ASSERT_TRUE(set.buildFromControllerDefinition(stances({
        {NORMAL, {{"idle", pliLibEActionType_IDLE}, {"missing", pliLibEActionType_IDLE}, {"walk", 2}}},
        {OFFENSIVE, {{"hurt", pliLibEActionType_HURT}}},
        {ALL, {{"hurt_all", pliLibEActionType_HURT}}},
        {pliLibEActionStance_ALERTED, {{"idle_alert", pliLibEActionType_IDLE}}},
        {NORMAL, {{"unknown", pliLibEActionType_IDLE}}}, // resolves to nothing: no entry
    })));
    struct Expected
    {
        std::string id;
        int32_t stance;
        int32_t type;
        int32_t buildIndex;
    };
    // buildIndex counts only entries that resolved: idle 0, walk 1 (missing takes no number), hurt
    // 2, hurt_all 3, idle_alert 4. Sorting then moves hurt_all to the front, while idle and walk,
    // sharing a stance, keep their build order.
    const std::vector<Expected> expected = {
        {"hurt_all", ALL, pliLibEActionType_HURT, 3},
        {"idle_alert", pliLibEActionStance_ALERTED, pliLibEActionType_IDLE, 4},
        {"hurt", OFFENSIVE, pliLibEActionType_HURT, 2},
        {"idle", NORMAL, pliLibEActionType_IDLE, 0},
        {"walk", NORMAL, 2, 1},
    };
    // Must stop the test on a mismatch, since the loop below indexes expected by the set's own
    // count.
    ASSERT_EQ(set.getCount(), int32_t(expected.size()));
    for (int32_t i = 0; i < set.getCount(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(id(set.at(i)->actionData), expected[i].id);
        EXPECT_EQ(set.at(i)->stance, expected[i].stance);
        EXPECT_EQ(set.at(i)->actionType, expected[i].type);
        EXPECT_EQ(set.at(i)->buildIndex, expected[i].buildIndex);
    }

    // With true, the second argument asks for an entry of exactly this stance; with false, an
    // entry of stance ALL also counts.
    EXPECT_TRUE(set.hasStance(NORMAL, true));
    EXPECT_FALSE(set.hasStance(pliLibEActionStance_STEALTH, true));
    EXPECT_TRUE(set.hasStance(pliLibEActionStance_STEALTH, false)); // through the ALL entry
    EXPECT_TRUE(set.hasAction(pliLibEActionStance_STEALTH, pliLibEActionType_HURT));
    // The IDLE entries belong to ALERTED and NORMAL, and no ALL entry has that type, so STEALTH
    // finds none.
    EXPECT_FALSE(set.hasAction(pliLibEActionStance_STEALTH, pliLibEActionType_IDLE));

    // The iterator walks the matching entries in order.
    std::vector<std::string> hurts;
    // Passes over idle_alert, which sorts between the two hurt entries but matches neither the
    // stance nor the type.
    for (pgmActionSetIterator it(&set, OFFENSIVE, pliLibEActionType_HURT); it.isValid(); it.next())
        hurts.push_back(id(it.getActionData()));
    EXPECT_EQ(hurts, (std::vector<std::string>{"hurt_all", "hurt"}));

    // A rebuild starts over; a character definition's stances build the same way.
    auto* character = m_builder.create<pliGameActor>();
    const pgmActionSet::Stances& list = stances({{NORMAL, {{"walk", 2}}}});
    character->stances.set(list.get(), list.getCount());
    ASSERT_TRUE(set.buildFromGameActor(character));
    // One entry and not six: the five of the first build are gone.
    ASSERT_EQ(set.getCount(), 1);
    EXPECT_EQ(id(set.findAction(NORMAL, 2, nullptr)), "walk");

    set.clear();
    EXPECT_EQ(set.getCount(), 0);
    EXPECT_EQ(set.findAction(NORMAL, 2, nullptr), nullptr);
    EXPECT_FALSE(set.hasStance(NORMAL, false));
}

// A search tries the entries of the requested type in sorted order and moves to the fallback type
// only when none of them holds.
TEST_F(ActionSetTest, FindActionTakesTheFirstEntryWhoseConditionHoldsThenFallsBack)
{
    loadActions({{"hurt_all", 1}, {"hurt", 1}, {"hurt_right", 1}, {"parry", 1}, {"blocked", 0}});
    ASSERT_TRUE(set.buildFromControllerDefinition(stances({
        {NORMAL,
         {{"hurt", pliLibEActionType_HURT},
          {"parry", pliLibEActionType_PARRY, 2},
          {"hurt_right", pliLibEActionType_HURT_RIGHT, 2},
          {"blocked", pliLibEActionType_BLOCKED_UP}}},
        {ALL, {{"hurt_all", pliLibEActionType_HURT, 1}}},
    })));
    struct Case
    {
        int32_t stance;
        int32_t type;
        const char* expected;
    };
    // An ALL entry answers for any stance, which is why OFFENSIVE gets hurt_all. BLOCKED_UP exists
    // only under NORMAL, so OFFENSIVE gets nothing for it.
    const Case cases[] = {
        {NORMAL, pliLibEActionType_HURT, "hurt_all"},          // ALL sorts first and holds
        {NORMAL, pliLibEActionType_HURT_SIDELEFT, "hurt_all"}, // -> HURT_RIGHT (fails) -> HURT
        {NORMAL, pliLibEActionType_HURT_RIGHT, "hurt_all"},
        {OFFENSIVE, pliLibEActionType_HURT_CLOSE, "hurt_all"},
        {NORMAL, pliLibEActionType_PARRY_LEFT, "(none)"},  // the PARRY entry's condition fails
        {NORMAL, pliLibEActionType_BLOCKED_UP, "blocked"}, // weight 0 does not hide it here
        {OFFENSIVE, pliLibEActionType_BLOCKED_UP, "(none)"},
        {NORMAL, pliLibEActionType_NONE, "(none)"},
        {NORMAL, pliLibEActionType_IDLE, "(none)"}, // no entry and no fallback
    };
    for (const Case& c : cases)
        EXPECT_EQ(id(set.findAction(c.stance, c.type, nullptr)), c.expected) << c.stance << " " << c.type;

    // Without the ALL entry's condition holding, the stance's own entry answers.
    ASSERT_TRUE(set.buildFromControllerDefinition(stances({
        {NORMAL, {{"hurt", pliLibEActionType_HURT}}},
        {ALL, {{"hurt_all", pliLibEActionType_HURT, 2}}},
    })));
    // No HURT_RIGHT entry exists in this build, so the search goes on to HURT. There hurt_all
    // comes first but fails, and hurt is next.
    EXPECT_EQ(id(set.findAction(NORMAL, pliLibEActionType_HURT_SIDELEFT, nullptr)), "hurt");
}

// The candidates are light 1, never 0 and heavy 3, total 4. The condition removes barred before
// the weights are summed; its 5 would otherwise make the total 9 and shift the picks.
TEST_F(ActionSetTest, RandomPicksFollowTheWeightsThroughTheModuleRandomSource)
{
    loadActions({{"light", 1}, {"heavy", 3}, {"never", 0}, {"barred", 5}});
    ASSERT_TRUE(set.buildFromControllerDefinition(stances({
        {NORMAL,
         {{"light", pliLibEActionType_NORMAL},
          {"never", pliLibEActionType_NORMAL},
          {"barred", pliLibEActionType_NORMAL, 2},
          {"heavy", pliLibEActionType_NORMAL}}},
    })));

    // Seed 1 draws 41, 18467, 6334, 26500, 19169: r = 0, 2, 0, 3, 2 of total 4.
    CommonCore::randomSeed(1);
    std::vector<std::string> picks;
    for (int i = 0; i < 5; ++i)
        picks.push_back(id(set.pickRandomAction(NORMAL, pliLibEActionType_NORMAL, nullptr)));
    // Light covers r = 0 and heavy r = 1 to 3, so 0, 2, 0, 3, 2 gives this list. Never has no
    // width and is passed over, though it was built before heavy.
    EXPECT_EQ(picks, (std::vector<std::string>{"light", "heavy", "light", "heavy", "heavy"}));

    // Over many draws the shares follow the weights 1 : 3; weight 0 and a
    // failing condition are never picked.
    CommonCore::randomSeed(2024);
    int light = 0, heavy = 0;
    for (int i = 0; i < 4000; ++i)
    {
        const std::string pick = id(set.pickRandomAction(NORMAL, pliLibEActionType_NORMAL, nullptr));
        light += pick == "light";
        heavy += pick == "heavy";
    }
    // An exact sum shows that never, barred and "(none)" did not come up once.
    EXPECT_EQ(light + heavy, 4000);
    // Light's share is 1 of 4, so 1000 of 4000. The standard deviation is about 27, which leaves
    // the tolerance wide, and the fixed seed repeats the same draws on each run.
    EXPECT_NEAR(light, 1000, 100);

    // The top draw (r equal to the total) gives the last candidate.
    ZendelTest::seedNextDraw(CommonCore::kRandomMax);
    // Here r = 4 lies past both ranges, 0 and 1 to 3, yet the pick must still return an action and
    // not null.
    EXPECT_EQ(id(set.pickRandomAction(NORMAL, pliLibEActionType_NORMAL, nullptr)), "heavy");

    // More candidates than a pick gathers on the stack: the same picks.
    std::vector<ActionEntry> many(40, ActionEntry{"never", pliLibEActionType_NORMAL});
    // The forty entries before these weigh 0, so 42 candidates still total 4 and seed 1 must
    // repeat the five picks above.
    many.push_back({"light", pliLibEActionType_NORMAL});
    many.push_back({"heavy", pliLibEActionType_NORMAL});
    pgmActionSet crowded;
    ASSERT_TRUE(crowded.buildFromControllerDefinition(stances({{NORMAL, many}})));
    CommonCore::randomSeed(1);
    picks.clear();
    for (int i = 0; i < 5; ++i)
        picks.push_back(id(crowded.pickRandomAction(NORMAL, pliLibEActionType_NORMAL, nullptr)));
    EXPECT_EQ(picks, (std::vector<std::string>{"light", "heavy", "light", "heavy", "heavy"}));
    crowded.clear();

    // Nothing to pick: null, and no draw taken.
    CommonCore::randomSeed(1);
    EXPECT_EQ(set.pickRandomAction(NORMAL, pliLibEActionType_IDLE, nullptr), nullptr);
    // 41 is the first draw after seed 1, so getting it now proves the empty pick left the random
    // sequence untouched.
    EXPECT_EQ(CommonCore::randomDraw(), 41);
    set.clear();
    EXPECT_EQ(set.pickRandomAction(NORMAL, pliLibEActionType_NORMAL, nullptr), nullptr);
}
} // namespace
