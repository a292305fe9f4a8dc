// The launch check of a skill against characters standing in a world: costs,
// the need of a target, and each kind of condition with its failure code,
// the first failure in condition order winning; the character state's
// gauges, attributes and costs it reads; the fight manager's alive and
// in-fight answers; melee and edge distances; and the required stance.
#include "support/HostFixture.h"
#include "support/CharacterTeardown.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Skills/pgmConditionChecker.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Alive.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_CharacterAttribute.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_CharacterPoint.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Generic.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_IsFighting.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Stance.h"
#include "hostLibraryWriter.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibPtr;

// Places a caster and a target in a level world with a fight manager installed, and offers small
// builders for skills and conditions. The builders take their objects from m_builder, so a test
// never frees them itself; they stay valid until TearDown clears the builder.
class ConditionCheckerTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        ASSERT_NE(fights, nullptr);
        // The checker's static calls take no manager argument, so the one made here is installed
        // as the shared instance. The fights member is a plain pointer to it, and TearDown ends it
        // through destroyInstance.
        pgmFightManager::setInstance(fights);
        // Two characters 300 apart with melee ranges 40 and 60: edge distance 200.
        caster = spawn("caster", 0.0f, 40.0f);
        target = spawn("target", 300.0f, 60.0f);
    }
    void TearDown() override
    {
        // The characters go first, while the fight manager, their definitions in m_builder and the
        // instance table still exist.
        for (auto* character : characters)
            ZendelTest::destroyCharacter(character);
        pgmFightManager::destroyInstance();
        m_builder.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        HostTest::TearDown();
    }

    // A character with a definition of that melee range and a state with
    // life, concentration and rage maxima of 100 and full gauges.
    pgmGAcCharacter* spawn(const char* name, float x, float meleeRange)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        const float position[3] = {x, 0.0f, 0.0f};
        object.setPosition(position);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        EXPECT_NE(character, nullptr);
        auto* definition = m_builder.create<pliCharacter>();
        definition->fight->meleeRange = meleeRange;
        character->setCharacterElement(definition);
        auto* state = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        EXPECT_NE(state, nullptr);
        // The maxima have to be set before the gauges, because setLife and setConcentration clamp
        // to them; full gauges set first would be cut down to the old maximum.
        for (auto max : {pliLibECharacterAttribute_LIFE_MAX, pliLibECharacterAttribute_CONCENTRATION_MAX,
                         pliLibECharacterAttribute_RAGE_MAX})
            state->setAttributeBase(max, 100.0f);
        state->setLife(100.0f);
        state->setConcentration(100.0f);
        state->setRage(100.0f);
        character->setCharacterState(state);
        characters.push_back(character);
        return character;
    }
    pgmCharacterState* stateOf(pgmGAcCharacter* character) { return character->getCharacterState(); }

    // Builds a skill that holds the conditions in the order given. The order matters, because the
    // launch check answers with the code of the first condition that fails. An empty list gives a
    // skill with zero conditions.
    pliSkill* skill(const std::vector<pliSkillCondition*>& conditions)
    {
        auto* skill = m_builder.create<pliSkill>();
        auto* slots = m_builder.createSlots<zdLibPtr<pliSkillCondition>>(uint32_t(conditions.size()));
        for (size_t i = 0; i < conditions.size(); ++i)
            slots[i] = conditions[i];
        skill->conditions.set(slots, uint32_t(conditions.size()));
        return skill;
    }
    // The bounds apply to the edge distance, not to the distance between positions, and the upper
    // one is inclusive: at 200 apart, a maxDist of 200 passes and 199.5 fails.
    pliSkillCondition_Range* range(float minDist, float maxDist)
    {
        auto* range = m_builder.create<pliSkillCondition_Range>();
        range->minDist = minDist;
        range->maxDist = maxDist;
        return range;
    }
    pliSkillCondition_Alive* alive(pliEConditionAlive value)
    {
        auto* alive = m_builder.create<pliSkillCondition_Alive>();
        alive->value = value;
        return alive;
    }
    pliSkillCondition_IsFighting* fighting(bool value)
    {
        auto* fighting = m_builder.create<pliSkillCondition_IsFighting>();
        fighting->value = value;
        return fighting;
    }
    // The comparison reads from actor to value, so LESS with 1 holds when the attribute is below
    // 1. The onTarget flag picks whether the target's or the caster's attribute is read.
    pliSkillCondition_CharacterAttribute* attribute(pliLibECharacterAttribute which, pliLibEComparatorType comp,
                                                    float value, bool onTarget)
    {
        auto* condition = m_builder.create<pliSkillCondition_CharacterAttribute>();
        condition->attribute = which;
        condition->comp = comp;
        condition->value = value;
        condition->onTarget = onTarget;
        return condition;
    }
    // With percent set, value is compared with the gauge's share of its maximum on a scale of 0 to
    // 100; otherwise it is compared with the raw points.
    pliSkillCondition_CharacterPoint* point(pliLibECharacterPoint which, pliLibEComparatorType comp, float value,
                                            bool percent, bool onTarget)
    {
        auto* condition = m_builder.create<pliSkillCondition_CharacterPoint>();
        condition->point = which;
        condition->comp = comp;
        condition->value = value;
        condition->percent = percent;
        condition->onTarget = onTarget;
        return condition;
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    pgmFightManager* fights = nullptr;
    pgmGAcCharacter* caster = nullptr;
    pgmGAcCharacter* target = nullptr;
    // Filled by spawn, so the extra characters a single test adds are destroyed in TearDown along
    // with the caster and the target.
    std::vector<pgmGAcCharacter*> characters;
    // Owns the definitions, skills and conditions, which the characters and tests refer to by
    // plain pointers.
    ZendelHost::LibraryBuilder m_builder;
};

