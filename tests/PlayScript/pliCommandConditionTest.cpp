// The condition framework: registration of the kinds and the "Conditions"
// dictionary, single tests with the inversion flag, list tests with the Once
// rule and the two modes, the cache protocol, Once recording, the Set's kind
// accessors, copies and archive forms.
#include "PlayScript/ScriptWorldFixture.h"

#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_AttackResult.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Attitude.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Counter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_ItemCount.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_OnFight.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Quest_State.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Reputation.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillName.h"
#include "Play/PlayLibrary/Conditions/pliNestingPath.h"
#include "hostArchive.h"

#include <algorithm>

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Fixture that owns the conditions a test makes. Lists, ranges and caches in the tests refer to
// these elements without freeing them; TearDown destroys whatever m_made holds. An element
// obtained in another way, such as a clone, has to be added to m_made by hand.
class ConditionTest : public ZendelTest::ScriptWorldTest
{
protected:
    void TearDown() override
    {
        // Destroyed before the base teardown, so that the fixture's leak check does not count the
        // conditions of the test.
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        m_made.clear();
        ScriptWorldTest::TearDown();
    }

    template <typename T> T* make()
    {
        // Creation goes through the type's metadata, so the element starts with the library's
        // default field values. Several tests build on them, such as the count of 0 that makes a
        // fresh Counter hold.
        auto* element = static_cast<T*>(gliLibInstanciableElt::create(T::getStaticMetadata()));
        EXPECT_NE(element, nullptr);
        m_made.push_back(element);
        return element;
    }
    // A condition that holds (a counter of 0 reached) and one that does not.
    pliCommandCondition* holds() { return make<pliCommandCondition_Counter>(); }
    // A Never condition answers false by itself, so it needs no setup; with isFalse set it becomes
    // a condition that holds.
    pliCommandCondition* fails() { return make<pliCommandCondition_Never>(); }

    std::vector<gliLibInstanciableElt*> m_made;
};

// Builds a list in the given order, which matters because the list tests count how many entries
// were tested. The elements stay with the fixture.
pliCommandCondition::Vector vectorOf(std::initializer_list<pliCommandCondition*> entries)
{
    pliCommandCondition::Vector list;
    for (pliCommandCondition* entry : entries)
        list.pushBack(entry);
    return list;
}

TEST(ConditionKinds, RegisterTheirTypesAndFillTheDictionaryInOrder)
{
    // The tag is separate from the type name and from the dictionary name: pliCommandCondition_Set
    // has the tag "conditionSet" and is listed as "Set". Each of the three is checked as its own
    // string.
    struct Row
    {
        const char* typeName;
        const char* tag;
        uint32_t size;
    };
    const Row rows[] = {
        {"pliCommandCondition", "pliCommandConditionLibrary", 12},
        {"pliCommandCondition_Quest_State", "Quest_State", 20},
        {"pliCommandCondition_Counter", "Counter", 28},
        {"pliCommandCondition_Never", "Never", 12},
        {"pliCommandCondition_Once", "Once", 16},
        {"pliCommandCondition_OnFight", "OnFight", 20},
        {"pliCommandCondition_ControlledPlayer", "ControlledPlayer", 16},
        {"pliCommandCondition_Set", "conditionSet", 24},
        {"pliCommandCondition_AttackResult", "attackResult", 20},
        {"pliCommandCondition_SecondaryEffectResult", "secondaryEffectResult", 16},
        {"pliCommandCondition_RandomChance", "randomChance", 16},
        {"pliCommandCondition_SkillName", "skillName", 16},
        {"pliCommandCondition_GameType", "gameType", 16},
        {"pliCommandCondition_Difficulty", "difficulty", 16},
        {"pliCommandCondition_MinDifficulty", "minDifficulty", 16},
        {"pliCommandCondition_Reputation", "Reputation", 24},
        {"pliCommandCondition_Attitude", "Attitude", 20},
        {"pliCommandCondition_TeamMemberCount", "TeamMemberCount", 16},
        {"pliCommandCondition_SquadMemberCount", "SquadMemberCount", 24},
        {"pliCommandCondition_DialogChildNodeIsAccessible", "isOneOfMyChildIsAccessible", 12},
        {"pliCommandCondition_ItemCount", "itemCount", 28},
        {"pliCommandCondition_CurrentLevel", "isCurrentLevel", 16},
        {"pliCommandCondition_AreEnemies", "areEnemies", 12},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.typeName);
        CommonCore::zdLibElementMetadata* type = CommonCore::zdLibElementMetadata::findByName(row.typeName);
        // Ends the whole test at the first missing type, since the lines below dereference it. The
        // trace above names the row.
        ASSERT_NE(type, nullptr);
        EXPECT_STREQ(type->getTypeName(), row.typeName);
        EXPECT_STREQ(type->getTag(), row.tag);
        EXPECT_EQ(type->getSize(), row.size);
        // The first row is the base type itself, so this also expects a type to count as a kind of
        // itself.
        EXPECT_TRUE(type->isKindOf(pliCommandCondition::getStaticMetadata()));
        EXPECT_NE(gliLibInstanciableElt::getDef(type), nullptr);
    }

    pliCommandConditionDefinition::List& list = pliCommandConditionDefinition::getList();
    list.refresh(true);
    EXPECT_TRUE(list.isBuilt());
    // Shorter than the table above: SecondaryEffectResult, SkillName and
    // DialogChildNodeIsAccessible have types but no entry here, and neither has the base. That
    // leaves 19 kinds after "None". A kind's position is its value, so inserting a name shifts the
    // values after it.
    const char* names[] = {"None",
                           "Quest_State",
                           "Counter",
                           "Never",
                           "Once",
                           "OnFight",
                           "ControlledPlayer",
                           "Set",
                           "AttackResult",
                           "RandomChance",
                           "GameType",
                           "Difficulty",
                           "MinDifficulty",
                           "Reputation",
                           "Attitude",
                           "TeamMemberCount",
                           "SquadMemberCount",
                           "itemCount",
                           "CurrentLevel",
                           "AreEnemies"};
    const CommonCore::zdEnumDictionaryEntry* entries = list.getEntries();
    for (int32_t i = 0; i < 20; ++i)
    {
        EXPECT_STREQ(entries[i].name, names[i]);
        EXPECT_EQ(entries[i].value, i);
    }
    // Later kinds (skill-tree, targeted) follow from 20 on; the dictionary
    // ends after the last of them.
    EXPECT_TRUE(entries[20].name == nullptr || std::string(entries[20].name) == "SkillTreePointsSpent");
    list.refresh(false);
    // Index 17 is "itemCount" in the list above, and it must stay there when the dictionary is
    // refreshed without the flag.
    EXPECT_STREQ(list.getEntries()[17].name, "itemCount");

    // Creation by kind name ignores letter case, as the registry does.
    EXPECT_EQ(pliCommandCondition::findDefinition("itemCount"), pliCommandCondition_ItemCount::getStaticMetadata());
    // A name that matches no type, a null name and a name of 120 characters all give null, so a
    // caller has to test the result before creating anything from it.
    EXPECT_EQ(pliCommandCondition::findDefinition("SkillTreeItemLevelMin"), nullptr);
    EXPECT_EQ(pliCommandCondition::findDefinition(nullptr), nullptr);
    EXPECT_EQ(pliCommandCondition::findDefinition(std::string(120, 'x').c_str()), nullptr);
}

