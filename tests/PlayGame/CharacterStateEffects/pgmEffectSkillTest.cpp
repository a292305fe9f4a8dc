// The effects that change the character they are applied to: attribute
// bonuses, overrides and factors taken back exactly, typed states held or
// set for good, stun, life, aggression, energy, kill and revive, the flags
// and the stance, each launched by the effect manager on a level's
// characters and stepped by it.
#include "PlayGame/EffectKindFixture.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterStateValueNames.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddAggro.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddBonus.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddEnergy.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddLife.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectInterrupt.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectKill.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectRevive.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetAttribute.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetBonusMult.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetCanBeFollowed.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetInvisible.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetStateGeneric.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStun.h"
#include "hostParameters.h"

#include <string>

using namespace ZendelGame;

namespace
{
using A = pliLibECharacterAttribute;

// A test makes an effect definition, launches it from one character onto another, steps the
// manager so that it takes hold, and reads the character's state. Ending the returned container
// shows what is taken back and what stays. The launch helper takes the launcher before the target,
// and both are the same character where only the effect on itself matters. The skill manager is a
// single shared instance, so it is created anew for each test and destroyed before the base
// fixture is torn down.
class SkillEffectTest : public ZendelTest::EffectKindTest
{
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        pgmSkillManager::setInstance(pgmSkillManager::create());
    }
    void TearDown() override
    {
        pgmSkillManager::destroyInstance();
        EffectKindTest::TearDown();
    }
    // Builds a bonus definition without launching it. Attribute and operator come in as plain
    // integers so that tables can list them, even an operator that does not exist. The from
    // argument names the attribute that the PERCENTFROM operators read their ratio from.
    pliSkillEffectAddBonus* bonus(int32_t attribute, int32_t operation, float value,
                                  int32_t from = ZendelGame::pliLibECharacterAttribute_NONE)
    {
        auto* definition = make<pliSkillEffectAddBonus>();
        definition->type = pliLibECharacterAttribute(attribute);
        definition->operator_ = pliLibEEffectGameplayOperator(operation);
        definition->fromType = pliLibECharacterAttribute(from);
        definition->value = value;
        return definition;
    }
};

TEST_F(SkillEffectTest, BonusesChangeTheirAttributeWhileTheyRunAndTakeBackWhatTheyGave)
{
    pgmGAcCharacter* hero = character("hero");
    const int32_t strength = A::pliLibECharacterAttribute_STRENGTH;
    // Multipliers add to the factor: 1.5 twice makes 2.0, not 2.25.
    pgmEffectContainer* first = launch(bonus(strength, 1, 1.5f), hero, hero);
    step();
    // The strength starts at 10. One multiplier of 1.5 adds 0.5 to a factor of 1, giving 15; the
    // second adds another 0.5, giving 10 x 2.0 = 20.
    EXPECT_FLOAT_EQ(attribute(hero, strength), 15.0f);
    pgmEffectContainer* second = launch(bonus(strength, 1, 1.5f), hero, hero);
    step();
    EXPECT_FLOAT_EQ(attribute(hero, strength), 20.0f);
    end(first);
    end(second);
    EXPECT_FLOAT_EQ(attribute(hero, strength), 10.0f);

    // Each operator, applied to 10 with half life, then taken back.
    const struct
    {
        int32_t operation;
        float value;
        int32_t from;
        // The strength while the bonus runs. The row that reads from the strength itself gives 10
        // + 0.5 x 10 = 15, so the ratio is taken from the value before the bonus is added.
        float expected;
    } cases[] = {
        {0, 4.0f, 0, 14.0f},                                          // ADD
        {2, 10.0f, A::pliLibECharacterAttribute_LIFE_PERCENT, 15.0f}, // ADD_PERCENTFROM 0.5 x 10
        {3, 3.0f, A::pliLibECharacterAttribute_LIFE_PERCENT, 15.0f},  // MULT_PERCENTFROM: factor + 0.5
        {2, 0.5f, strength, 15.0f},                                   // from the attribute itself
        {7, 3.0f, 0, 10.0f},                                          // no such operator
    };
    for (const auto& c : cases)
    {
        // The maximum is 100, so this makes the life percentage 0.5. It is set again in each pass
        // because the previous one left the life full.
        state(hero).setLife(50.0f);
        pgmEffectContainer* container = launch(bonus(strength, c.operation, c.value, c.from), hero, hero);
        step();
        EXPECT_FLOAT_EQ(attribute(hero, strength), c.expected) << c.operation;
        // The life that fed the amount moves on: the same amount is taken back.
        state(hero).setLife(100.0f);
        // The effect must take back the amount it gave, not work it out again. For the
        // ADD_PERCENTFROM row with a value of 10, full life would now give 10 x 1.0 = 10 instead
        // of 5, and the strength would end at 5.
        end(container);
        EXPECT_FLOAT_EQ(attribute(hero, strength), 10.0f) << c.operation;
    }
}

