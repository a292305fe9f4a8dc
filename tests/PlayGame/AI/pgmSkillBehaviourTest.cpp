// The AI's choice of whom to hit and with which skill: targets ordered by
// aggression or by nearness, the target in hand kept unless another draws
// clearly more aggression, the skill drawn among the AI skills in or out of
// range, the launch with the AI's flag; the comparers and the exchange sort.
#include "support/CharacterTeardown.h"
#include "support/FightOffer.h"
#include "support/LibraryTest.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Fights/pgmMostAgressiveComparer.h"
#include "Play/PlayGame/Fights/pgmNearestComparer.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/AI/pgmSkillBehaviour.h"
#include "Play/PlayGame/AI/pgmBehaviourRandomSkill.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomSkill.h"
#include "Play/PlayLibrary/Skills/pliLibESkillTarget.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include <limits>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using A = pliLibECharacterAttribute;

// One skill of the library: a range condition unless minDist is negative.
struct SkillBehaviourSkillRow
{
    const char* id;
    // Negative means no range condition: loadSkills looks at minDist alone, so {"cut"} gets none,
    // while a minimum of 0.0f already gives one.
    float minDist = -1.0f;
    float maxDist = -1.0f;
};

// One skill entry of a character.
struct SkillBehaviourEntryRow
{
    const char* id;
    // The defaults make a plain {"cut"} entry one that the AI may draw with weight 1 at whatever
    // distance the target stands.
    bool usedByAI = true;
    float okWeight = 1.0f;
    float notOkWeight = 1.0f;
};

// Sets up one world with a fight manager, a skill manager and one skill behaviour. A test loads
// its skills first, then enlists fighters whose entries name those skills by id, then hands the
// behaviour its owner with setOwner.
class SkillBehaviourTest : public ZendelTest::LibraryTest
{
protected:
    // Works from the bottom up: the class keys and tables come first, the world gets its instance
    // table before a character is created in it, and the managers are installed before the
    // behaviour is asked for.
    void SetUp() override
    {
        LibraryTest::SetUp();
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        pgmFightManager::setInstance(fights);
        pgmSkillManager::setInstance(pgmSkillManager::create());
        skillManager = pgmSkillManager::getInstance();
        // Kind 1 is one of the kinds that yield a behaviour, as the first test below checks; the
        // manager that made it must also take it back.
        behaviour = skillManager->createSkillBehaviour(1);
        ASSERT_NE(behaviour, nullptr);
    }
    // Undoes SetUp in reverse. The behaviour goes back while its skill manager still exists, the
    // characters are destroyed while both managers are still installed, and the instance table
    // goes only once no character of the test is left.
    void TearDown() override
    {
        skillManager->releaseSkillBehaviour(behaviour);
        for (pgmGAcCharacter* character : characters)
            ZendelTest::destroyCharacter(character);
        pgmSkillManager::destroyInstance();
        pgmFightManager::destroyInstance();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        LibraryTest::TearDown();
    }