TEST_F(ConditionTest, CheckAppliesTheInversionAfterTheKindsAnswer)
{
    // The two null arguments are enough here: neither Counter nor Never needs more than the
    // context itself to answer.
    pliConditionContext context(world, nullptr, nullptr);
    pliCommandCondition* no = fails();
    pliCommandCondition* yes = holds();
    EXPECT_FALSE(pliCommandCondition::check(no, context, nullptr));
    EXPECT_TRUE(pliCommandCondition::check(yes, context, nullptr));
    // Inverting swaps both answers: false from Never becomes true, and true from a reached Counter
    // becomes false.
    no->isFalse = true;
    yes->isFalse = true;
    EXPECT_TRUE(pliCommandCondition::check(no, context, nullptr));
    EXPECT_FALSE(pliCommandCondition::check(yes, context, nullptr));
    // A null condition counts as not holding when tested alone. In a list a null entry is skipped
    // instead, as the next test shows.
    EXPECT_FALSE(pliCommandCondition::check(nullptr, context, nullptr));
    // An element of the base type answers false and records it.
    pliConditionCache cache(true);
    auto* base = make<pliCommandCondition>();
    EXPECT_FALSE(pliCommandCondition::check(base, context, &cache));
    ASSERT_EQ(cache.getCount(), 1);
    EXPECT_EQ(cache.getEntry(0)->key, -1);
}

TEST_F(ConditionTest, ListsStopAtTheEntryThatDecidesThem)
{
    pliConditionContext context(world, nullptr, nullptr);
    pliCommandCondition* yes = holds();
    pliCommandCondition* no = fails();
    struct Case
    {
        std::vector<pliCommandCondition*> entries;
        int32_t mode;
        bool expected;
        int32_t checksRun;
    };
    // Mode 0 stops at the first entry that fails, mode 1 at the first that holds. So {yes, no,
    // yes} in mode 0 takes two checks and leaves the third entry alone. An empty list holds in
    // each mode tried. Mode 2 fails a list with entries without testing one. Nulls take no check,
    // so {null, yes, null} holds after one.
    const Case cases[] = {
        {{yes, no, yes}, 0, false, 2},
        {{no, yes, no}, 1, true, 2},
        {{no, no}, 1, false, 2},
        {{yes, yes}, 0, true, 2},
        {{}, 0, true, 0},
        {{}, 1, true, 0},
        {{}, 2, true, 0},
        {{yes}, 2, false, 0},
        {{nullptr, yes, nullptr}, 0, true, 1},
    };
    for (const Case& each : cases)
    {
        pliCommandCondition::Vector list;
        for (pliCommandCondition* entry : each.entries)
            list.pushBack(entry);
        // A new cache for each case starts its cursor at 0.
        pliConditionCache cache(true);
        EXPECT_EQ(pliCommandCondition::checkList(list, context, each.mode, &cache), each.expected);
        // Each check moves the cursor by one slot, so after the list it equals the number of
        // entries tested.
        EXPECT_EQ(cache.getCursor(), each.checksRun);

        // The range form over the same entries, advanced to the deciding entry.
        std::vector<CommonCore::zdLibPtr<pliCommandCondition>> slots(each.entries.size() + 1);
        for (size_t i = 0; i < each.entries.size(); ++i)
            slots[i].set(each.entries[i]);
        pliCommandCondition::Range range{slots.data(), 0, uint32_t(each.entries.size())};
        // Without a cache the answer must be the same: the cache records results and does not
        // decide them.
        EXPECT_EQ(pliCommandCondition::checkList(range, context, each.mode, nullptr), each.expected);
    }
}