TEST_F(ConditionCheckerTest, DistancesUseBothMeleeRanges)
{
    EXPECT_EQ(pgmGetMeleeRange(caster), 40.0f);
    // No character at all answers a default reach of 100, unlike a character that has no
    // definition, which answers 0 further down.
    EXPECT_EQ(pgmGetMeleeRange(nullptr), 100.0f);
    EXPECT_EQ(pgmGetCharacterEdgeDistance(caster, target), 200.0f);
    // A missing character answers -1, which cannot be mistaken for a distance because real ones
    // stop at 0.
    EXPECT_EQ(pgmGetCharacterEdgeDistance(caster, nullptr), -1.0f);
    caster->setCharacterElement(nullptr); // a character without definition has no reach
    EXPECT_EQ(pgmGetMeleeRange(caster), 0.0f);
    // The caster's 40 no longer counts, so 300 - 0 - 60 leaves 240.
    EXPECT_EQ(pgmGetCharacterEdgeDistance(caster, target), 240.0f);
    // Overlapping characters are 0 apart, never less.
    pgmGAcCharacter* close = spawn("close", 50.0f, 60.0f);
    // The positions 300 and 50 are 250 apart, and 250 - 60 - 60 gives 130.
    EXPECT_EQ(pgmGetCharacterEdgeDistance(target, close), 130.0f);
    // Here 50 - 60 - 0 would be -10, which is raised to 0. The caster still has no definition and
    // adds no reach.
    EXPECT_EQ(pgmGetCharacterEdgeDistance(close, caster), 0.0f);
}

