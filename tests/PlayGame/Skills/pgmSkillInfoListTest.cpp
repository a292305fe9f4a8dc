// The skill info list: built from a character's skill sets, sorted with the
// records of stance ALL first, walked by stance and purpose, searched by
// name, order and purpose under the entries' conditions.

#include "support/LibraryTest.h"

#include "Play/PlayGame/Skills/pgmSkillInfoIteratorByStanceAndPurpose.h"
#include "Play/PlayGame/Skills/pgmSkillInfoList.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// One entry of a test skill set. Because holds defaults to true, most entries need only an id, as
// in {"slash"}; an entry meant to fail its conditions adds the flag, as in {"kick", false}.
struct SkillInfoListEntry
{
    const char* id;
    bool holds = true;
};

// A stance with its entries. The stance stays a plain integer until skillSets() casts it to the
// library's enum. Two sets may share a stance, as the two ALL sets of m_sets do.
struct SkillInfoListSet
{
    int32_t stance;
    std::vector<SkillInfoListEntry> entries;
};

// Puts a library of four skills in place before each test and turns nested initializer lists into
// character definitions. Lists and walks are compared as strings of the form stance:id, so a
// mismatch shows the whole order at once.
class SkillInfoListTest : public ZendelTest::LibraryTest
{
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        struct Known
        {
            const char* id;
            pliLibESkillPurpose purpose;
        };
        // These four ids are the ones a build can resolve. Two of them share ATTACK_DAMAGE, so a
        // search by purpose can have more than one match, and "heal" has NONE, so that value can
        // be searched for like the others.
        const std::vector<Known> known = {{"slash", pliLibESkillPurpose_ATTACK_DAMAGE},
                                          {"kick", pliLibESkillPurpose_ATTACK_DAMAGE},
                                          {"push", pliLibESkillPurpose_ATTACK_PUSH},
                                          {"heal", pliLibESkillPurpose_NONE}};
        pliSkill* skills = m_builder.createArray<pliSkill>(uint32_t(known.size()));
        for (size_t i = 0; i < known.size(); ++i)
        {
            skills[i].id_skill.setName(m_builder.text(known[i].id));
            skills[i].purpose = known[i].purpose;
        }
        auto* library = m_builder.create<pliSkillLibrary>();
        library->skills.getArray().set(skills, uint32_t(known.size()));
        // The skills are named and set into the array before the rebuild, and the library is
        // loaded after it. A failed ASSERT_TRUE here ends SetUp, and the test body is then not
        // run.
        ASSERT_TRUE(library->skills.rebuild());
        ASSERT_TRUE(load(library, "library_skills.zli"));
    }

    // A condition set that holds or not, whatever the context.
    pliCommandCondition_Set* conditionSet(bool holds)
    {
        auto* set = m_builder.create<pliCommandCondition_Set>();
        auto* never = m_builder.create<pliCommandCondition_Never>();
        // isFalse inverts the result of a condition: Never with isFalse true holds, and with false
        // it fails. The wanted outcome can therefore be passed straight in.
        never->isFalse = holds;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliCommandCondition>>(1);
        slots[0] = never;
        set->conditions.set(slots, 1);
        return set;
    }

    // Sets and entries keep the order in which they are given. The order matters to the tests,
    // because it decides how records of the same stance end up after the sort.
    pliSkillSetCharacter* skillSets(const std::vector<SkillInfoListSet>& sets)
    {
        pliSkillSetCharacter* made = m_builder.createArray<pliSkillSetCharacter>(uint32_t(sets.size()));
        for (size_t s = 0; s < sets.size(); ++s)
        {
            made[s].stance = pliLibEActionStance(sets[s].stance);
            const uint32_t count = uint32_t(sets[s].entries.size());
            pliSkillCharacter* entries = m_builder.createArray<pliSkillCharacter>(count);
            for (uint32_t e = 0; e < count; ++e)
            {
                entries[e].id_skill.assign(sets[s].entries[e].id);
                // Only the failing entries carry a set: the others pass without one.
                if (!sets[s].entries[e].holds)
                    entries[e].conditionSet = conditionSet(false);
            }
            made[s].skills.set(entries, count);
        }
        return made;
    }

    pliCharacter* character(const std::vector<SkillInfoListSet>& sets)
    {
        auto* definition = m_builder.create<pliCharacter>();
        definition->skillSets.set(skillSets(sets), uint32_t(sets.size()));
        return definition;
    }

    // "stance:id" of each record in list order.
    static std::vector<std::string> describe(const pgmSkillInfoList& list)
    {
        std::vector<std::string> seen;
        for (int32_t i = 0; i < list.getCount(); ++i)
            seen.push_back(std::to_string(list.at(i)->stance) + ":" + list.at(i)->skill->getId());
        return seen;
    }

    // Takes an rvalue so that a temporary iterator can be passed in directly, and uses it up. The
    // stance and purpose iterators arrive through the same base reference, so their filtering has
    // to work through isValid(), next() and current() as called here.
    static std::vector<std::string> walk(pgmSkillInfoIterator&& iterator)
    {
        std::vector<std::string> seen;
        for (; iterator.isValid(); iterator.next())
            seen.push_back(std::to_string(iterator.current().stance) + ":" + iterator.current().skill->getId());
        return seen;
    }

    // NORMAL 4, OFFENSIVE 2, ALL 16; "ghost" is no skill of the library.
    // "kick" fails its conditions.
    const std::vector<SkillInfoListSet> m_sets = {
        {pliLibEActionStance_NORMAL, {{"slash"}, {"ghost"}, {"heal"}}},
        {pliLibEActionStance_ALL, {{"kick", false}}},
        {pliLibEActionStance_OFFENSIVE, {{"push"}, {"slash"}}},
        {pliLibEActionStance_ALL, {{"slash"}}},
    };
};