TEST_F(ConditionTest, EveryEvaluationTestsAgainAndOverwritesItsSlots)
{
    pliConditionContext context(world, nullptr, nullptr);
    auto* counter = make<pliCommandCondition_Counter>();
    // The context has no integer parameter yet, so the counter stays below 1 and fails. The other
    // counter, with its count of 0, holds and takes slot 0, which puts this one in slot 1.
    counter->count = 1;
    pliCommandCondition::Vector list = vectorOf({holds(), counter});
    pliConditionCache cache(true);
    EXPECT_FALSE(pliCommandCondition::checkList(list, context, 0, &cache));
    ASSERT_EQ(cache.getCount(), 2);
    EXPECT_FALSE(cache.getEntry(1)->result);
    // The same list, now with a counter value that reaches the count.
    context.addIntParam(1);
    // Back to the first slot, so that the second run writes over slots 0 and 1 and the count stays
    // 2. The caller has to do this; checkList carries on from wherever the cursor stands.
    cache.setCursor(0);
    EXPECT_TRUE(pliCommandCondition::checkList(list, context, 0, &cache));
    EXPECT_EQ(cache.getCount(), 2);
    EXPECT_TRUE(cache.getEntry(1)->result);
    EXPECT_EQ(cache.getEntry(1)->key, -1);
}

TEST_F(ConditionTest, TheFirstOnceIsTestedFirstAndAloneOfItsKind)
{
    pliConditionContext context(world, nullptr, nullptr);
    // The name under which a Once condition looks for its record. It has to match the "lever"
    // given to recordOnceConditions below.
    context.addStringParam("lever");
    auto* once = make<pliCommandCondition_Once>();
    auto* secondOnce = make<pliCommandCondition_Once>();
    secondOnce->isFalse = true; // would fail every list if it were tested
    pliCommandCondition* yes = holds();
    pliCommandCondition* no = fails();

    pliConditionCache cache(true);
    // The Once has no record yet and holds, but that does not satisfy mode 1 by itself. The
    // remaining entries must still pass, and the only one, a Never, fails.
    pliCommandCondition::Vector fires = vectorOf({no, once});
    EXPECT_FALSE(pliCommandCondition::checkList(fires, context, 1, &cache));
    // With the first Once passed and the second left out, no entries remain, and an empty rest
    // holds as an empty list does.
    pliCommandCondition::Vector onlyOnce = vectorOf({once, secondOnce});
    EXPECT_TRUE(pliCommandCondition::checkList(onlyOnce, context, 1, nullptr));

    // From here on the Once for "lever" fails, because its record exists in the state of this
    // world.
    ASSERT_TRUE(pliCommandCondition::recordOnceConditions(true, world, onlyOnce, "lever", 1));
    pliCommandCondition::Vector afterwards = vectorOf({yes, once});
    // The cache was used for the first list, so its cursor has to go back before it can count the
    // checks of this one.
    cache.setCursor(0);
    // The Once stands second but is tested first. It fails and ends the list after one check,
    // before the Counter that would hold.
    EXPECT_FALSE(pliCommandCondition::checkList(afterwards, context, 0, &cache));
    EXPECT_EQ(cache.getCursor(), 1) << "the other entries are not tested";

    // Clearing the record lets the list hold again.
    ASSERT_TRUE(pliCommandCondition::recordOnceConditions(false, world, onlyOnce, "lever", 1));
    EXPECT_TRUE(pliCommandCondition::checkList(afterwards, context, 0, nullptr));
}

TEST_F(ConditionTest, OnceRecordsNeedANameAWorldAndAGameState)
{
    auto* once = make<pliCommandCondition_Once>();
    pliCommandCondition::Vector withOnce = vectorOf({once});
    pliCommandCondition::Vector without = vectorOf({holds()});
    pgmGCoObjectsStateController* states = gameState->getObjectsStateController();
    // Records made through the vector form are filed under the world's own file name, so the test
    // looks them up with it.
    const CommonCore::zdFileName castle(world->getFileName());

    // Success with nothing to do: the answer true does not mean that a record was written, as the
    // empty level states show.
    EXPECT_TRUE(pliCommandCondition::recordOnceConditions(true, world, without, "lever", 1));
    EXPECT_EQ(states->getLevelStates().getCount(), 0) << "a list without Once records nothing";
    // Three refusals, each with one thing missing: the name, the world, and the game state, which
    // emptyWorld does not have. The list does contain a Once, so the refusals do not come from
    // having nothing to record.
    EXPECT_FALSE(pliCommandCondition::recordOnceConditions(true, world, withOnce, nullptr, 1));
    EXPECT_FALSE(pliCommandCondition::recordOnceConditions(true, nullptr, withOnce, "lever", 1));
    EXPECT_FALSE(pliCommandCondition::recordOnceConditions(true, emptyWorld, withOnce, "lever", 1));
    EXPECT_TRUE(pliCommandCondition::recordOnceConditions(true, world, withOnce, "", 1));
    EXPECT_EQ(states->getObjectState(castle, ""), 1);

    // The range form takes the level name it is given.
    CommonCore::zdLibPtr<pliCommandCondition> slot;
    slot.set(once);
    // A range over a single slot on the stack, starting at 0 and ending before 1.
    pliCommandCondition::Range range{&slot, 0, 1};
    const CommonCore::zdFileName dialogs(pliCommandCondition_Once::kDialogLevelName);
    // This form does not fall back on the world's name when the level name is empty; it refuses.
    EXPECT_FALSE(pliCommandCondition::recordOnceConditions(true, world, CommonCore::zdFileName(), range, "n1", 0));
    EXPECT_TRUE(pliCommandCondition::recordOnceConditions(true, world, dialogs, range, "n1", 0));
    EXPECT_EQ(states->getObjectState(dialogs, "n1"), 1);
    // The record went under the dialog level name alone. The same object name under the world's
    // level has no state.
    EXPECT_EQ(states->getObjectState(castle, "n1"), 0);
}