TEST_F(ConditionCheckerTest, GaugesClampAndLifeStopsAtTheFloorWhileTheCharacterMayNotDie)
{
    pgmCharacterState* state = stateOf(caster);
    pgmCharacterAttribute* entry = state->getAttributeEntry(pliLibECharacterAttribute_STRENGTH);
    // The three parts combine as (base + bonus) * (1 + factor): (10 + 5) * 1.2 gives 18.
    entry->base = 10.0f;
    entry->bonus = 5.0f;
    entry->factor = 0.2f;
    EXPECT_FLOAT_EQ(state->getAttribute(pliLibECharacterAttribute_STRENGTH), 18.0f);
    // An index on either side of the attribute list reads as 0; kAttributeCount is the first one
    // past its end. Asking for the entry itself gives null instead, so callers of
    // getAttributeEntry have to check it.
    EXPECT_EQ(state->getAttribute(-1), 0.0f);
    EXPECT_EQ(state->getAttribute(pgmCharacterState::kAttributeCount), 0.0f);
    EXPECT_EQ(state->getAttributeEntry(1000), nullptr);

    // LIFE_MAX is 100 from spawn, so the surplus of 150 is dropped.
    state->setLife(250.0f);
    EXPECT_EQ(state->getLife(), 100.0f);
    state->setLife(0.5f); // GOD_MODE allows by default: the floor is 1
    EXPECT_EQ(state->getLife(), 1.0f);
    EXPECT_FALSE(state->isDead());
    // Without the permission the floor of 1 is gone. The tiny rest of 0.0005 is then taken as 0,
    // so the character counts as dead and not as barely alive.
    state->setGodModeAllowed(false);
    state->setLife(0.0005f);
    EXPECT_EQ(state->getLife(), 0.0f);
    EXPECT_TRUE(state->isDead());
    EXPECT_FALSE(pgmFightManager::isActorAlive(caster));
    // The cheat changes the answer of isDead at once, with no setLife in between. The next setLife
    // asks for -5 and stops at 1, although god mode is still not allowed by the other switch.
    state->setCheatGodMode(true);
    EXPECT_FALSE(state->isDead());
    state->setLife(-5.0f);
    EXPECT_EQ(state->getLife(), 1.0f);

    // Rage and concentration have no floor of 1 like life; they run from 0 up to their maximum.
    state->setRage(-3.0f);
    EXPECT_EQ(state->getRage(), 0.0f);
    state->setConcentration(130.0f);
    EXPECT_EQ(state->getConcentration(), 100.0f);
    EXPECT_FLOAT_EQ(state->getRageRatio(), 0.0f);
    // Life is 1 after the cheat's floor, so 1 of 100 gives 0.01.
    EXPECT_FLOAT_EQ(state->getLifeRatio(), 0.01f);
    state->setAttributeBase(pliLibECharacterAttribute_CONCENTRATION_MAX, 0.0f);
    EXPECT_EQ(state->getConcentrationRatio(), 0.0f); // no division by a zero maximum
}