    // Builds a skill library from the rows and loads it under the skill library's file name. Each
    // row's id also becomes the skill's name, which the tests compare to tell which skill was
    // chosen.
    void loadSkills(const std::vector<SkillBehaviourSkillRow>& rows)
    {
        auto* skills = m_builder.createArray<pliSkill>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            pliSkill& skill = skills[i];
            skill.id_skill.setName(m_builder.text(rows[i].id));
            EXPECT_TRUE(skill.name.assign(rows[i].id));
            skill.type = pliLibESkillType_ACTIVE;
            skill.target = pliLibESkillTarget_UNIQUE;
            if (rows[i].minDist >= 0.0f)
            {
                auto* range = m_builder.create<pliSkillCondition_Range>();
                range->minDist = rows[i].minDist;
                range->maxDist = rows[i].maxDist;
                // The conditions are an array of pointers, so even a single range condition needs
                // a slot array of length 1 to hold it.
                auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliSkillCondition>>(1);
                slots[0] = range;
                skill.conditions.set(slots, 1);
            }
        }
        auto* library = m_builder.create<pliSkillLibrary>();
        library->skills.getArray().set(skills, uint32_t(rows.size()));
        // The rows were put straight into the underlying array, so the library is rebuilt after
        // set() and before it is loaded.
        ASSERT_TRUE(library->skills.rebuild());
        ASSERT_TRUE(load(library, "library_skills.zli"));
    }

    // A switched-on fighter on a side at a place, with 100 life, a skill
    // controller and the skill entries (stance ALL), enlisted in the fight.
    pgmGAcCharacter* fighter(const char* name, int32_t side, const CommonCore::zdVec3& at,
                             const std::vector<SkillBehaviourEntryRow>& entries = {})
    {
        // The object's name is what targetNames reads back through the actor, so the fighters of
        // one test need different names.
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
        // helper has to return the character.
        EXPECT_NE(character, nullptr);
        // Entered at once, so that TearDown destroys the character whatever happens later in the
        // test.
        characters.push_back(character);
        auto* definition = m_builder.create<pliCharacter>();
        definition->fight->canBeAttackedByAI = true;
        // Without entries the definition keeps its empty skill sets; that is enough for fighters
        // that only serve as targets.
        if (!entries.empty())
        {
            auto* list = m_builder.createArray<pliSkillCharacter>(uint32_t(entries.size()));
            for (size_t i = 0; i < entries.size(); ++i)
            {
                EXPECT_TRUE(list[i].id_skill.assign(entries[i].id));
                list[i].usedByAI = entries[i].usedByAI;
                list[i].rangeOkWeight = entries[i].okWeight;
                list[i].rangeNotOkWeight = entries[i].notOkWeight;
            }
            auto* sets = m_builder.createArray<pliSkillSetCharacter>(1);
            sets[0].stance = pliLibEActionStance_ALL;
            sets[0].skills.set(list, uint32_t(entries.size()));
            definition->skillSets.set(sets, 1);
        }
        character->setCharacterElement(definition);
        // State and skill controller are created apart from the character and tied to it both
        // ways: each learns its owner, and the character is then given each of them.
        auto* state = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        state->setOwner(character);
        state->initialise(true);
        state->setAttributeBase(A::pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        state->setLife(100.0f);
        character->setCharacterState(state);
        auto* skills = gcoInstanceAs<pgmGCoSkillController>(
            gcoGameObjectDefinition::createByNameWithArg("PlaySkillController", 0));
        EXPECT_NE(skills, nullptr);
        skills->setOwner(character);
        character->setSkillController(skills);
        // The controller takes its entries from the same definition the character has, and only
        // once owner and controller know each other.
        skills->setSkillSets(definition);
        character->setEnabled(true);
        character->setPosition(at);
        // The side has to be offered before engageFighter, which then must accept the character;
        // fighterOf finds an entry only for an enlisted actor.
        ZendelTest::offerFight(character, side);
        EXPECT_TRUE(fights->engageFighter(character));
        return character;
    }
    // Aggression is kept between the fight's entries, not between the actors, so the tests go
    // through this lookup for addAggro and forgetOpponent.
    pgmFightingCharacter* fighterOf(const gcoGameActor* actor) const { return fights->getFightingCharacter(actor); }

    // Names of the behaviour's candidates in the order it would try them. The owner must be set
    // beforehand, since side, distance and aggression are all judged from it.
    std::vector<std::string> targetNames()
    {
        CommonCore::zdVector<pgmFightingCharacter*> list;
        behaviour->collectCandidates(&fights->getInstanceData(), list);
        std::vector<std::string> names;
        for (pgmFightingCharacter* entry : list)
            names.push_back(entry->getActor()->getName());
        return names;
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    // Borrowed from the installed instance; destroyInstance in TearDown ends its life.
    pgmFightManager* fights = nullptr;
    pgmSkillManager* skillManager = nullptr;
    pgmSkillBehaviour* behaviour = nullptr;
    // Each character made by fighter(), in order of creation, for TearDown to destroy.
    std::vector<pgmGAcCharacter*> characters;
};

// Walks the kinds 0 to 6: 1, 2, 4 and 5 yield a behaviour, while 0, 3 and 6 yield null.
TEST_F(SkillBehaviourTest, ManagerMakesSkillBehavioursForTheKindsThatChooseThroughIt)
{
    const struct
    {
        int32_t kind;
        bool made;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, true}, {5, true}, {6, false}};
    for (const auto& c : cases)
    {
        pgmSkillBehaviour* made = skillManager->createSkillBehaviour(c.kind);
        EXPECT_EQ(made != nullptr, c.made) << c.kind;
        skillManager->releaseSkillBehaviour(made);
    }
    // Releasing null has to be harmless; the loop above already relies on it for the kinds that
    // make nothing.
    skillManager->releaseSkillBehaviour(nullptr);
}