TEST_F(ConditionTest, KindsThatNeedTheGameStateFailWithoutItAndStoreNothing)
{
    auto* quest = make<pliCommandCondition_Quest_State>();
    quest->state = pliLibEQuestState_INACTIVE; // would hold for any name in a quest log
    auto* fight = make<pliCommandCondition_OnFight>();
    fight->targets = pliLibEFightTargets_NONE;
    fight->validationType = pliLibEConditionValidationType_ALL; // would hold in any fight
    pliConditionContext context(emptyWorld, nullptr, nullptr);
    pliConditionCache cache(true);
    // Both conditions are set up so that they would hold if they were evaluated. A false answer
    // therefore comes from the missing game state, not from their fields.
    for (pliCommandCondition* condition :
         {static_cast<pliCommandCondition*>(quest), static_cast<pliCommandCondition*>(fight)})
    {
        // Puts the cursor back for the second condition, so that the expected value of 1 counts
        // its first check alone.
        cache.setCursor(0);
        EXPECT_FALSE(pliCommandCondition::check(condition, context, &cache));
        // Nothing was stored, yet the slot is used up. This keeps the later conditions of a list
        // on the same slots whether or not an earlier one could be evaluated.
        EXPECT_EQ(cache.getCount(), 0);
        EXPECT_EQ(cache.getCursor(), 1) << "the check still takes its slot";
        condition->isFalse = true;
        // The inversion also applies to the failure for want of a game state, so an inverted
        // condition holds in a world without one.
        EXPECT_TRUE(pliCommandCondition::check(condition, context, &cache));
    }
    // A kind whose key mode is 0 is evaluated, and stored.
    cache.setCursor(0);
    // The first stored result of this test, hence a count of 1 after four checks that stored
    // nothing.
    EXPECT_TRUE(pliCommandCondition::check(holds(), context, &cache));
    EXPECT_EQ(cache.getCount(), 1);
}

TEST_F(ConditionTest, TheSetsKindAccessorsReplaceAppendAndRemoveConditions)
{
    // Kinds are passed as dictionary values, so the dictionary is refreshed first and the test
    // does not depend on another one having built it.
    pliCommandConditionDefinition::getList().refresh(true);
    const int32_t never = pliCommandConditionDefinition::getList().getTypeValue("Never");
    const int32_t counter = pliCommandConditionDefinition::getList().getTypeValue("Counter");
    auto* set = make<pliCommandCondition_Set>();
    // An index past the end reads as 0, the value of "None".
    EXPECT_EQ(pliCommandCondition_Set::getConditionKind(set, 0), 0);
    // An index inside the set replaces, one at or past the end appends. The contents go from
    // [Counter] to [Counter, Counter], and then, with index 1 replaced, to [Counter, Never].
    ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(set, 0, counter));
    ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(set, 1, counter));
    ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(set, 1, never));
    EXPECT_EQ(set->conditions.getCount(), 2u);
    EXPECT_EQ(pliCommandCondition_Set::getConditionKind(set, 1), never);
    // Index 5 lies past the end of a set of two, so the condition lands at 2 and no gap of null
    // entries is left.
    ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(set, 5, never));
    EXPECT_EQ(set->conditions.getCount(), 3u);
    // Removal closes the gap: [Counter, Never, Never] becomes [Never, Never], so the later indexes
    // move down by one.
    ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(set, 0, 0)); // "None" removes
    EXPECT_EQ(set->conditions.getCount(), 2u);
    EXPECT_EQ(pliCommandCondition_Set::getConditionKind(set, 0), never);
    // No kind has the value 999. The call refuses and leaves the set at two conditions.
    EXPECT_FALSE(pliCommandCondition_Set::setConditionKind(set, 2, 999));

    // The dictionary spells this kind "itemCount" and its type name "ItemCount". Reading the kind
    // back has to match the two despite the letter case.
    pliCommandCondition_Set::setConditionKind(set, 2,
                                              pliCommandConditionDefinition::getList().getTypeValue("itemCount"));
    EXPECT_EQ(pliCommandCondition_Set::getConditionKind(set, 2),
              pliCommandConditionDefinition::getList().getTypeValue("itemCount"));
    pliCommandCondition_Set::setConditionKind(set, 3, never);
    pliCommandCondition_Set::setConditionKind(set, 4, never);
    EXPECT_EQ(set->conditions.getCount(), 5u);
    // With five conditions the call refuses at index 0 too, where the set would not have grown.
    EXPECT_FALSE(pliCommandCondition_Set::setConditionKind(set, 0, counter)) << "a full set refuses";

    // The set's test runs its conditions in its mode: [Never, Never, itemCount, ...] fails ALL.
    pliConditionContext context(world, nullptr, nullptr);
    EXPECT_FALSE(pliCommandCondition::check(set, context, nullptr));
    // A set without conditions holds in both modes, in line with the empty lists above.
    auto* empty = make<pliCommandCondition_Set>();
    EXPECT_TRUE(pliCommandCondition::check(empty, context, nullptr));
    empty->mode = pliLibEConditionValidationType_AT_LEAST_ONE;
    EXPECT_TRUE(pliCommandCondition::check(empty, context, nullptr));
}