TEST_F(SkillInfoListTest, BuildKeepsKnownSkillsWithAllFirstThenByStance)
{
    // In set order the known skills are 4:slash, 4:heal, 16:kick, 2:push, 2:slash and 16:slash;
    // "ghost" gets no record. "kick" stays although its conditions fail, since building does not
    // test them.
    pliCharacter* definition = character(m_sets);
    pgmSkillInfoList list;
    ASSERT_TRUE(list.build(definition));
    // The exchange sort moves records of one stance past each other: "push"
    // came before the offensive "slash", "slash" before "heal".
    const std::vector<std::string> sorted = {"16:kick", "16:slash", "2:slash", "2:push", "4:slash", "4:heal"};
    // Order within a stance is checked too, so a stable sort would fail here by putting 2:push
    // before 2:slash. Position 0 exchanges 4:slash for 16:kick. Position 1 exchanges 4:heal for
    // 2:push and then 2:push for 16:slash, which leaves 2:push behind 2:slash.
    EXPECT_EQ(describe(list), sorted);
    // A record's entry and its library skill must still belong together after the sort has moved
    // the records.
    for (int32_t i = 0; i < list.getCount(); ++i)
        EXPECT_STREQ(list.at(i)->entry->id_skill.get(), list.at(i)->skill->getId());
    // The index one past the last record gives null.
    EXPECT_EQ(list.at(list.getCount()), nullptr);

    // The bare skill sets give the same list; a new build replaces the old.
    pgmSkillInfoList fromGroups;
    // This first build leaves a "heal" record of stance SLEEP. If buildFromGroups() added to the
    // list instead of replacing it, that record would show up in the comparison below.
    ASSERT_TRUE(fromGroups.build(character({{pliLibEActionStance_SLEEP, {{"heal"}}}})));
    ASSERT_TRUE(fromGroups.buildFromGroups(definition->skillSets.get(), definition->skillSets.getCount()));
    EXPECT_EQ(describe(fromGroups), sorted);

    // No definition, no sets or no known skill: an empty list.
    EXPECT_TRUE(list.build(character({{pliLibEActionStance_NORMAL, {{"ghost"}}}})));
    // The list held six records before this build, so a build that finds nothing still drops the
    // old ones, and it reports success.
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(fromGroups.build(nullptr));
    EXPECT_TRUE(fromGroups.isEmpty());
    // With a null pointer the count of 3 has no effect, and the call still succeeds.
    EXPECT_TRUE(list.buildFromGroups(nullptr, 3));
    EXPECT_TRUE(list.isEmpty());
}