// Runs a table of condition lists through checkSkill, then changes the fight and life states and
// asks again. The rows only hold condition objects, so the gauges and attributes they speak of can
// be set after the table is built, as long as that happens before the loop.
TEST_F(ConditionCheckerTest, LaunchCheckAnswersTheFirstFailureWithItsCode)
{
    pgmCharacterState* casterState = stateOf(caster);
    pgmCharacterState* targetState = stateOf(target);
    // By default life would stop at 1, and the setLife(0) near the end could not make the target
    // dead.
    targetState->setGodModeAllowed(false);

    // One launch check: its conditions, whether a target is passed or null, whether range
    // conditions are to be tested, and the code that must come back.
    struct Case
    {
        const char* label;
        std::vector<pliSkillCondition*> conditions;
        bool withTarget;
        bool checkRange;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"no conditions", {}, true, true, pliESkillLaunchFailure_NONE},
        // Range: the edge distance is 200.
        {"in range up to 200", {range(0.0f, 200.0f)}, true, true, pliESkillLaunchFailure_NONE},
        {"out of range", {range(0.0f, 199.5f)}, true, true, pliESkillLaunchFailure_NOT_IN_RANGE},
        {"too close", {range(200.5f, 400.0f)}, true, true, pliESkillLaunchFailure_NOT_IN_RANGE},
        {"range not asked", {range(0.0f, 100.0f)}, true, false, pliESkillLaunchFailure_NONE},
        {"range without target", {range(0.0f, 100.0f)}, false, true, pliESkillLaunchFailure_NONE},
        // Alive: the target is alive; no target always holds.
        {"wants alive", {alive(pliEConditionAlive_ALIVE)}, true, true, pliESkillLaunchFailure_NONE},
        {"wants dead", {alive(pliEConditionAlive_DEAD)}, true, true, pliESkillLaunchFailure_NOT_IN_ALIVE_VALUE},
        {"dead without target", {alive(pliEConditionAlive_DEAD)}, false, true, pliESkillLaunchFailure_NONE},
        {"any", {alive(pliEConditionAlive_ANY)}, true, true, pliESkillLaunchFailure_NONE},
        // In a fight: the caster is not.
        {"must fight", {fighting(true)}, true, true, pliESkillLaunchFailure_IMPOSSIBLE_NOT_IN_FIGHT},
        {"must not fight", {fighting(false)}, true, true, pliESkillLaunchFailure_NONE},
        // The first failing condition gives the code, whatever follows.
        {"fight before range",
         {fighting(true), range(0.0f, 100.0f)},
         true,
         true,
         pliESkillLaunchFailure_IMPOSSIBLE_NOT_IN_FIGHT},
        {"range before fight", {range(0.0f, 100.0f), fighting(true)}, true, true, pliESkillLaunchFailure_NOT_IN_RANGE},
        // Attributes: the caster's STRENGTH is 0, the target's 30.
        {"caster strength < 1",
         {attribute(pliLibECharacterAttribute_STRENGTH, pliLibEComparatorType_LESS, 1, false)},
         true,
         true,
         pliESkillLaunchFailure_NONE},
        {"target strength < 1",
         {attribute(pliLibECharacterAttribute_STRENGTH, pliLibEComparatorType_LESS, 1, true)},
         true,
         true,
         pliESkillLaunchFailure_NOT_ATTRIBUTE_VALUE},
        {"target strength == 30",
         {attribute(pliLibECharacterAttribute_STRENGTH, pliLibEComparatorType_EQUAL, 30, true)},
         true,
         true,
         pliESkillLaunchFailure_NONE},
        {"attribute on a missing target",
         {attribute(pliLibECharacterAttribute_STRENGTH, pliLibEComparatorType_GREATER, 1000, true)},
         false,
         true,
         pliESkillLaunchFailure_NONE},
        // Points: the caster has life 50 of 100, rage 100, level 7.
        {"life >= 50%",
         {point(pliLibECharacterPoint_LIFE, pliLibEComparatorType_GREATER_OR_EQUAL, 50, true, false)},
         true,
         true,
         pliESkillLaunchFailure_NONE},
        {"life > 50%",
         {point(pliLibECharacterPoint_LIFE, pliLibEComparatorType_GREATER, 50, true, false)},
         true,
         true,
         pliESkillLaunchFailure_NOT_CHARACTER_POINT},
        {"life < 60 points",
         {point(pliLibECharacterPoint_LIFE, pliLibEComparatorType_LESS, 60, false, false)},
         true,
         true,
         pliESkillLaunchFailure_NONE},
        {"level == 7",
         {point(pliLibECharacterPoint_LEVEL, pliLibEComparatorType_EQUAL, 7, false, false)},
         true,
         true,
         pliESkillLaunchFailure_NONE},
        {"level in percent reads 0",
         {point(pliLibECharacterPoint_LEVEL, pliLibEComparatorType_GREATER, 0, true, false)},
         true,
         true,
         pliESkillLaunchFailure_NOT_CHARACTER_POINT},
        {"target rage <= 20",
         {point(pliLibECharacterPoint_RAGE, pliLibEComparatorType_LESS_OR_EQUAL, 20, false, true)},
         true,
         true,
         pliESkillLaunchFailure_NOT_CHARACTER_POINT},
        // A generic condition without a condition set cannot hold.
        {"generic without set",
         {m_builder.create<pliSkillCondition_Generic>()},
         true,
         true,
         pliESkillLaunchFailure_GENERIC_CONDITION},
        // Stance and positioning conditions are not launch tests.
        {"stance and positioning",
         {m_builder.create<pliSkillCondition_Stance>(), m_builder.create<pliSkillCondition_Positioning>()},
         true,
         true,
         pliESkillLaunchFailure_NONE},
    };
    // These are the values the rows count on. The caster's STRENGTH is left at 0, so the same test
    // against 1 passes on the caster and fails on the target.
    targetState->setAttributeBase(pliLibECharacterAttribute_STRENGTH, 30.0f);
    // With 50 of 100, life sits exactly on the 50 percent limit: GREATER_OR_EQUAL holds and
    // GREATER does not. The row with 60 reads the same life as points, and 50 is below 60.
    casterState->setLife(50.0f);
    casterState->setLevel(7);
    for (const Case& c : cases)
    {
        // A new skill is built for each row, so no costs or conditions carry over, and the label
        // names the row when the codes differ.
        EXPECT_EQ(
            pgmConditionChecker::checkSkill(skill(c.conditions), caster, c.withTarget ? target : nullptr, c.checkRange),
            c.expected)
            << c.label;
    }

    // In a fight, the fight conditions turn around.
    caster->setEnabled(true);
    ZendelTest::offerFight(caster, 0);
    // The checks below mean nothing unless the caster is really in a fight, so a refused
    // engagement ends the test here.
    ASSERT_TRUE(fights->engageFighter(caster));
    EXPECT_EQ(pgmConditionChecker::checkSkill(skill({fighting(true)}), caster, target, true),
              pliESkillLaunchFailure_NONE);
    // The same condition passed in the table. The two directions have separate codes: a fight that
    // is missing gives IMPOSSIBLE_NOT_IN_FIGHT, an unwanted one gives IMPOSSIBLE_IN_FIGHT.
    EXPECT_EQ(pgmConditionChecker::checkSkill(skill({fighting(false)}), caster, target, true),
              pliESkillLaunchFailure_IMPOSSIBLE_IN_FIGHT);
    // The caster leaves the fight again, and the next line checks that the manager has let go of
    // it.
    fights->disengageFighter(caster);
    EXPECT_FALSE(fights->isActorInFight(caster));

    // A dead target answers the alive conditions the other way.
    targetState->setLife(0.0f);
    EXPECT_EQ(pgmConditionChecker::checkSkill(skill({alive(pliEConditionAlive_DEAD)}), caster, target, true),
              pliESkillLaunchFailure_NONE);
    EXPECT_EQ(pgmConditionChecker::checkSkill(skill({alive(pliEConditionAlive_ALIVE)}), caster, target, true),
              pliESkillLaunchFailure_NOT_IN_ALIVE_VALUE);
    // Without a skill there is nothing that could fail, so the answer is NONE and not an error
    // code.
    EXPECT_EQ(pgmConditionChecker::checkSkill(nullptr, caster, target, true), pliESkillLaunchFailure_NONE);
}