TEST_F(ConditionTest, ClonesCarryTheArchivedFieldsOnly)
{
    auto* counter = make<pliCommandCondition_Counter>();
    counter->name.assign("wolves");
    counter->incOnEvent.assign("wolf_killed");
    counter->count = 3;
    counter->isFalse = true;
    auto* counterCopy = static_cast<pliCommandCondition_Counter*>(gliLibInstanciableElt::clone(counter));
    // clone hands over a new element that make() has not seen, so it is added to the fixture's
    // list to be destroyed with the others.
    m_made.push_back(counterCopy);
    EXPECT_STREQ(counterCopy->name, "wolves");
    // The copy has its own string. Equal text at a different address shows that the two elements
    // can be destroyed one after the other without sharing storage.
    EXPECT_NE(counterCopy->name.get(), counter->name.get());
    EXPECT_EQ(uint32_t(counterCopy->count), 3u);
    EXPECT_TRUE(counterCopy->isFalse);
    // incOnEvent was set on the original but is not an archived field, so the copy has the
    // default.
    EXPECT_STREQ(counterCopy->incOnEvent.c_str(), "");

    auto* attack = make<pliCommandCondition_AttackResult>();
    attack->value = pliLibEAttackResultType_ANY;
    // Any value other than 0 would do: the copy must show 0, which proves that the field was not
    // carried over.
    attack->targetReactionType = static_cast<pliLibEActionType>(7);
    auto* attackCopy = static_cast<pliCommandCondition_AttackResult*>(gliLibInstanciableElt::clone(attack));
    m_made.push_back(attackCopy);
    EXPECT_EQ(attackCopy->value.m_value, pliLibEAttackResultType_ANY);
    EXPECT_EQ(attackCopy->targetReactionType.m_value, 0);

    auto* set = make<pliCommandCondition_Set>();
    pliCommandConditionDefinition::getList().refresh(true);
    pliCommandCondition_Set::setConditionKind(set, 0, pliCommandConditionDefinition::getList().getTypeValue("Never"));
    auto* setCopy = static_cast<pliCommandCondition_Set*>(gliLibInstanciableElt::clone(set));
    m_made.push_back(setCopy);
    ASSERT_EQ(setCopy->conditions.getCount(), 1u);
    // The conditions inside are cloned as well. The copy holds an element of its own of the same
    // kind, not a pointer to the original's.
    EXPECT_NE(setCopy->conditions[0], set->conditions[0]);
    EXPECT_EQ(setCopy->conditions[0]->getMetadata(), pliCommandCondition_Never::getStaticMetadata());
}