TEST_F(SkillEffectTest, RaisingTheMaximumLifeKeepsTheLifePercentage)
{
    pgmGAcCharacter* hero = character("hero");
    state(hero).setLife(50.0f);
    pgmEffectContainer* container = launch(bonus(A::pliLibECharacterAttribute_LIFE_MAX, 0, 100.0f), hero, hero);
    step();
    EXPECT_FLOAT_EQ(state(hero).getLifeMax(), 200.0f);
    // The life was 50 of 100 and the maximum grows to 200, so keeping one half gives 100. Ending
    // the bonus runs the same rule backwards, and 100 of 200 becomes 50 of 100.
    EXPECT_FLOAT_EQ(state(hero).getLife(), 100.0f);
    end(container);
    EXPECT_FLOAT_EQ(state(hero).getLife(), 50.0f);
}

TEST_F(SkillEffectTest, OverridesAndFactorsEndInAnyOrder)
{
    pgmGAcCharacter* hero = character("hero");
    const int32_t strength = A::pliLibECharacterAttribute_STRENGTH;
    // Every call makes a definition of its own, so two overrides of the same attribute can run
    // side by side and be ended separately.
    auto fix = [&](float value)
    {
        auto* definition = make<pliSkillEffectSetAttribute>();
        definition->type = pliLibECharacterAttribute(strength);
        definition->value = value;
        return launch(definition, hero, hero);
    };
    pgmEffectContainer* first = fix(3.0f);
    step();
    pgmEffectContainer* second = fix(7.0f);
    step();
    EXPECT_FLOAT_EQ(attribute(hero, strength), 7.0f);
    // The older override ends first and must not disturb the newer one. If each simply wrote back
    // the value it had found, ending the second would leave 3 instead of the 10 the character
    // started with.
    end(first);
    EXPECT_FLOAT_EQ(attribute(hero, strength), 7.0f);
    end(second);
    EXPECT_FLOAT_EQ(attribute(hero, strength), 10.0f);

    // A factor replaced and written back.
    state(hero).getAttributeEntry(strength)->factor = 0.5f;
    // The entry's factor counts on top of 1. With 0.5 the strength is 10 x 1.5 = 15, and with the
    // 1.0 set by this effect it is 10 x 2.0 = 20. Ending the effect must bring back the 0.5 that
    // was there, not zero.
    auto* mult = make<pliSkillEffectSetBonusMult>();
    mult->type = pliLibECharacterAttribute(strength);
    mult->value = 1.0f;
    pgmEffectContainer* factor = launch(mult, hero, hero);
    step();
    EXPECT_FLOAT_EQ(attribute(hero, strength), 20.0f);
    end(factor);
    EXPECT_FLOAT_EQ(attribute(hero, strength), 15.0f);
}