// Sorts one list twice, first by distance and then by aggression, so the second sort starts from
// the order the first one left.
TEST_F(SkillBehaviourTest, ExchangeSortPutsTheBestKeyFirstWithEitherComparer)
{
    pgmGAcCharacter* me = fighter("me", pgmFightSide_ALLY, {0, 0, 0});
    // Nearest by full 3D distance: "high" is nearer on the ground but far up.
    pgmGAcCharacter* high = fighter("high", pgmFightSide_ENEMY, {100, 0, 500});
    pgmGAcCharacter* mid = fighter("mid", pgmFightSide_ENEMY, {300, 0, 0});
    pgmGAcCharacter* near = fighter("near", pgmFightSide_ENEMY, {0, 200, 0});
    // Filled as high, mid, near, the reverse of the expected order. The distances from the origin
    // are about 510 (100 across, 500 up), 300 and 200; measured on the ground alone, high would
    // win with 100.
    CommonCore::zdVector<pgmFightingCharacter*> list;
    for (gcoGameActor* actor :
         {static_cast<gcoGameActor*>(high), static_cast<gcoGameActor*>(mid), static_cast<gcoGameActor*>(near)})
        ASSERT_TRUE(list.pushBack(fighterOf(actor)));
    list.sort(pgmNearestComparer(me));
    EXPECT_EQ(list[0], fighterOf(near));
    EXPECT_EQ(list[1], fighterOf(mid));
    EXPECT_EQ(list[2], fighterOf(high));

    // high stands last after the first sort, so its 40 against mid's 10 has to carry it over the
    // whole list to the front. Only the front place is checked.
    fighterOf(me)->addAggro(fighterOf(high), 40.0f);
    fighterOf(me)->addAggro(fighterOf(mid), 10.0f);
    pgmMostAgressiveComparer aggressive(me);
    // The comparer is given an actor and looks up that actor's entry in the fight, which holds the
    // aggression it compares.
    ASSERT_EQ(aggressive.getOwnerFighter(), fighterOf(me));
    list.sort(aggressive);
    EXPECT_EQ(list[0], fighterOf(high));
    // A missing fighter, or a comparer without an owner, answers false instead of reading through
    // null.
    EXPECT_FALSE(aggressive.compare(nullptr, list[0]));
    EXPECT_FALSE(pgmMostAgressiveComparer(nullptr).compare(list[0], list[1]));
}

// The friend at 10, the dead one at 20 and the hidden one at 30 all stand nearer than the two
// valid enemies, so a filter that let one of them through would put it at the head of the list.
TEST_F(SkillBehaviourTest, CandidatesAreTargetableEnemiesByAggressionElseNearest)
{
    pgmGAcCharacter* me = fighter("me", pgmFightSide_ALLY, {0, 0, 0});
    fighter("friend", pgmFightSide_ALLY, {10, 0, 0});
    pgmGAcCharacter* far = fighter("far", pgmFightSide_ENEMY, {900, 0, 0});
    fighter("close", pgmFightSide_ENEMY, {300, 0, 0});
    pgmGAcCharacter* dead = fighter("dead", pgmFightSide_ENEMY, {20, 0, 0});
    pgmGAcCharacter* hidden = fighter("hidden", pgmFightSide_ENEMY, {30, 0, 0});
    pgmGetCharacterState(dead)->setDead(true);
    // Setting this state to 1 is what takes the character out of the candidates, whatever its name
    // suggests.
    pgmGetCharacterState(hidden)->setStateValue(pliECharacterStateType_ALLOW_TARGETABLE, 1);
    behaviour->setOwner(me);

    // No aggression yet, so distance decides: 300 comes before 900.
    EXPECT_EQ(targetNames(), (std::vector<std::string>{"close", "far"}));
    // Aggression outranks distance: far now leads although it stands three times as far away.
    fighterOf(me)->addAggro(fighterOf(far), 20.0f);
    EXPECT_EQ(targetNames(), (std::vector<std::string>{"far", "close"}));
}