// Library data may list a set inside itself: it holds no more, and is copied
// and written only as far as the repeat. A save that nests sets past the
// bound reads as far as the bound.
TEST_F(ConditionTest, SetsThatHoldThemselvesOrNestWithoutBoundStop)
{
    pliCommandConditionDefinition::getList().refresh(true);
    const int32_t never = pliCommandConditionDefinition::getList().getTypeValue("Never");
    auto* set = make<pliCommandCondition_Set>();
    ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(set, 0, never));
    set->mode = pliLibEConditionValidationType_AT_LEAST_ONE;
    // Keeps the Never that the set owns while its slot is used for the cycle. It is put back
    // below, before teardown, so that the set again frees its own condition and does not find
    // itself in its list.
    pliCommandCondition* kept = set->conditions[0];
    // Writes the slot directly. setConditionKind would create a new element and could not make the
    // set its own entry.
    set->conditions.get()[0].set(set);
    // The nested occurrence counts as not holding. In this mode one holding entry would be enough,
    // but the repeat is the only entry, so the set fails instead of recursing without end.
    EXPECT_FALSE(pliCommandCondition::check(set, pliConditionContext(world, nullptr, nullptr), nullptr));

    auto* copy = static_cast<pliCommandCondition_Set*>(gliLibInstanciableElt::clone(set));
    ASSERT_NE(copy, nullptr);
    m_made.push_back(copy);
    // The copy goes one level down: a set that holds a set, where the inner one stands for the
    // repeat and is empty.
    ASSERT_EQ(copy->conditions.getCount(), 1u);
    ASSERT_TRUE(copy->conditions[0]->isKindOf(pliCommandCondition_Set::getStaticMetadata()));
    EXPECT_EQ(static_cast<pliCommandCondition_Set*>(copy->conditions[0])->conditions.getCount(), 0u);

    ZendelHost::Archive written;
    written.startWriting();
    gliLibInstanciableElt::serialize(written, set);
    // Writing is done, so the cycle can be undone. The data read back below comes from the archive
    // and still has the repeat in it.
    set->conditions.get()[0].set(kept);
    written.startReading();
    auto* read = make<pliCommandCondition_Set>();
    gliLibInstanciableElt::serialize(written, read);
    ASSERT_EQ(read->conditions.getCount(), 1u);
    EXPECT_EQ(static_cast<pliCommandCondition_Set*>(read->conditions[0])->conditions.getCount(), 0u);

    // A set in a set (outer + inner) and a set alone (inner) give the
    // entries a level adds around the inner one; a save of 200 levels is
    // made from them.
    auto* outer = make<pliCommandCondition_Set>();
    // An outer set with one empty inner set, made through the kind accessor so that the outer set
    // owns the inner one.
    ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(
        outer, 0, pliCommandConditionDefinition::getList().getTypeValue("Set")));
    ZendelHost::Archive two;
    two.startWriting();
    gliLibInstanciableElt::serialize(two, outer);
    ZendelHost::Archive one;
    one.startWriting();
    gliLibInstanciableElt::serialize(one, outer->conditions[0]);
    const auto& outerEntries = two.entries();
    const auto& innerEntries = one.entries();
    // Compares the parts of an entry that these two archives can differ in, for use as the
    // predicate of std::equal below.
    auto same = [](const ZendelHost::Archive::Entry& a, const ZendelHost::Archive::Entry& b)
    { return a.kind == b.kind && a.key == b.key && a.integer == b.integer && a.text == b.text; };
    // The size of the outer list means "not found". The loop looks for the inner set's entries as
    // one unbroken run and stops at the first match; its bound on k keeps std::equal from reading
    // past the end.
    size_t at = outerEntries.size();
    for (size_t k = 0; k + innerEntries.size() <= outerEntries.size() && at == outerEntries.size(); ++k)
        if (std::equal(innerEntries.begin(), innerEntries.end(), outerEntries.begin() + long(k), same))
            at = k;
    ASSERT_LT(at, outerEntries.size());
    // What stands before and after that run is what one level of nesting adds around its content.
    const std::vector<ZendelHost::Archive::Entry> before(outerEntries.begin(), outerEntries.begin() + long(at));
    const std::vector<ZendelHost::Archive::Entry> after(outerEntries.begin() + long(at + innerEntries.size()),
                                                        outerEntries.end());
    std::vector<ZendelHost::Archive::Entry> deep;
    // 199 openings, the innermost set, then 199 closings: 200 nested sets, built without making
    // 200 elements.
    for (int32_t i = 0; i < 199; ++i)
        deep.insert(deep.end(), before.begin(), before.end());
    deep.insert(deep.end(), innerEntries.begin(), innerEntries.end());
    for (int32_t i = 0; i < 199; ++i)
        deep.insert(deep.end(), after.begin(), after.end());
    ZendelHost::Archive save;
    save.assign(deep);
    save.startReading();
    auto* nested = make<pliCommandCondition_Set>();
    gliLibInstanciableElt::serialize(save, nested);
    // The set read into counts as level 1, and each step down adds one. The outer and inner pair
    // above would give 2.
    uint32_t levels = 1;
    for (const pliCommandCondition_Set* level = nested; level->conditions.getCount() > 0; ++levels)
    {
        // Each level must hold a real set, since the next step casts the entry and reads its
        // conditions.
        ASSERT_TRUE(level->conditions[0] &&
                    level->conditions[0]->isKindOf(pliCommandCondition_Set::getStaticMetadata()));
        level = static_cast<const pliCommandCondition_Set*>(level->conditions[0]);
    }
    // Guards against a false pass: data that could not be read at all would leave a single empty
    // set.
    EXPECT_GT(levels, 1u);
    // The sets within the bound, and the one past it left empty.
    EXPECT_EQ(levels, pliNestingPath::kMaxDepth + 1);
}