TEST_F(ConditionCheckerTest, CostsComeBeforeTheTargetAndTheConditions)
{
    pgmCharacterState* state = stateOf(caster);
    // The caster is in no fight, so this condition always fails here and serves as a marker: a row
    // that ends in IMPOSSIBLE_NOT_IN_FIGHT has passed the costs and the target check, and any
    // other code shows which earlier step stopped it.
    pliSkill* costly = skill({fighting(true)});
    // A reference into the skill itself, so the loop can reuse one skill and rewrite its costs for
    // each row.
    pliSkillParameters& parameters = *costly->skillParameters.get();

    // The costs and needTarget are written to the skill, while concentrationMult becomes an
    // attribute of the caster. The rows fill the fields by position, so their order here must
    // match the table.
    struct Case
    {
        const char* label;
        float concentrationCost, rageCost, lifeCost, concentrationMult;
        bool needTarget, withTarget;
        int32_t expected;
    };
    // The caster has 100 of each gauge.
    const Case cases[] = {
        {"short of concentration and life", 120, 0, 120, 0, false, true,
         pliESkillLaunchFailure_NOT_ENOUGH_CONCENTRATION},
        {"exact concentration", 100, 0, 0, 0, false, true, pliESkillLaunchFailure_IMPOSSIBLE_NOT_IN_FIGHT},
        {"multiplied concentration", 60, 0, 0, 1.0f, false, true, pliESkillLaunchFailure_NOT_ENOUGH_CONCENTRATION},
        {"rage", 0, 101, 0, 0, false, true, pliESkillLaunchFailure_NOT_ENOUGH_RAGE},
        {"life", 0, 0, 100.5f, 0, false, true, pliESkillLaunchFailure_NOT_ENOUGH_LIFE},
        {"no target", 0, 0, 0, 0, true, false, pliESkillLaunchFailure_NEED_A_TARGET},
        {"cost before target", 0, 200, 0, 0, true, false, pliESkillLaunchFailure_NOT_ENOUGH_RAGE},
        {"target given", 0, 0, 0, 0, true, true, pliESkillLaunchFailure_IMPOSSIBLE_NOT_IN_FIGHT},
    };
    // Each pass writes all the costs, the target flag and the multiplier, so no row depends on the
    // one before.
    for (const Case& c : cases)
    {
        parameters.concentrationCost = c.concentrationCost;
        parameters.rageCost = c.rageCost;
        parameters.lifeCost = c.lifeCost;
        parameters.needTarget = c.needTarget;
        // The multiplier is added to 1: a cost of 60 with 1.0 becomes 60 * (1 + 1) = 120, more
        // than the 100 available, while 0 leaves the cost as it is. A cost of exactly 100 can
        // still be paid.
        state->setAttributeBase(pliLibECharacterAttribute_CONCENTRATION_COST_MULT, c.concentrationMult);
        EXPECT_EQ(pgmConditionChecker::checkSkill(costly, caster, c.withTarget ? target : nullptr, true), c.expected)
            << c.label;
    }
    // The last row left both the cost and the multiplier at 0.
    EXPECT_FLOAT_EQ(state->getSkillConcentrationCost(&parameters), 0.0f);
    parameters.concentrationCost = 10.0f;
    // The multiplier is still 0, so 10 * (1 + 0) stays 10.
    EXPECT_FLOAT_EQ(state->getSkillConcentrationCost(&parameters), 10.0f);
    // Missing parameters cost nothing.
    EXPECT_EQ(state->getSkillRageCost(nullptr), 0.0f);
}