// The held target survives a small lead but not a larger one: against 10, a rival with 11 is
// passed over while one with 11.5 takes its place. A held target with no aggression loses to a
// rival with 5.
TEST_F(SkillBehaviourTest, TargetInHandIsKeptUnlessAnotherDrawsClearlyMoreAggression)
{
    loadSkills({{"cut"}});
    pgmGAcCharacter* me = fighter("me", pgmFightSide_ALLY, {0, 0, 0}, {{"cut"}});
    // Different hostile sides, so that aggression towards one leaves the
    // other's untouched.
    pgmGAcCharacter* held = fighter("held", pgmFightSide_ENEMY, {100, 0, 0});
    pgmGAcCharacter* other = fighter("other", pgmFightSide_NEUTRAL, {200, 0, 0});
    behaviour->setOwner(me);
    const struct
    {
        float heldAggro;
        float otherAggro;
        const gcoGameActor* expected;
    } cases[] = {{10.0f, 11.0f, held}, {10.0f, 11.5f, other}, {10.0f, 30.0f, other}, {0.0f, 5.0f, other}};
    for (const auto& c : cases)
    {
        pgmFightingCharacter* mine = fighterOf(me);
        // addAggro adds to what is there, so both opponents are forgotten first; otherwise the
        // sums of earlier rows would decide the later ones.
        mine->forgetOpponent(fighterOf(held));
        mine->forgetOpponent(fighterOf(other));
        // Both figures are doubled, which leaves their ratio as in the row: 20 against 22 keeps
        // the held target, 20 against 23 does not.
        mine->addAggro(fighterOf(held), 2.0f * c.heldAggro);
        mine->addAggro(fighterOf(other), 2.0f * c.otherAggro);
        // Set again in each row, because the launch of the row before may have left another target
        // in hand.
        me->setTargetByType(pgmTargetKind_CURRENT_SKILL, held);
        const pliSkill* definition = nullptr;
        gcoGameActor* target = nullptr;
        EXPECT_TRUE(behaviour->chooseAndLaunch(nullptr, &definition, &target)) << c.otherAggro;
        EXPECT_EQ(target, c.expected) << c.heldAggro << " " << c.otherAggro;
        ASSERT_NE(definition, nullptr);
        EXPECT_STREQ(definition->name.get(), "cut");
    }
    // No controller update runs between the launches, so a skill bearing the AI's flag must still
    // be waiting in the owner's queue.
    EXPECT_TRUE(me->getSkillController()->hasQueuedSkillWithFlags(4));
}