TEST_F(ConditionTest, ArchiveFormsReadOldDataAndRoundTrip)
{
    ZendelHost::Archive archive;
    uint32_t one = 1;
    int32_t on = 1;

    // An OnFight of section version 1 with its flag.
    auto* fight = make<pliCommandCondition_OnFight>();
    // Both fields start with values that differ from the expected ones, so the checks below show
    // that reading the old flag has set them.
    fight->targets = pliLibEFightTargets_ENEMIES;
    fight->validationType = pliLibEConditionValidationType_ALL;
    archive.startWriting();
    // The section is written by hand: the version of the base section, the version of the kind's
    // own section, then the one flag that this version stores.
    archive.serializeUInt("gliLibInstanciableEltHelperClassVersion", one);
    archive.serializeUInt("pliCommandCondition_OnFightClassVersion", one);
    archive.serializeInt("OnFight", on);
    archive.startReading();
    gliLibInstanciableElt::serialize(archive, fight);
    EXPECT_EQ(fight->targets.m_value, pliLibEFightTargets_PLAYER_AND_COMPANIONS);
    EXPECT_EQ(fight->validationType.m_value, pliLibEConditionValidationType_AT_LEAST_ONE);

    // A Set of section version 1 keeps its conditions and mode.
    auto* set = make<pliCommandCondition_Set>();
    pliCommandConditionDefinition::getList().refresh(true);
    pliCommandCondition_Set::setConditionKind(set, 0, pliCommandConditionDefinition::getList().getTypeValue("Never"));
    set->mode = pliLibEConditionValidationType_AT_LEAST_ONE;
    // The section holds a version number and nothing else. What the set had before reading must
    // still be there afterwards, both the Never and the mode.
    archive.startWriting();
    archive.serializeUInt("pliCommandCondition_SetClassVersion", one);
    archive.startReading();
    gliLibInstanciableElt::serialize(archive, set);
    EXPECT_EQ(set->conditions.getCount(), 1u);
    EXPECT_EQ(set->mode.m_value, pliLibEConditionValidationType_AT_LEAST_ONE);

    // A Counter read from a section without its keys: name null, count kept.
    auto* counter = make<pliCommandCondition_Counter>();
    // Filled in beforehand so that the two outcomes can be told apart: a missing name key clears
    // the name, while a missing count key leaves the 4 in place.
    counter->name.assign("wolves");
    counter->count = 4;
    archive.startWriting();
    archive.serializeUInt("pliCommandCondition_CounterClassVersion", one);
    archive.startReading();
    gliLibInstanciableElt::serialize(archive, counter);
    EXPECT_EQ(counter->name.get(), nullptr);
    EXPECT_EQ(uint32_t(counter->count), 4u);

    // Written, then read into a fresh element: SkillName and a Set with its conditions.
    auto* skill = make<pliCommandCondition_SkillName>();
    skill->value.assign("fireball");
    skill->isFalse = true;
    archive.startWriting();
    gliLibInstanciableElt::serialize(archive, skill);
    // The set still has the Never and the mode from the step above, so the round trip covers a
    // nested condition as well. Two elements follow each other in one archive and have to be read
    // in the order they were written.
    gliLibInstanciableElt::serialize(archive, set);
    archive.startReading();
    auto* skillRead = make<pliCommandCondition_SkillName>();
    auto* setRead = make<pliCommandCondition_Set>();
    gliLibInstanciableElt::serialize(archive, skillRead);
    gliLibInstanciableElt::serialize(archive, setRead);
    EXPECT_STREQ(skillRead->value, "fireball");
    EXPECT_TRUE(skillRead->isFalse);
    ASSERT_EQ(setRead->conditions.getCount(), 1u);
    EXPECT_EQ(setRead->conditions[0]->getMetadata(), pliCommandCondition_Never::getStaticMetadata());
    EXPECT_EQ(setRead->mode.m_value, pliLibEConditionValidationType_AT_LEAST_ONE);

    // Before format 22 enumerations travel as words; the attitude type by name always.
    ZendelHost::Archive old(21);
    auto* attitude = make<pliCommandCondition_Attitude>();
    attitude->type = pliLibEAttitudeType_CYNICAL;
    auto* quest = make<pliCommandCondition_Quest_State>();
    quest->state = pliLibEQuestState_FAIL;
    old.startWriting();
    gliLibInstanciableElt::serialize(old, attitude);
    gliLibInstanciableElt::serialize(old, quest);
    ASSERT_NE(old.findValue("AttitudeType"), nullptr);
    // The stored form is checked, not just the round trip: text for the attitude type, an integer
    // for the quest state. A round trip alone would also pass if both used the same form.
    EXPECT_EQ(old.findValue("AttitudeType")->valueKind, ZendelHost::Archive::ValueKind::Text);
    EXPECT_EQ(old.findValue("QuestState")->valueKind, ZendelHost::Archive::ValueKind::Integer);
    old.startReading();
    auto* attitudeRead = make<pliCommandCondition_Attitude>();
    auto* questRead = make<pliCommandCondition_Quest_State>();
    gliLibInstanciableElt::serialize(old, attitudeRead);
    gliLibInstanciableElt::serialize(old, questRead);
    EXPECT_EQ(attitudeRead->type.m_value, pliLibEAttitudeType_CYNICAL);
    EXPECT_EQ(questRead->state.m_value, pliLibEQuestState_FAIL);

    // Read into a set that holds conditions, the stored ones replace them
    // (the fixture's leak check sees the old ones freed).
    archive.startReading();
    gliLibInstanciableElt::serialize(archive, skillRead);
    gliLibInstanciableElt::serialize(archive, setRead);
    // One condition and not two: reading replaces the contents and does not append to them.
    ASSERT_EQ(setRead->conditions.getCount(), 1u);
}
} // namespace

// --- editor properties ------------------------------------------------------------------