// Calls the single tests directly, without a skill around them, to pin down what they answer for
// odd comparators, unknown points and missing actors.
TEST_F(ConditionCheckerTest, SingleTestsFollowTheirComparatorsAndLimits)
{
    pgmCharacterState* state = stateOf(caster);
    state->setLife(40.0f);
    // 40 % of life is LESS than 50 %.
    EXPECT_TRUE(
        pgmConditionChecker::checkPoint(pliLibECharacterPoint_LIFE, pliLibEComparatorType_LESS, 50, true, caster));
    // A comparator beyond GREATER holds for attributes and fails for points;
    // a point beyond LEVEL fails.
    EXPECT_TRUE(pgmConditionChecker::checkAttribute(pliLibECharacterAttribute_STRENGTH, 7, 1000, caster));
    // Attributes and points treat the unknown comparator 7 in opposite ways, so code that merges
    // the two tests would change one of the answers.
    EXPECT_FALSE(pgmConditionChecker::checkPoint(pliLibECharacterPoint_LIFE, 7, 0, false, caster));
    // The point 4 lies just past LEVEL. A reading of 0 would satisfy "at least 0", so the false
    // shows that an unknown point is refused and not read as 0.
    EXPECT_FALSE(pgmConditionChecker::checkPoint(4, pliLibEComparatorType_GREATER_OR_EQUAL, 0, false, caster));
    // Without an actor every single test holds.
    EXPECT_TRUE(pgmConditionChecker::checkPoint(4, 7, 0, false, nullptr));
    // Both this and the line above use arguments that could fail with an actor; the null actor is
    // what decides.
    EXPECT_TRUE(pgmConditionChecker::checkAttribute(0, 0, -1, nullptr));
    EXPECT_TRUE(pgmConditionChecker::checkAlive(pliEConditionAlive_DEAD, nullptr));
    // A character without action controller stands NORMAL; a clear type
    // asks for any other stance.
    EXPECT_TRUE(pgmConditionChecker::checkStance(pliLibEActionStance_NORMAL, true, caster));
    // The second argument is the condition's type: true asks for exactly this stance, false for
    // any stance but this one. The caster stands NORMAL, so OFFENSIVE fails with true and holds
    // with false.
    EXPECT_FALSE(pgmConditionChecker::checkStance(pliLibEActionStance_OFFENSIVE, true, caster));
    EXPECT_FALSE(pgmConditionChecker::checkStance(pliLibEActionStance_NORMAL, false, caster));
    EXPECT_TRUE(pgmConditionChecker::checkStance(pliLibEActionStance_OFFENSIVE, false, caster));
    EXPECT_TRUE(pgmConditionChecker::checkStance(pliLibEActionStance_OFFENSIVE, true, nullptr));
    // The range test wants both characters.
    pliSkillCondition_Range* wide = range(0.0f, 1000.0f);
    EXPECT_TRUE(pgmConditionChecker::checkRange(*wide, caster, target));
    // Called directly, the range test fails without a target, unlike the other single tests. In
    // checkSkill the same lack of a target does not fail the launch, as the row "range without
    // target" shows.
    EXPECT_FALSE(pgmConditionChecker::checkRange(*wide, caster, nullptr));
}