TEST_F(SkillEffectTest, TypedStatesAreHeldWhileTheEffectRunsOrSetForGood)
{
    pgmGAcCharacter* hero = character("hero");
    // With persist false the value lasts as long as the effect; with persist true it is meant to
    // stay after the end. The value travels as a name, which is looked up among the names of the
    // state type.
    auto setState = [&](int32_t type, const char* value, bool persist)
    {
        auto* definition = make<pliSkillEffectSetStateGeneric>();
        definition->type = pliECharacterStateType(type);
        EXPECT_TRUE(definition->value.assign(value));
        definition->persist = persist;
        return launch(definition, hero, hero);
    };
    const int32_t visibility = pliECharacterStateType_VISIBILITY;
    const int32_t takeDamage = pliECharacterStateType_ALLOW_TAKEDAMAGE;
    const int32_t before = state(hero).getStateValue(takeDamage);
    // A held value names a value of the type; it goes with the effect.
    const CommonCore::zdEnumDictionaryEntry* dictionary = pgmCharacterStateValueNames(takeDamage);
    ASSERT_NE(dictionary, nullptr);
    // The dictionary ends with an entry whose name is null. The walk stops at the first value that
    // differs from the current one, since pushing the same value would prove nothing.
    const CommonCore::zdEnumDictionaryEntry* other = dictionary;
    while (other->name && other->value == before)
        ++other;
    // Catches a type whose every value equals the current one; the loop would then stop at the end
    // marker, which has no name to push.
    ASSERT_NE(other->name, nullptr);
    pgmEffectContainer* held = setState(takeDamage, other->name, false);
    step();
    EXPECT_EQ(state(hero).getStateValue(takeDamage), other->value);
    end(held);
    EXPECT_EQ(state(hero).getStateValue(takeDamage), before);

    // A name the type does not know pushes 0.
    pgmEffectContainer* unknown = setState(takeDamage, "NO_SUCH_VALUE", false);
    step();
    EXPECT_EQ(state(hero).getStateValue(takeDamage), 0);
    // The hold is ended before the lasting states are tried, so the later reading of the same
    // state is not affected by it.
    end(unknown);

    // Set for good: only a state a save keeps.
    const CommonCore::zdEnumDictionaryEntry* visible = pgmCharacterStateValueNames(visibility);
    ASSERT_NE(visible, nullptr);
    const int32_t visibilityBefore = state(hero).getStateValue(visibility);
    while (visible->name && visible->value == visibilityBefore)
        ++visible;
    ASSERT_NE(visible->name, nullptr);
    // There is no step between launch and end, yet the lasting value must be in place after the
    // effect has gone.
    end(setState(visibility, visible->name, true));
    EXPECT_EQ(state(hero).getStateValue(visibility), visible->value);
    end(setState(takeDamage, other->name, true));
    // Damage taking is not among the states a save keeps, so asking for it to persist changes
    // nothing and the value from before the test is read again.
    EXPECT_EQ(state(hero).getStateValue(takeDamage), before);
}

TEST_F(SkillEffectTest, AStunKeepsTheLongerTimeAndBringsBothIntoTheFight)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* orc = character("orc");
    // The two are put on different sides, so the stun launched by one on the other can draw them
    // into a fight.
    ZendelTest::offerFight(hero, 0);
    ZendelTest::offerFight(orc, 1);
    auto stun = [&](float time)
    {
        auto* definition = make<pliSkillEffectStun>(300.0f);
        definition->time = time;
        definition->value = true;
        return launch(definition, hero, orc);
    };
    stun(2.0f);
    step();
    // The second stun is shorter than the first. It must not cut the time down to 1, nor add to it
    // and make 3.
    stun(1.0f);
    step();
    EXPECT_TRUE(state(orc).isStunned());
    // The full 2 seconds are still there after two steps, so stepping the effects does not count
    // the stun time down.
    EXPECT_NEAR(state(orc).getStunRemaining(), 2.0f, 1e-5f);
    // The stunned one engages its stunner.
    EXPECT_NE(fights->getEngagement(orc), 0);
    // A one-shot: both are gone once started.
    step();
    step();
    // The stun state outlives the effects that set it: the controller is empty although the time
    // was given to the character's own state.
    EXPECT_EQ(pgmGetEffectController(orc)->getEffectCount(), 0);
}