// Five entries go in and three candidates come out: blocked falls away because it is out of range
// with weight 0 there, human because the AI may not use it.
TEST_F(SkillBehaviourTest, SkillsBecomeCandidatesByTheirWeightForTheGap)
{
    loadSkills(
        {{"near", 0.0f, 5000.0f}, {"far", 2000.0f, 3000.0f}, {"free"}, {"blocked", 2000.0f, 3000.0f}, {"human"}});
    pgmGAcCharacter* me = fighter("me", pgmFightSide_ALLY, {0, 0, 0},
                                  {{"near", true, 0.0f, 0.0f},
                                   {"far", true, 1.0f, 2.0f},
                                   {"free", true, 1.0f, 3.0f},
                                   {"blocked", true, 1.0f, 0.0f},
                                   {"human", false, 1.0f, 1.0f}});
    pgmGAcCharacter* foe = fighter("foe", pgmFightSide_ENEMY, {1000, 0, 0});
    behaviour->setOwner(me);
    // Measured with the edge distance helper instead of taken as 1000 from the positions. Were it
    // exactly 1000, the gap of far would be 1000 (2000 - 1000) and that of free 1001.
    const float dist = pgmGetCharacterEdgeDistance(me, foe);

    // The result is a draw among the candidates, so only its target is checked and not its name;
    // the candidate list itself is examined instead.
    pgmSkill* skill = behaviour->chooseSkill(&fights->getInstanceData(), me, foe);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getTarget(), foe);
    const auto& candidates = behaviour->getCandidates();
    // In range with no weight stays; out of range needs a weight; no range
    // condition counts as out of range by dist + 1; not the AI's is skipped.
    ASSERT_EQ(candidates.getCount(), 3);
    EXPECT_STREQ(candidates[0].definition->name.get(), "near");
    EXPECT_EQ(candidates[0].gap, 0.0f);
    EXPECT_STREQ(candidates[1].definition->name.get(), "far");
    EXPECT_FLOAT_EQ(candidates[1].gap, 2000.0f - dist);
    EXPECT_STREQ(candidates[2].definition->name.get(), "free");
    EXPECT_FLOAT_EQ(candidates[2].gap, dist + 1.0f);
    // chooseSkill hands over a skill without launching it, so the caller has to give it back to
    // the manager.
    skillManager->releaseSkill(skill);

    // Not a character: no skill.
    EXPECT_EQ(behaviour->chooseSkill(&fights->getInstanceData(), me, nullptr), nullptr);
}

// Falling through to the next target: hated leads by aggression but at 3000 lies beyond the reach
// of 500, where stab weighs 0, so close at 100 is tried and hit.
TEST_F(SkillBehaviourTest, NextTargetIsTriedWhenTheBestHasNoUsableSkill)
{
    // Only within reach, and no weight out of range.
    loadSkills({{"stab", 0.0f, 500.0f}});
    pgmGAcCharacter* me = fighter("me", pgmFightSide_ALLY, {0, 0, 0}, {{"stab", true, 1.0f, 0.0f}});
    pgmGAcCharacter* hated = fighter("hated", pgmFightSide_ENEMY, {3000, 0, 0});
    // On another side than hated, so the aggression added for hated stays with hated.
    pgmGAcCharacter* close = fighter("close", pgmFightSide_NEUTRAL, {100, 0, 0});
    fighterOf(me)->addAggro(fighterOf(hated), 40.0f);
    behaviour->setOwner(me);
    EXPECT_EQ(targetNames(), (std::vector<std::string>{"hated", "close"}));
    gcoGameActor* target = nullptr;
    // Either output may be left out; here only the target is asked for.
    EXPECT_TRUE(behaviour->chooseAndLaunch(nullptr, nullptr, &target));
    EXPECT_EQ(target, close);
}