// Asks which stance a character should take for a skill, given the stance it is in now.
TEST_F(ConditionCheckerTest, RequiredStanceFollowsTheSkillsStanceConditions)
{
    // With type true the condition asks for the stance itself. The lambda reaches m_builder
    // through the captured this, so its conditions live as long as those of the fixture's
    // builders.
    auto stance = [&](pliLibEActionStance value)
    {
        auto* condition = m_builder.create<pliSkillCondition_Stance>();
        condition->value = value;
        condition->type = true;
        return condition;
    };
    pliSkill* twoStances = skill({stance(pliLibEActionStance_OFFENSIVE), stance(pliLibEActionStance_CS_DEFENSIVE)});
    // A current stance that is among the wanted ones is kept, so no change is needed.
    EXPECT_EQ(pgmConditionChecker::getRequiredStance(pliLibEActionStance_OFFENSIVE, twoStances),
              pliLibEActionStance_OFFENSIVE);
    // NORMAL is not among the wanted stances, and of the two the answer is the second,
    // CS_DEFENSIVE, not the first.
    EXPECT_EQ(pgmConditionChecker::getRequiredStance(pliLibEActionStance_NORMAL, twoStances),
              pliLibEActionStance_CS_DEFENSIVE);
    // A skill without stance conditions asks for no change and gives back the current stance.
    EXPECT_EQ(pgmConditionChecker::getRequiredStance(pliLibEActionStance_NORMAL, skill({})),
              pliLibEActionStance_NORMAL);
}