TEST_F(SkillEffectTest, LifeChangesGoThroughTheFightAndShowTheirFigure)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* orc = character("orc");
    state(orc).setLife(50.0f);
    const struct
    {
        float value;
        int32_t kind;
        float amount;
        float life;
    } cases[] = {{-5.0f, 1, 5.0f, 45.0f}, {5.0f, 7, 5.0f, 50.0f}};
    // The rows build on each other: the first takes the life from 50 to 45 and the second brings
    // it back to 50, so their order matters.
    for (const auto& c : cases)
    {
        auto* definition = make<pliSkillEffectAddLife>();
        definition->value = c.value;
        definition->display = true;
        launch(definition, hero, orc);
        step();
        EXPECT_FLOAT_EQ(state(orc).getLife(), c.life) << c.value;
        const auto& infos = state(orc).getQuickInfos();
        ASSERT_GT(infos.getCount(), 0);
        // The newest figure is the last in the list. Its amount is without sign, so a change of -5
        // shows as 5 and only the kind tells loss from gain.
        EXPECT_EQ(infos[infos.getCount() - 1].kind, c.kind);
        EXPECT_FLOAT_EQ(infos[infos.getCount() - 1].amount, c.amount);
    }

    // Energy: concentration and rage alike, within their bounds.
    auto* energy = make<pliSkillEffectAddEnergy>();
    // One value feeds both meters. Both must stop at 100, whatever part of the 70 is left over.
    energy->value = 70.0f;
    launch(energy, hero, orc);
    step();
    EXPECT_FLOAT_EQ(state(orc).getConcentration(), 100.0f);
    EXPECT_FLOAT_EQ(state(orc).getRage(), 100.0f);
}

TEST_F(SkillEffectTest, AggressionGoesToTheTaggedFighterOrElseToTheLauncher)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGAcCharacter* orc = character("orc");
    pgmGAcCharacter* chief = character("chief");
    ASSERT_TRUE(chief->setCharacterTag("chief"));
    // Each on a side of its own: aggression towards one is not shared out.
    fights->getInstanceData().addActor(hero, 0);
    fights->getInstanceData().addActor(chief, 1);
    fights->getInstanceData().addActor(orc, 2);
    pgmFightingCharacter* orcFighter = fights->getFightingCharacter(orc);
    ASSERT_NE(orcFighter, nullptr);
    const struct
    {
        const char* tag;
        // The fighter expected to receive the aggression. A tag that nobody bears and an empty tag
        // both fall back to the launcher, here the hero.
        pgmGAcCharacter* holder;
    } cases[] = {{"nobody", hero}, {"chief", chief}, {"", hero}};
    for (const auto& c : cases)
    {
        pgmFightingCharacter* holder = fights->getFightingCharacter(c.holder);
        pgmFightingCharacter* other = fights->getFightingCharacter(c.holder == hero ? chief : hero);
        // Read anew in each pass because aggression stays from one row to the next: the hero has
        // already gained some in the first row when the third one runs.
        const float before = orcFighter->getAggroFor(holder);
        const float otherBefore = orcFighter->getAggroFor(other);
        auto* definition = make<pliSkillEffectAddAggro>();
        definition->value = 12.0f;
        EXPECT_TRUE(definition->tag.assign(c.tag));
        launch(definition, hero, orc);
        step();
        // Only growth is checked, not an increase of exactly 12, while the other fighter's value
        // must not move at all.
        EXPECT_GT(orcFighter->getAggroFor(holder), before) << c.tag;
        EXPECT_FLOAT_EQ(orcFighter->getAggroFor(other), otherBefore) << c.tag;
    }
}