TEST_F(SkillBehaviourTest, RandomSkillAimsAtTheFirstEnemyOfTheFightsExchangeSortAsFightersMove)
{
    // Joined in this order, which the exchange sort starts from: an ally
    // nearer than every enemy is passed over, equal distances go to the
    // later fighter, and a fighter without a distance (NaN) swaps with
    // everything, so that the one after it comes first.
    loadSkills({{"cut"}});
    pgmGAcCharacter* me = fighter("me", pgmFightSide_ALLY, {0, 0, 0}, {{"cut"}});
    pgmGAcCharacter* pal = fighter("pal", pgmFightSide_ALLY, {10, 0, 0});
    pgmGAcCharacter* c = fighter("c", pgmFightSide_ENEMY, {150, 0, 0});
    pgmGAcCharacter* a = fighter("a", pgmFightSide_ENEMY, {300, 0, 0});
    pgmGAcCharacter* b = fighter("b", pgmFightSide_ENEMY, {200, 0, 0});
    auto* entry = m_builder.create<pliRandomSkill>();
    EXPECT_TRUE(entry->id_skill.assign("cut"));
    // The only entry, so the random draw cannot give anything but "cut".
    entry->weight = 1u;
    auto* entries = m_builder.createSlots<CommonCore::zdLibPtr<pliRandomSkill>>(1);
    entries[0] = entry;
    auto* definition = m_builder.create<pliBehaviourRandomSkill>();
    definition->randomSkills.set(entries, 1);
    // Makes the behaviour look for its target among the fighters instead of keeping the one the
    // owner has.
    definition->useCurrentTarget = false;
    auto* random = gcoInstanceAs<pgmBehaviourRandomSkill>(pgmBehaviour::createByClassName("pgmBehaviourRandomSkill"));
    ASSERT_NE(random, nullptr);
    random->setOwner(me);
    random->setDefinition(definition);
    // Put straight into the picking stage with no time left to wait, one update settles the skill;
    // the rows below then enqueue that same skill again and again.
    random->setStage(pgmRandomSkillStage_PICKING_SKILL);
    random->setWaitingTime(0.0f);
    random->update(nullptr);
    ASSERT_NE(random->getSkillToEnqueue(), nullptr);
    pgmGCoSkillController* skills = me->getSkillController();

    // A NaN coordinate makes the distance NaN too, and each ordered comparison with NaN is false.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float pal, c, a, b;
        const gcoGameActor* expected;
    } cases[] = {
        {10.0f, 150.0f, 300.0f, 200.0f, c}, {10.0f, 400.0f, 300.0f, 200.0f, b}, {500.0f, 400.0f, 300.0f, 350.0f, a},
        {10.0f, 400.0f, 250.0f, 250.0f, b}, {10.0f, 150.0f, nan, 300.0f, b},
    };
    // The last two rows show the sort at work. With c at 400 and a and b both at 250, a displaces
    // c and b then displaces a on the tie. With a at NaN, a takes the front place and loses it to
    // b at 300, so c at 150 is not picked.
    for (const auto& row : cases)
    {
        skills->cancelCurrentSkill(pgmSkillEndReason_SKILL_CANCEL);
        // Only the positions change between rows; the fighters stay enlisted, so the order the
        // sort starts from remains the order of joining.
        pal->setPosition({row.pal, 0, 0});
        c->setPosition({row.c, 0, 0});
        a->setPosition({row.a, 0, 0});
        b->setPosition({row.b, 0, 0});
        EXPECT_TRUE(random->enqueueSkill());
        const int32_t queued = skills->getQueuedCount();
        // The launch may still be queued or already be running. The last queued entry is the
        // newest, and with an empty queue the current skill must be the one.
        const pgmSkill* launched = queued ? skills->getQueuedSkill(queued - 1) : skills->getCurrentSkill();
        ASSERT_NE(launched, nullptr);
        EXPECT_EQ(launched->getTarget(), row.expected) << row.pal << " " << row.c << " " << row.a << " " << row.b;
    }
    // Made by this test and not by the skill manager, so TearDown does not know of it.
    pgmBehaviour::destroyBehaviour(random);
}

// Two ways to come away empty: first no owner at all, then an owner whose only skill cannot be
// drawn.
TEST_F(SkillBehaviourTest, NothingIsLaunchedWithoutOwnerOrUsableSkill)
{
    loadSkills({{"cut"}});
    const pliSkill* definition = nullptr;
    gcoGameActor* target = nullptr;
    EXPECT_FALSE(behaviour->chooseAndLaunch(nullptr, &definition, &target));
    // "cut" has no range condition and so counts as out of range at any distance; with weight 0
    // there it never becomes a candidate, even with a foe in the fight.
    pgmGAcCharacter* me = fighter("me", pgmFightSide_ALLY, {0, 0, 0}, {{"cut", true, 1.0f, 0.0f}});
    fighter("foe", pgmFightSide_ENEMY, {1000, 0, 0});
    behaviour->setOwner(me);
    EXPECT_FALSE(behaviour->chooseAndLaunch(nullptr, &definition, &target));
    EXPECT_EQ(definition, nullptr);
    EXPECT_EQ(target, nullptr);
    // A failed choice must not leave a skill behind in the manager.
    EXPECT_EQ(skillManager->getSkillCount(), 0);
}
} // namespace