// The condition sets belong to the script conditions: the module's own type
// when it is there, else a stand-in of the same name.
CommonCore::zdLibElementMetadata* conditionSetType()
{
    const char* name = "pliCommandCondition_Set";
    CommonCore::zdLibElementMetadata* real = CommonCore::zdLibElementMetadata::findByName(name);
    if (real && std::string(real->getTypeName()) == name)
        return real;
    // A static, so it is built once and later calls get the same type. The function that fills a
    // new record calls conditionSetType again to stamp the type id; this works because it runs
    // when a record is created, after the static is complete. Running it during the construction
    // would enter the unfinished initialisation a second time.
    static CommonCore::zdLibElementMetadata standIn(
        name, "standIn", 24,
        [](void* record)
        { static_cast<CommonCore::zdLibBaseElement*>(record)->m_type = conditionSetType()->getTypeId(); },
        nullptr);
    return &standIn;
}

// Checks that a generic condition leaves its answer to the installed check, and that this check is
// asked only for elements that really are condition sets.
TEST_F(ConditionCheckerTest, GenericConditionsHoldAsTheInstalledSetCheckAnswers)
{
    auto* withSet = m_builder.create<pliSkillCondition_Generic>();
    auto* set = static_cast<CommonCore::zdLibBaseElement*>(m_builder.create(conditionSetType()));
    ASSERT_NE(set, nullptr);
    withSet->conditionSet = set;
    auto* notASet = m_builder.create<pliSkillCondition_Generic>();
    // A range condition is put where a condition set belongs, to get an element of the wrong type.
    notASet->conditionSet = m_builder.create<pliSkillCondition_Range>();
    pliSkill* generic = skill({withSet});
    pliSkill* wrongKind = skill({notASet});

    // Without the script conditions' check no set can hold (theirs is put
    // back at the end).
    const pgmConditionChecker::ConditionSetCheck installed = pgmConditionChecker::getConditionSetCheck();
    // A null check makes even a proper set fail, so a missing check blocks the launch instead of
    // letting it through.
    pgmConditionChecker::setConditionSetCheck(nullptr);
    EXPECT_EQ(pgmConditionChecker::checkSkill(generic, caster, target, true), pliESkillLaunchFailure_GENERIC_CONDITION);

    // The check below captures nothing, so it passes what it saw, and takes the answer it should
    // give, through these statics.
    static const CommonCore::zdLibBaseElement* s_seenSet;
    static const gcoGameActor* s_seenTarget;
    static bool s_answer;
    pgmConditionChecker::setConditionSetCheck(
        [](const CommonCore::zdLibBaseElement* checked, const gcoGameActor*, const gcoGameActor* checkedTarget)
        {
            s_seenSet = checked;
            s_seenTarget = checkedTarget;
            return s_answer;
        });
    s_answer = true;
    EXPECT_EQ(pgmConditionChecker::checkSkill(generic, caster, target, true), pliESkillLaunchFailure_NONE);
    // The check receives the very set the condition points to and the target given to checkSkill,
    // not copies.
    EXPECT_EQ(s_seenSet, set);
    EXPECT_EQ(s_seenTarget, target);
    // Only the check's answer changes between this call and the one before, so the failure comes
    // from it alone.
    s_answer = false;
    EXPECT_EQ(pgmConditionChecker::checkSkill(generic, caster, target, true), pliESkillLaunchFailure_GENERIC_CONDITION);
    // An element of another type is no condition set: never asked.
    s_answer = true;
    // Cleared so that a call would leave a trace. As the check would answer true, the failure can
    // only come from the element's type.
    s_seenSet = nullptr;
    EXPECT_EQ(pgmConditionChecker::checkSkill(wrongKind, caster, target, true),
              pliESkillLaunchFailure_GENERIC_CONDITION);
    EXPECT_EQ(s_seenSet, nullptr);
    // The check is shared by the whole program, so leaving this one installed would reach into
    // other tests. Since its removal only EXPECT lines have run, which do not leave the test when
    // they fail, so a mismatch does not skip this line.
    pgmConditionChecker::setConditionSetCheck(installed);
}
} // namespace