TEST_F(SkillEffectTest, AKilledPlayerIsToldDeadWhenTheKillEndsAndARevivalBringsItBack)
{
    pgmGAcCharacter* hero = character("hero", "PlayPlayer");
    pgmGAcGameState* gameState = pgmGAcGameState::createInWorld(level);
    ASSERT_NE(gameState, nullptr);
    ASSERT_TRUE(gameState->addPlayerCharacter(hero));
    // Counts over all events posted so far, so the result is a running total. Kind and code must
    // both match for an event to count.
    auto gameOvers = [&]
    {
        int32_t count = 0;
        for (const gcoGameEvent& event : host.postedEvents())
            count += event.kind == gcoGameEventKind::GAMEPLAY && event.code == gcoGameplayEventCode::GAME_OVER;
        return count;
    };
    auto* kill = make<pliSkillEffectKill>();
    kill->move = false;
    pgmEffectContainer* container = launch(kill, hero, hero);
    step();
    EXPECT_TRUE(state(hero).isDead());
    EXPECT_FALSE(pgmGetActionController(hero)->isAlive());
    // The character is already dead after the step, but the game over is held back until the kill
    // effect ends, when exactly one event is posted.
    EXPECT_EQ(gameOvers(), 0);
    end(container);
    EXPECT_EQ(gameOvers(), 1);

    auto* revive = make<pliSkillEffectRevive>();
    revive->healthRatio = 0.25f;
    launch(revive, hero, hero);
    step();
    EXPECT_FALSE(state(hero).isDead());
    // The health ratio applies to the maximum life: 0.25 x 100 = 25.
    EXPECT_FLOAT_EQ(state(hero).getLife(), 25.0f);
}

TEST_F(SkillEffectTest, FlagsStanceAndTraversalStayAsTheOneShotsLeaveThem)
{
    pgmGAcCharacter* hero = character("hero");
    auto* followed = make<pliSkillEffectSetCanBeFollowed>();
    followed->value = false;
    auto* invisible = make<pliSkillEffectSetInvisible>();
    invisible->value = true;
    auto* stance = make<pliSkillEffectStance>();
    // The effect has a stance enumeration of its own, made here by a cast from the action stance.
    // The check below reads the action enumeration back, so the two must agree on this value.
    stance->value = pliLibEEffectStance(pliLibEActionStance_OFFENSIVE);
    // The list type is spelled out because the three pointers have different types, and a plain
    // braced list would give the loop no common type to deduce.
    for (pliEffect* definition : std::initializer_list<pliEffect*>{followed, invisible, stance})
        launch(definition, hero, hero);
    step();
    step();
    EXPECT_FALSE(state(hero).canBeFollowed());
    // Starts as false so that a call which succeeds without writing the value cannot pass the
    // check below. Invisibility shows up as a parameter on the character's scene node, not in its
    // state.
    bool stops = false;
    EXPECT_TRUE(host.parameters().getBool(hero->getSceneNode(), "StopTraversal", &stops));
    EXPECT_TRUE(stops);
    EXPECT_EQ(pgmGetActionController(hero)->getStoredStance(), pliLibEActionStance_OFFENSIVE);
    // All three effects are gone from the controller while the flag, the parameter and the stance
    // they set are still in force.
    EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), 0);
}
TEST_F(SkillEffectTest, AnInterruptEmptiesTheQueueOnlyWhenAskedToInterruptAll)
{
    pgmGAcCharacter* hero = character("hero");
    pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(hero);
    ASSERT_NE(skills, nullptr);
    auto* skill = m_builder.create<pliSkill>();
    const pliConditionContext context(hero->getWorld(), hero, nullptr);
    ASSERT_TRUE(skills->launchSkillDefinition(skill, context, 0));
    ASSERT_NE(skills->getQueuedSkill(0), nullptr);
    // The order matters. The pass with false must leave the queued skill where it is, and the pass
    // with true then empties the same queue; the other way round the first pass would leave
    // nothing to keep.
    for (bool all : {false, true})
    {
        auto* interrupt = make<pliSkillEffectInterrupt>();
        interrupt->interruptAll = all;
        launch(interrupt, hero, hero);
        step();
        // A skill is still queued exactly when the interrupt was not asked to interrupt all.
        EXPECT_EQ(skills->getQueuedSkill(0) != nullptr, !all) << all;
    }
}