// The walks take no condition context, so "kick" is listed although its conditions fail. A stance
// without records of its own, such as SLEEP here, still sees those of ALL.
TEST_F(SkillInfoListTest, WalksSeeTheirStanceAndAllAndKeepToThePurpose)
{
    pgmSkillInfoList list;
    ASSERT_TRUE(list.build(character(m_sets)));

    EXPECT_EQ(walk(pgmSkillInfoIterator(list)), describe(list));
    struct Case
    {
        int32_t stance;
        int32_t purpose; // -1: any
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {pliLibEActionStance_NORMAL, -1, {"16:kick", "16:slash", "4:slash", "4:heal"}},
        {pliLibEActionStance_OFFENSIVE, -1, {"16:kick", "16:slash", "2:slash", "2:push"}},
        {pliLibEActionStance_SLEEP, -1, {"16:kick", "16:slash"}},
        {pliLibEActionStance_NORMAL, pliLibESkillPurpose_ATTACK_DAMAGE, {"16:kick", "16:slash", "4:slash"}},
        {pliLibEActionStance_OFFENSIVE, pliLibESkillPurpose_ATTACK_PUSH, {"2:push"}},
        {pliLibEActionStance_NORMAL, pliLibESkillPurpose_NONE, {"4:heal"}},
        {pliLibEActionStance_NORMAL, pliLibESkillPurpose_ATTACK_PUSH, {}},
    };
    for (const Case& c : cases)
    {
        // "Any purpose" needs a negative marker because NONE is itself a purpose to ask for: with
        // it the NORMAL walk gives only 4:heal, while -1 gives all four visible records.
        const std::vector<std::string> seen =
            c.purpose < 0 ? walk(pgmSkillInfoIteratorByStance(list, c.stance))
                          : walk(pgmSkillInfoIteratorByStanceAndPurpose(list, c.stance, c.purpose));
        EXPECT_EQ(seen, c.expected) << "stance " << c.stance << " purpose " << c.purpose;
    }
    // On an empty list an iterator is invalid from the start, so isValid() has to be asked before
    // current() is read.
    pgmSkillInfoList empty;
    EXPECT_FALSE(pgmSkillInfoIteratorByStance(empty, pliLibEActionStance_NORMAL).isValid());
}