namespace
{
using ZendelGame::gcoGameObject;
using ZendelGame::gcoLibPropertyTable;
using ZendelGame::gcoPropertyDescriptor;
using ZendelGame::gcoPropertyEnumInfo;

// Calls a property's getter the way the editor does. The descriptor stores the callback without
// its type, so Value has to be the exact type the property uses: bool, int32_t, float, const char*
// or a pointer. A null descriptor gives false, which lets a test pass the result of property()
// straight in.
template <typename Value> bool getProperty(const gcoPropertyDescriptor* descriptor, void* element, Value& out)
{
    // The callbacks expect the address of a pointer to the element, not the element's own address,
    // hence the local variable.
    auto* holder = static_cast<gcoGameObject*>(element);
    return descriptor && gcoPropertyEnumInfo::callbackAs<bool (*)(Value*, gcoGameObject**, int32_t)>(
                             descriptor->value.getter)(&out, &holder, 0);
}
// Counterpart of getProperty. A property without a setter is read-only and gives false. The value
// is taken by copy so that its address can be passed on, and its type must match as for the
// getter; this is why the tests cast enumerators to int32_t.
template <typename Value> bool setProperty(const gcoPropertyDescriptor* descriptor, void* element, Value value)
{
    auto* holder = static_cast<gcoGameObject*>(element);
    return descriptor && descriptor->value.setter &&
           gcoPropertyEnumInfo::callbackAs<bool (*)(gcoGameObject**, const Value*, int32_t)>(descriptor->value.setter)(
               &holder, &value, 0);
}
// Looks a property up by its group and name. The search starts at the given type and goes on
// through its parents, so fields of the base condition are found from a derived kind.
const gcoPropertyDescriptor* property(CommonCore::zdLibElementMetadata* type, const char* path)
{
    return gcoLibPropertyTable::findForElement(type, path);
}

TEST_F(ConditionTest, TheEditorReadsAndWritesTheKindsFieldsByPath)
{
    auto* reputation = make<pliCommandCondition_Reputation>();
    CommonCore::zdLibElementMetadata* type = pliCommandCondition_Reputation::getStaticMetadata();
    // The inversion flag is the base type's, found through the parent walk.
    const gcoPropertyDescriptor* isFalse = property(type, "CONDITION\\isFalse");
    ASSERT_NE(isFalse, nullptr);
    EXPECT_EQ(isFalse->type, ZendelGame::gcoPropertyType::BOOL);
    EXPECT_TRUE(setProperty(isFalse, reputation, true));
    EXPECT_TRUE(reputation->isFalse);
    // Starts out as the opposite of the expected value, so the getter has to write it.
    bool flag = false;
    EXPECT_TRUE(getProperty(isFalse, reputation, flag));
    EXPECT_TRUE(flag);

    const gcoPropertyDescriptor* group = property(type, "REPUTATION\\RepGroupName");
    // Kept in a variable because its address is compared below with that of the stored string.
    const char* text = "Guild";
    EXPECT_TRUE(setProperty(group, reputation, text));
    EXPECT_STREQ(reputation->groupName, "Guild");
    EXPECT_NE(reputation->groupName.get(), text) << "the setter stores a copy";
    const char* read = nullptr;
    EXPECT_TRUE(getProperty(group, reputation, read));
    EXPECT_STREQ(read, "Guild");
    EXPECT_TRUE(setProperty(property(type, "REPUTATION\\MaxValue"), reputation, 4.5f));
    EXPECT_EQ(float(reputation->max), 4.5f);

    auto* quest = make<pliCommandCondition_Quest_State>();
    const gcoPropertyDescriptor* state =
        property(pliCommandCondition_Quest_State::getStaticMetadata(), "QUEST\\QuestState");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->value.dictionary, pliLibEQuestStateEnumDict);
    EXPECT_TRUE(setProperty(state, quest, int32_t(pliLibEQuestState_NOT_FAIL)));
    EXPECT_EQ(quest->state.m_value, pliLibEQuestState_NOT_FAIL);
    // Another kind does not have the quest's property: the search goes up to parents and does not
    // look at sibling types.
    EXPECT_EQ(property(pliCommandCondition_Never::getStaticMetadata(), "QUEST\\QuestState"), nullptr);
}

TEST_F(ConditionTest, TheSetShowsItsFirstFourConditionsAndTheirKinds)
{
    pliCommandConditionDefinition::getList().refresh(true);
    auto* set = make<pliCommandCondition_Set>();
    CommonCore::zdLibElementMetadata* type = pliCommandCondition_Set::getStaticMetadata();
    const gcoPropertyDescriptor* kind1 = property(type, "SET\\ConditionType1");
    const gcoPropertyDescriptor* condition0 = property(type, "SET\\Condition0");
    ASSERT_TRUE(kind1 && condition0);
    // The condition itself can be read but not assigned through this path. It changes through the
    // kind property, which creates the element.
    EXPECT_EQ(condition0->value.setter, nullptr);
    EXPECT_EQ(condition0->value.getReferenceType<CommonCore::zdLibElementMetadata>(),
              pliCommandCondition::getStaticMetadata());

    const int32_t never = pliCommandConditionDefinition::getList().getTypeValue("Never");
    // The set is empty, so writing kind 1 puts the new condition at index 0. That is why it is
    // read back through ConditionType0.
    EXPECT_TRUE(setProperty(kind1, set, never)) << "past the end: appended";
    int32_t kind = -1;
    EXPECT_TRUE(getProperty(property(type, "SET\\ConditionType0"), set, kind));
    EXPECT_EQ(kind, never);
    void* element = nullptr;
    EXPECT_TRUE(getProperty(condition0, set, element));
    EXPECT_EQ(element, set->conditions[0]);
    // element still points to the first condition from the call before. Null afterwards shows that
    // the getter succeeds for an index past the end and writes null.
    EXPECT_TRUE(getProperty(property(type, "SET\\Condition2"), set, element));
    EXPECT_EQ(element, nullptr);
    EXPECT_TRUE(setProperty(property(type, "SET\\Mode"), set, int32_t(pliLibEConditionValidationType_AT_LEAST_ONE)));
    EXPECT_EQ(set->mode.m_value, pliLibEConditionValidationType_AT_LEAST_ONE);
}
} // namespace