TEST_F(SkillEffectTest, EachKindNamesItselfInTheEffectLog)
{
    auto* aggro = make<pliSkillEffectAddAggro>();
    aggro->value = 12.5f;
    auto* life = make<pliSkillEffectAddLife>();
    life->value = -5.0f;
    auto* fix = make<pliSkillEffectSetAttribute>();
    fix->type = pliLibECharacterAttribute_STRENGTH;
    fix->value = 3.0f;
    auto* mult = make<pliSkillEffectSetBonusMult>();
    mult->type = pliLibECharacterAttribute_LIFE_MAX;
    mult->value = 2.0f;
    // Its value is left untouched, so the expected text also shows that a new definition starts
    // with false.
    auto* followed = make<pliSkillEffectSetCanBeFollowed>();
    auto* invisible = make<pliSkillEffectSetInvisible>();
    invisible->value = true;
    auto* stance = make<pliSkillEffectStance>();
    stance->value = pliLibEEffectStance(pliLibEActionStance_OFFENSIVE);
    auto* setState = make<pliSkillEffectSetStateGeneric>();
    setState->type = pliECharacterStateType_VISIBILITY;
    ASSERT_TRUE(setState->value.assign("NO_SUCH_VALUE"));
    const struct
    {
        pliEffect* definition;
        const char* text;
    } cases[] = {
        {aggro, "AGGRO : 12.50"},
        {bonus(pliLibECharacterAttribute_STRENGTH, 1, 1.5f), "ADD MULT BONUS : 1.50  at  STRENGTH"},
        {life, "ADD LIFE : -5.00"},
        {fix, "FIX ATTRIBUTE : 3.00  at STRENGTH (currVal = 0.00)"},
        {mult, "FIX BONUS MULT : 2.00  at LIFE_MAX"},
        {followed, "CAN BE FOLLOWED : false"},
        {invisible, "Invisible : true"},
        {stance, "STANCE : OFFENSIVE"},
        {make<pliSkillEffectKill>(), "KILL"},
        {make<pliSkillEffectStun>(), "STUN"},
    };
    // The effects are taken straight from the factory and never launched or stepped. The text must
    // therefore work without a running effect, which is why the fixed attribute reports a current
    // value of 0.00.
    pgmEffectFactory& factory = effects->getFactory();
    for (const auto& c : cases)
    {
        pgmEffect* effect = factory.createEffect(c.definition);
        ASSERT_NE(effect, nullptr) << c.text;
        CommonCore::zdString text;
        effect->getDebugText(text);
        EXPECT_STREQ(text.c_str(), c.text);
        // Each effect goes back to the factory that made it, since no container holds it and would
        // do so.
        factory.releaseEffect(effect);
    }
    // A state value the type does not know reads as its first value.
    pgmEffect* effect = factory.createEffect(setState);
    ASSERT_NE(effect, nullptr);
    CommonCore::zdString text;
    effect->getDebugText(text);
    const char* first =
        CommonCore::findEnumNameByValue(pgmCharacterStateValueNames(pliECharacterStateType_VISIBILITY), 0);
    // The name may be null when no entry has the value 0, and adding a null pointer to a string is
    // undefined, so the fallback word is chosen first.
    EXPECT_EQ(std::string(text.c_str()), std::string("SET VISIBILITY = ") + (first ? first : "UNKNOWN"));
    factory.releaseEffect(effect);
}
} // namespace