// The status tells how far a search got: 3 for a record found, 2 for a match whose conditions
// fail, 1 for a name that no visible record has, and 0 when a search by purpose or index meets no
// matching record.
TEST_F(SkillInfoListTest, FindsAnswerTheFirstPassingRecordAndHowFarTheyGot)
{
    pgmSkillInfoList list;
    ASSERT_TRUE(list.build(character(m_sets)));
    pliConditionContext context;
    const pliConditionContext* conditions = &context;
    const int32_t normal = pliLibEActionStance_NORMAL;
    const int32_t offensive = pliLibEActionStance_OFFENSIVE;
    const int32_t sleep = pliLibEActionStance_SLEEP;

    // Each search answers "stance:id" for a record, the id for a skill, "-" for nothing.
    using Search = std::function<std::string(int32_t * status)>;
    // Both wrappers copy the inner lambda with [=], because the Search objects outlive the
    // expressions that make them. The inner lambdas hold list, conditions and the stances by
    // reference, so these must live as long as the cases.
    auto record = [&](auto find)
    {
        return Search(
            [=](int32_t* status)
            {
                const pgmSkillInfo* info = find(status);
                return info ? std::to_string(info->stance) + ":" + info->skill->getId() : std::string("-");
            });
    };
    auto skill = [&](auto find)
    {
        return Search(
            [=](int32_t* status)
            {
                const pliSkill* found = find(status);
                return found ? std::string(found->getId()) : std::string("-");
            });
    };
    struct Case
    {
        const char* label;
        Search search;
        const char* expected;
        int32_t expectedStatus;
    };
    // findNth() counts failing records too. NORMAL sees 16:kick, 16:slash, 4:slash and 4:heal, so
    // index 3 is "heal" even though "kick" fails, index 0 stops at "kick" with status 2, and index
    // 4 is past the end.
    const std::vector<Case> cases = {
        // Without a context every record passes; with one "kick" fails.
        {"first", skill([&](int32_t* s) { return list.findFirst(normal, nullptr, s); }), "kick", 3},
        {"first passing", skill([&](int32_t* s) { return list.findFirst(normal, conditions, s); }), "slash", 3},
        {"by purpose",
         skill([&](int32_t* s)
               { return list.findFirstByPurpose(offensive, pliLibESkillPurpose_ATTACK_PUSH, conditions, s); }),
         "push", 3},
        {"no such purpose",
         skill([&](int32_t* s)
               { return list.findFirstByPurpose(normal, pliLibESkillPurpose_ATTACK_PUSH, conditions, s); }),
         "-", 0},
        {"purpose past a failing record",
         skill([&](int32_t* s)
               { return list.findFirstByPurpose(sleep, pliLibESkillPurpose_ATTACK_DAMAGE, conditions, s); }),
         "slash", 3},
        {"name of the stance", record([&](int32_t* s) { return list.findByName(normal, "heal", conditions, s); }),
         "4:heal", 3},
        {"name of ALL first", record([&](int32_t* s) { return list.findByName(offensive, "slash", conditions, s); }),
         "16:slash", 3},
        {"name in another stance", record([&](int32_t* s) { return list.findByName(normal, "push", conditions, s); }),
         "-", 1},
        {"name failing", record([&](int32_t* s) { return list.findByName(normal, "kick", conditions, s); }), "-", 2},
        {"name unconditioned", record([&](int32_t* s) { return list.findByName(normal, "kick", nullptr, s); }),
         "16:kick", 3},
        {"no name", record([&](int32_t* s) { return list.findByName(normal, nullptr, nullptr, s); }), "-", 1},
        {"any stance", record([&](int32_t* s) { return list.findByNameAnyStance("push", conditions, s); }), "2:push",
         3},
        {"any stance missing", record([&](int32_t* s) { return list.findByNameAnyStance("ghost", conditions, s); }),
         "-", 1},
        {"nth 0 failing", skill([&](int32_t* s) { return list.findNth(normal, 0, conditions, s); }), "-", 2},
        {"nth 0", skill([&](int32_t* s) { return list.findNth(normal, 0, nullptr, s); }), "kick", 3},
        {"nth 3", skill([&](int32_t* s) { return list.findNth(normal, 3, conditions, s); }), "heal", 3},
        {"nth past the end", skill([&](int32_t* s) { return list.findNth(normal, 4, conditions, s); }), "-", 0},
        {"empty list", skill([&](int32_t* s) { return pgmSkillInfoList().findFirst(normal, nullptr, s); }), "-", 0},
    };
    for (const Case& c : cases)
    {
        // No case expects -1, so a search that leaves the status unwritten is noticed.
        int32_t status = -1;
        EXPECT_EQ(c.search(&status), c.expected) << c.label;
        EXPECT_EQ(status, c.expectedStatus) << c.label;
    }
    // The status is optional.
    EXPECT_EQ(list.findFirst(normal, conditions), pliSkillLibrary::findSkill("slash"));
}
} // namespace
