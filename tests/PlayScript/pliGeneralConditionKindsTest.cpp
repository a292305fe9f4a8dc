// The general condition kinds, each over a table of cases with real state
// set through the game's services (quest log, recorded object states, fight
// manager, characters, reputations, inventory, effects).
#include "PlayScript/QuestLibrarySample.h"
#include "PlayScript/ScriptWorldFixture.h"
#include "support/FightOffer.h"

#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_AreEnemies.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_AttackResult.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Attitude.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_ControlledPlayer.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Counter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_CurrentLevel.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_DialogChildNodeIsAccessible.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Difficulty.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_GameType.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_ItemCount.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_MinDifficulty.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_OnFight.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Quest_State.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_RandomChance.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Reputation.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SecondaryEffectResult.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillName.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SquadMemberCount.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_TeamMemberCount.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Each test makes its conditions with make, puts the game state they read in place, and asks holds
// with a context naming world, subject and target. The fight manager is started only by the tests
// that need it, so the others run without one.
class KindTest : public ZendelTest::ScriptWorldTest
{
protected:
    // The instance pointer is cleared before the manager is destroyed, so that it does not refer
    // to a destroyed object in between. In tests without a manager m_fights is null and there is
    // nothing to destroy.
    void TearDown() override
    {
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        pgmFightManager::setInstance(nullptr);
        if (m_fights)
            m_fights->destroy(gcoGameObject::kDestroyFree);
        ScriptWorldTest::TearDown();
    }

    // The element belongs to m_made and is destroyed in TearDown; tests keep plain pointers to it.
    template <typename T> T* make()
    {
        auto* element = static_cast<T*>(gliLibInstanciableElt::create(T::getStaticMetadata()));
        EXPECT_NE(element, nullptr);
        m_made.push_back(element);
        return element;
    }
    static bool holds(const pliCommandCondition* condition, const pliConditionContext& context)
    {
        return pliCommandCondition::check(condition, context, nullptr);
    }
    // To be called at most once per test: m_fights keeps a single manager for TearDown to destroy.
    pgmFightManager* startFightManager()
    {
        m_fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        pgmFightManager::setInstance(m_fights);
        return m_fights;
    }

    std::vector<gliLibInstanciableElt*> m_made;
    pgmFightManager* m_fights = nullptr;
};

TEST_F(KindTest, QuestStateReadsThePlayersQuestLog)
{
    // Two quests of the same shape are loaded. States are set in the first one only, so the second
    // shows what an untouched quest reads as.
    ASSERT_TRUE(loadLibrary(
        ZendelTest::buildQuestLibrary(m_builder, {{"Q1", {{"W1", {{"S1", {}}}}}}, {"Q2", {{"W2", {{"S2", {}}}}}}}),
        pliQuestLibrary::kFileName));
    pgmGCoQuestController* log = gameState->getQuestController();
    ASSERT_TRUE(log->setQuestState("Q1", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("W1", pliLibEQuestState_ACTIVE));
    ASSERT_TRUE(log->setQuestState("S1", pliLibEQuestState_FAIL));
    struct Case
    {
        const char* quest;
        int32_t state;
        bool expected;
    };
    // A NOT_ state holds for whatever differs from it: W1 is ACTIVE, so NOT_SUCCESS holds and
    // NOT_ACTIVE does not. Q2 was not set and reads INACTIVE, and so does a name the library does
    // not have. A null name is different: it matches NONE but not INACTIVE.
    const Case cases[] = {
        {"W1", pliLibEQuestState_ACTIVE, true},       {"W1", pliLibEQuestState_NOT_ACTIVE, false},
        {"W1", pliLibEQuestState_NOT_SUCCESS, true},  {"S1", pliLibEQuestState_FAIL, true},
        {"S1", pliLibEQuestState_NOT_FAIL, false},    {"Q1", pliLibEQuestState_ACTIVE, true},
        {"Q1", pliLibEQuestState_NOT_INACTIVE, true}, {"Q2", pliLibEQuestState_INACTIVE, true},
        {"Q2", pliLibEQuestState_NOT_ACTIVE, true},   {"Unknown", pliLibEQuestState_INACTIVE, true},
        {nullptr, pliLibEQuestState_NONE, true},      {nullptr, pliLibEQuestState_INACTIVE, false},
    };
    pliConditionContext context(world, nullptr, nullptr);
    for (const Case& each : cases)
    {
        // A new condition for each row, because isFalse is switched on at the end of the row and
        // would turn round the next one.
        auto* condition = make<pliCommandCondition_Quest_State>();
        condition->quest.assign(each.quest);
        condition->state.m_value = each.state;
        EXPECT_EQ(holds(condition, context), each.expected) << (each.quest ? each.quest : "null") << " " << each.state;
        // isFalse inverts the result, so each row is checked a second time with the opposite
        // outcome, the rows for unknown and null names included.
        condition->isFalse = true;
        EXPECT_EQ(holds(condition, context), !each.expected);
    }
}

TEST_F(KindTest, CounterComparesTheFirstIntegerParameterAsUnsigned)
{
    struct Case
    {
        uint32_t count;
        std::vector<int32_t> params; // added in order: the last is found first
        bool expected;
    };
    // The condition holds when the parameter is at least count. Without a parameter 0 is read,
    // enough for count 0 but not for 3. With {2, 4} the 4 is found first and 4 >= 3 holds; with
    // {4, 2} it is the 2, which fails. As unsigned, -1 becomes 4294967295 and passes.
    const Case cases[] = {
        {0, {}, true},     {3, {}, false},     {3, {2}, false}, {3, {3}, true},
        {3, {2, 4}, true}, {3, {4, 2}, false}, {3, {-1}, true},
    };
    for (const Case& each : cases)
    {
        auto* condition = make<pliCommandCondition_Counter>();
        condition->count = each.count;
        // A fresh context for each row, as the parameters pile up in it. Neither world nor subject
        // is needed for this kind.
        pliConditionContext context(nullptr, nullptr, nullptr);
        for (int32_t value : each.params)
            context.addIntParam(value);
        EXPECT_EQ(holds(condition, context), each.expected) << each.count;
    }
}

// The owner is the text parameter if there is one, otherwise the subject's name. The condition
// holds as long as no state other than 0 is recorded for that owner under the world's file name.
TEST_F(KindTest, OnceHoldsUntilItsOwnerIsRecorded)
{
    pgmGAcCharacter* hero = spawnCharacter("hero");
    auto* once = make<pliCommandCondition_Once>();
    // With value false the condition ignores the record: it holds without an owner, and also after
    // the owner has been recorded.
    auto* always = make<pliCommandCondition_Once>();
    always->value = false;
    // States are kept by level and owner, so the test records under the file name of the world
    // that its contexts use.
    const CommonCore::zdFileName castle(world->getFileName());
    pgmGCoObjectsStateController* states = gameState->getObjectsStateController();

    // Four contexts: the owner "lever" from the text, the owner "hero" from the subject, no owner
    // at all, and an owner in a world without game state. The last two fail, because there is
    // nothing to look up or nowhere to look.
    pliConditionContext byText(world, hero, nullptr);
    byText.addStringParam("lever");
    pliConditionContext bySubject(world, hero, nullptr);
    pliConditionContext anonymous(world, nullptr, nullptr);
    pliConditionContext noGameState(emptyWorld, hero, nullptr);
    EXPECT_TRUE(holds(once, byText));
    EXPECT_TRUE(holds(once, bySubject));
    EXPECT_FALSE(holds(once, anonymous));
    EXPECT_FALSE(holds(once, noGameState));
    EXPECT_TRUE(holds(always, anonymous));

    // Recording "lever" spends the condition for byText alone. The context bySubject has the same
    // subject, but its owner is "hero" and still unrecorded.
    states->setObjectState(castle, "lever", 1, 1);
    EXPECT_FALSE(holds(once, byText));
    EXPECT_TRUE(holds(once, bySubject));
    states->setObjectState(castle, "hero", 1, 1);
    EXPECT_FALSE(holds(once, bySubject));
    EXPECT_TRUE(holds(always, bySubject));
    // Recorded under another level name, the owner has not fired here.
    states->setObjectState(castle, "lever", 0, 1);
    // In the castle "lever" is back at 0 and in the cave it is 1. The condition holds again, so
    // the level is part of the key.
    states->setObjectState(CommonCore::zdFileName("levels\\cave.zle"), "lever", 1, 1);
    EXPECT_TRUE(holds(once, byText));
    // Interaction prompts check every frame: a check asks the host for no block.
    const uint64_t allocations = memory().allocationCount();
    EXPECT_TRUE(holds(once, byText));
    EXPECT_FALSE(holds(once, bySubject));
    EXPECT_EQ(memory().allocationCount(), allocations);
}

TEST_F(KindTest, OnFightReadsTheSidesOfTheRunningFight)
{
    auto* condition = make<pliCommandCondition_OnFight>();
    // The defaults are checked before the table overwrites them: the player's side, at least one
    // of it engaged.
    EXPECT_EQ(condition->targets.m_value, pliLibEFightTargets_PLAYER_AND_COMPANIONS);
    EXPECT_EQ(condition->validationType.m_value, pliLibEConditionValidationType_AT_LEAST_ONE);
    pliConditionContext context(world, nullptr, nullptr);
    EXPECT_FALSE(holds(condition, context)) << "no fight manager";

    pgmFightManager* fights = startFightManager();
    fights->setFightState(1);
    // The sides are bits of a mask. The player and the enemies are engaged; companions and allies
    // are not.
    fights->setEngagedSides(pliLibEFightTargets_PLAYER | pliLibEFightTargets_ENEMIES);
    struct Case
    {
        int32_t targets;
        int32_t validation;
        bool expected;
    };
    // With no targets ALL holds, since nothing is left unmet, and AT_LEAST_ONE fails, since
    // nothing can meet it. PLAYER_AND_COMPANIONS is half met: enough for AT_LEAST_ONE, too little
    // for ALL. A validation of 7 still follows the sides: ENEMIES holds and ALLIES fails.
    const Case cases[] = {
        {pliLibEFightTargets_NONE, pliLibEConditionValidationType_ALL, true},
        {pliLibEFightTargets_NONE, pliLibEConditionValidationType_AT_LEAST_ONE, false},
        {pliLibEFightTargets_PLAYER_AND_COMPANIONS, pliLibEConditionValidationType_AT_LEAST_ONE, true},
        {pliLibEFightTargets_PLAYER_AND_COMPANIONS, pliLibEConditionValidationType_ALL, false},
        {pliLibEFightTargets_PLAYER, pliLibEConditionValidationType_ALL, true},
        {pliLibEFightTargets_ALLIES, 7, false},
        {pliLibEFightTargets_ENEMIES, 7, true},
    };
    for (const Case& each : cases)
    {
        condition->targets.m_value = each.targets;
        condition->validationType.m_value = each.validation;
        EXPECT_EQ(holds(condition, context), each.expected) << each.targets << " " << each.validation;
    }
    // PLAYER held in the table with the same engaged sides, so this failure comes from the ended
    // fight.
    fights->setFightState(pgmFightManager::kNoFight);
    condition->targets.m_value = pliLibEFightTargets_PLAYER;
    EXPECT_FALSE(holds(condition, context)) << "the sides leave with the fight";
    host.setValid(false);
    // NONE with ALL is the pair that held in the table's first row without any side engaged. That
    // it fails here shows the manager is required before the sides are looked at.
    condition->targets.m_value = pliLibEFightTargets_NONE;
    condition->validationType.m_value = pliLibEConditionValidationType_ALL;
    EXPECT_FALSE(holds(condition, context)) << "no manager while the host is not valid";
    // Made valid again so that TearDown runs under the same host state as in the other tests.
    host.setValid(true);
}

TEST_F(KindTest, ControlledPlayerComparesTheControlledCharacterWithAnIndex)
{
    // The order of adding decides the index: "first" gets 0 and "second" gets 1.
    gameState->addPlayerCharacter(spawnCharacter("first"));
    gameState->addPlayerCharacter(spawnCharacter("second"));
    auto* condition = make<pliCommandCondition_ControlledPlayer>();
    pliConditionContext context(world, nullptr, nullptr);
    const std::pair<int32_t, bool> cases[] = {{pliLibEPlayerType_PLA1, false},
                                              {pliLibEPlayerType_PLA2, true},
                                              {pliLibEPlayerType_PLA3, false},
                                              {pliLibEPlayerType_NONE, false}};
    // Index 1 is the second character, which PLA2 stands for; the neighbours PLA1 and PLA3 must
    // fail.
    gameState->setControlledIndex(1);
    for (auto [type, expected] : cases)
    {
        condition->type.m_value = type;
        EXPECT_EQ(holds(condition, context), expected) << type;
    }
    // One might expect NONE to match when nobody is controlled. It does not: without a controlled
    // character the condition fails for NONE too.
    gameState->setControlledIndex(pgmGAcGameState::kNoCharacter);
    condition->type.m_value = pliLibEPlayerType_NONE;
    EXPECT_FALSE(holds(condition, context)) << "no controlled character: NONE still fails";
}

// Both kinds find the effect among the context's object parameters and read the attack result from
// the effect's context. They need a subject as well: either one left out makes them fail.
TEST_F(KindTest, AttackResultsAreReadFromTheEffectAmongTheParameters)
{
    pgmGAcCharacter* hero = spawnCharacter("hero");
    // The effect is given the address of this local context, so the context has to outlive it; the
    // effect is destroyed on the test's last line, before the local goes.
    pgmEffectInstanceContext effectContext;
    effectContext.getHeader().setSubject(hero);
    auto* effect = static_cast<pgmEffect*>(pgmEffect::create());
    effect->setContext(&effectContext);
    pliConditionContext context(world, hero, nullptr);
    context.addObjectParam(effect);
    // One context lacks the effect and the other the subject, so each requirement is tested by
    // itself.
    pliConditionContext withoutEffect(world, hero, nullptr);
    pliConditionContext withoutSubject(world, nullptr, nullptr);
    withoutSubject.addObjectParam(effect);

    struct Case
    {
        int32_t value;
        int32_t code;
        int32_t reaction;
        // 0 asks for no particular reaction: the first row holds with reaction 5 and 0 wanted.
        // With 9 wanted the reaction has to be 9.
        int32_t wantedReaction;
        bool expected;
    };
    // ANY takes code 17 but not 0. HURT_ANY takes 1, 12 and 16 and refuses 17. PARRY takes code 2
    // as long as the reaction fits: 9 against 9 holds, 9 against 8 fails. The same code 2 matches
    // neither NONE nor DODGE.
    const Case cases[] = {
        {pliLibEAttackResultType_ANY, 17, 5, 0, true},       {pliLibEAttackResultType_ANY, 0, 0, 0, false},
        {pliLibEAttackResultType_HURT_ANY, 12, 0, 0, true},  {pliLibEAttackResultType_HURT_ANY, 16, 0, 0, true},
        {pliLibEAttackResultType_HURT_ANY, 17, 0, 0, false}, {pliLibEAttackResultType_HURT_ANY, 1, 0, 0, true},
        {pliLibEAttackResultType_PARRY, 2, 9, 9, true},      {pliLibEAttackResultType_PARRY, 2, 9, 8, false},
        {pliLibEAttackResultType_NONE, 2, 0, 0, false},      {pliLibEAttackResultType_DODGE, 2, 0, 0, false},
    };
    auto* condition = make<pliCommandCondition_AttackResult>();
    for (const Case& each : cases)
    {
        // The results are written straight into the context the effect points to, so the next
        // check sees them without handing the effect over again.
        effectContext.getAttackResult().resultCode = each.code;
        effectContext.getAttackResult().reactionActionType = each.reaction;
        condition->value.m_value = each.value;
        condition->targetReactionType.m_value = each.wantedReaction;
        EXPECT_EQ(holds(condition, context), each.expected) << each.value << " " << each.code;
    }
    condition->value.m_value = pliLibEAttackResultType_ANY;
    EXPECT_FALSE(holds(condition, withoutEffect));
    EXPECT_FALSE(holds(condition, withoutSubject));

    auto* secondary = make<pliCommandCondition_SecondaryEffectResult>();
    // A reference into the effect's context: the two flags set through it are what the condition
    // reads.
    pgmAttackResult& result = effectContext.getAttackResult();
    result.critical = 1;
    result.shieldAbsorbed = 1;
    // Each flag is matched on its own. IS_SHIELDABSORB_CRITIC fails although both critical and
    // shieldAbsorbed are set, so it is not the two joined. NONE and a value outside the listed
    // kinds fail as well.
    const std::pair<int32_t, bool> flags[] = {
        {pliLibESecondaryEffectResultType_IS_CRITIC, true},
        {pliLibESecondaryEffectResultType_IS_SHIELDABSORB, true},
        {pliLibESecondaryEffectResultType_TARGET_RESISTED, false},
        {pliLibESecondaryEffectResultType_IS_EVADEABSORB, false},
        {pliLibESecondaryEffectResultType_IS_SHIELDABSORB_CRITIC, false},
        {pliLibESecondaryEffectResultType_NONE, false},
        {42, false},
    };
    for (auto [value, expected] : flags)
    {
        secondary->value.m_value = value;
        EXPECT_EQ(holds(secondary, context), expected) << value;
    }
    // IS_CRITIC held in the table, so the two failures below are due to the contexts and not to
    // the flag.
    secondary->value.m_value = pliLibESecondaryEffectResultType_IS_CRITIC;
    EXPECT_FALSE(holds(secondary, withoutEffect));
    EXPECT_FALSE(holds(secondary, withoutSubject));
    effect->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(KindTest, RandomChanceNeedsASubjectAndDrawsEachTime)
{
    pgmGAcCharacter* hero = spawnCharacter("hero");
    auto* condition = make<pliCommandCondition_RandomChance>();
    pliConditionContext context(world, hero, nullptr);
    condition->value = 1.0f;
    // One success could be luck; a chance of 1.0 has to hold at each of the 20 draws.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(holds(condition, context));
    // A chance below zero fails, whatever is drawn.
    condition->value = -0.5f;
    EXPECT_FALSE(holds(condition, context));
    // Back to the chance that held 20 times, so that the lack of a subject is the one reason left
    // to fail.
    condition->value = 1.0f;
    EXPECT_FALSE(holds(condition, pliConditionContext(world, nullptr, nullptr)));
}

// Each kind compares its value with one setting of the game state. The minimum difficulty is no
// threshold either: with HARD set, both NORMAL and EXTREM fail.
TEST_F(KindTest, GameTypeAndDifficultiesAreEqualityTests)
{
    gameState->setGameType(pliLibEGameType_FIGHT);
    gameState->setCurrentDifficulty(pliLibEDifficulty_NORMAL);
    gameState->setMinDifficulty(pliLibEDifficulty_HARD);
    auto* type = make<pliCommandCondition_GameType>();
    auto* difficulty = make<pliCommandCondition_Difficulty>();
    auto* minimum = make<pliCommandCondition_MinDifficulty>();
    pliConditionContext context(world, nullptr, nullptr);
    pliConditionContext noGameState(emptyWorld, nullptr, nullptr);
    struct Case
    {
        pliCommandCondition* condition;
        CommonCore::zdLibInt* value;
        int32_t set;
        bool expected;
    };
    // The value fields have different types, and the table needs one pointer type for them. The
    // cast relies on each value being laid out as a zdLibInt, so a kind added here has to meet
    // that too.
    auto valueOf = [](auto* condition) { return reinterpret_cast<CommonCore::zdLibInt*>(&condition->value); };
    const Case cases[] = {
        {type, valueOf(type), pliLibEGameType_FIGHT, true},
        {type, valueOf(type), pliLibEGameType_EXPLORE, false},
        {difficulty, valueOf(difficulty), pliLibEDifficulty_NORMAL, true},
        {difficulty, valueOf(difficulty), pliLibEDifficulty_HARD, false},
        {minimum, valueOf(minimum), pliLibEDifficulty_HARD, true},
        {minimum, valueOf(minimum), pliLibEDifficulty_NORMAL, false},
        {minimum, valueOf(minimum), pliLibEDifficulty_EXTREM, false},
    };
    for (const Case& each : cases)
    {
        *each.value = each.set;
        EXPECT_EQ(holds(each.condition, context), each.expected) << each.set;
        // Without a game state the condition fails even in the rows whose value matched just
        // before.
        EXPECT_FALSE(holds(each.condition, noGameState));
    }
}

TEST_F(KindTest, ReputationBoundsAndDominantAttitudes)
{
    pgmGCoReputationController* reputations = gameState->getReputationController();
    // Only "Guild" gets a reputation, 5; the other names in the table have none.
    reputations->addReputation("Guild", 5.0f);
    auto* reputation = make<pliCommandCondition_Reputation>();
    pliConditionContext context(world, nullptr, nullptr);
    struct Case
    {
        const char* group;
        float min;
        float max;
        bool expected;
    };
    // Both bounds belong to the range: 5 lies in 5 to 5 and not in 5.5 to 10. A group without
    // reputation counts as 0, so "Nobody" holds in the full range and fails from 1 to 2, and a
    // null name holds from -1 to 0.
    const Case cases[] = {
        {"Guild", -3.4028235e38f, 3.4028235e38f, true},
        {"Nobody", -3.4028235e38f, 3.4028235e38f, true},
        {"Guild", 5.0f, 5.0f, true},
        {"Guild", 5.5f, 10.0f, false},
        {"Nobody", 1.0f, 2.0f, false},
        {nullptr, -1.0f, 0.0f, true},
    };
    // By default the bounds are the lowest and the highest finite float, so an unset bound does
    // not shut out any finite reputation. The table's first two rows use the same pair.
    EXPECT_EQ(float(reputation->min), -3.4028235e38f);
    EXPECT_EQ(float(reputation->max), 3.4028235e38f);
    for (const Case& each : cases)
    {
        reputation->groupName.assign(each.group);
        reputation->min = each.min;
        reputation->max = each.max;
        EXPECT_EQ(holds(reputation, context), each.expected) << (each.group ? each.group : "null");
    }

    reputations->addAttitude("Ora", pliLibEAttitudeType_FRIENDLY, 1.0f);
    auto* attitude = make<pliCommandCondition_Attitude>();
    // Ora's one recorded attitude is her dominant one. A name without any attitude reads NEUTRAL,
    // so it matches that type and not, say, AGGRESSIVE.
    const std::pair<const char*, int32_t> holdsFor[] = {{"Ora", pliLibEAttitudeType_FRIENDLY},
                                                        {"Nobody", pliLibEAttitudeType_NEUTRAL}};
    for (auto [name, type] : holdsFor)
    {
        attitude->charName.assign(name);
        attitude->type.m_value = type;
        EXPECT_TRUE(holds(attitude, context)) << name;
        attitude->type.m_value = pliLibEAttitudeType_AGGRESSIVE;
        EXPECT_FALSE(holds(attitude, context)) << name;
    }
    EXPECT_FALSE(holds(attitude, pliConditionContext(emptyWorld, nullptr, nullptr)));
}

TEST_F(KindTest, TeamSquadAndDialogueCounts)
{
    // The count is compared for equality and covers the companions: the default holds while there
    // are none and fails once ora has joined, and 1 holds then.
    auto* team = make<pliCommandCondition_TeamMemberCount>();
    pliConditionContext context(world, spawnCharacter("hero"), nullptr);
    EXPECT_TRUE(holds(team, context));
    gameState->addCompanion(spawnCharacter("ora"));
    EXPECT_FALSE(holds(team, context));
    team->count = 1;
    EXPECT_TRUE(holds(team, context));

    auto* squad = make<pliCommandCondition_SquadMemberCount>();
    // -1 marks a bound as unset, and with both unset the condition fails at once instead of
    // holding for any number.
    EXPECT_EQ(int32_t(squad->count_min), -1);
    EXPECT_FALSE(holds(squad, context)) << "both bounds unset";
    // A minimum of 0 would be met by an empty count, but without a squad there is nothing to
    // count, so the condition still fails.
    squad->count_min = 0;
    EXPECT_FALSE(holds(squad, context)) << "the subject stands in no squad";

    // With no dialogue going on there is nothing to restrict, so the condition holds, even in a
    // context without a world.
    auto* dialogue = make<pliCommandCondition_DialogChildNodeIsAccessible>();
    EXPECT_TRUE(holds(dialogue, context)) << "outside a dialogue";
    EXPECT_TRUE(holds(dialogue, pliConditionContext(nullptr, nullptr, nullptr)));
}

TEST_F(KindTest, SquadMemberCountCountsTheLivingOrTheDeadOfTheSubjectsSquad)
{
    auto* wolves = static_cast<pgmGAcSquad*>(spawn("Wolves", "PlaySquad"));
    std::vector<pgmGAcCharacter*> members;
    // Each member is tied in from both ends: the character knows its spawn point's name, the point
    // knows its character and squad, and the squad lists the point. The subject's squad is found
    // along the first links, its members along the list.
    for (const char* name : {"w1", "w2", "w3"})
    {
        auto* point = static_cast<pgmGAcSpawnCharacter*>(spawn(std::string("spawn_") + name, "SpawnCharacter"));
        pgmGAcCharacter* member = spawnCharacter(name);
        addComponents(member, {"CharacterState"});
        // The state is needed below to let a member die, and the count tells living from dead.
        ASSERT_NE(member->getCharacterState(), nullptr);
        member->setEnabled(true);
        member->setSpawnName(point->getName());
        point->setSpawnedCharacter(member);
        point->setSquadName("Wolves");
        wolves->addSpawnName(point->getName());
        members.push_back(member);
    }
    wolves->addSpawnName("nowhere");                  // names no spawn point: skipped
    pgmGAcCharacter* disabled = spawnCharacter("w4"); // a member that is not enabled does not count
    auto* lastPoint = static_cast<pgmGAcSpawnCharacter*>(spawn("spawn_w4", "SpawnCharacter"));
    lastPoint->setSpawnedCharacter(disabled);
    wolves->addSpawnName("spawn_w4");
    // Makes sure the links are complete; otherwise the rows that expect false could pass because
    // no squad was found.
    ASSERT_TRUE(pgmGAcCharacter::isInSquad(members[0], wolves));
    members[2]->getCharacterState()->setGodModeAllowed(false); // a character that may die
    // This leaves two living members, w1 and w2, and one dead, w3.
    members[2]->getCharacterState()->setLife(0.0f);

    struct Case
    {
        int32_t min;
        int32_t max;
        bool dead;
        bool expected;
    };
    // Both bounds are inclusive and -1 leaves one open. With two living, a minimum of 2 and a
    // maximum of 2 hold, while a minimum of 3 and a maximum of 1 fail. Counting the dead gives 1:
    // it fits 1 to 1, but neither a minimum of 2 nor 0 to 0.
    const Case cases[] = {
        {-1, -1, false, false}, {2, -1, false, true}, {3, -1, false, false}, {-1, 2, false, true},
        {-1, 1, false, false},  {1, 1, true, true},   {2, -1, true, false},  {0, 0, true, false},
    };
    auto* condition = make<pliCommandCondition_SquadMemberCount>();
    pliConditionContext context(world, members[0], nullptr);
    for (const Case& each : cases)
    {
        condition->count_min = each.min;
        condition->count_max = each.max;
        condition->countDeadMembers = each.dead;
        EXPECT_EQ(holds(condition, context), each.expected) << each.min << " " << each.max << " " << each.dead;
    }
    // A squad name of one character names no squad; nor does a subject without spawn point.
    condition->count_min = 0;
    // From 0 with no upper bound any count would do, so the two failures below mean that no squad
    // was found.
    condition->count_max = -1;
    condition->countDeadMembers = false;
    EXPECT_FALSE(holds(condition, pliConditionContext(world, spawnCharacter("loner"), nullptr)));
    // Only the name at the subject's spawn point changes; the squad still lists that point. The
    // squad is therefore looked up from the spawn point's name and not by searching the squads for
    // the member.
    static_cast<pgmGAcSpawnCharacter*>(members[0]->getSpawnCharacter())->setSquadName("W");
    EXPECT_FALSE(holds(condition, context));
}

TEST_F(KindTest, InsideADialogueOnceStatesLiveUnderTheDialogueLevel)
{
    // Having the dialogue player as its subject is what marks a context as inside a dialogue.
    auto* player = pciGacDialogPlayer::fromObject(spawn("dialog", "DialogPlayer"));
    ASSERT_NE(player, nullptr);
    // A dialogue's Once states live under the dialogue level, whatever the world.
    auto* once = make<pliCommandCondition_Once>();
    pliConditionContext nodeContext(world, player, nullptr);
    // The node's text is the owner, as with "lever" in the test of plain Once conditions.
    nodeContext.addStringParam("n1");
    EXPECT_TRUE(holds(once, nodeContext));
    // For other subjects this entry would spend the condition, as the owner and the world's level
    // match. Here it must have no effect.
    gameState->getObjectsStateController()->setObjectState(CommonCore::zdFileName(world->getFileName()), "n1", 1, 0);
    EXPECT_TRUE(holds(once, nodeContext)) << "recorded in the level, not in the dialogue";
    CommonCore::zdFileName dialogues;
    // The same owner, now recorded under the fixed dialogue level name, is the entry that counts.
    dialogues.set(pliCommandCondition_Once::kDialogLevelName);
    gameState->getObjectsStateController()->setObjectState(dialogues, "n1", 1, 0);
    EXPECT_FALSE(holds(once, nodeContext));
}

TEST_F(KindTest, ItemCountReadsTheInventoryExactlyOrWithinBounds)
{
    ASSERT_TRUE(loadItems({"potion", "arrow", "sword", "gem"}));
    pgmGCoInventory* inventory = gameState->getInventory();
    // Three stocks: a plain count of 3, a count of -1, and a sword whose key carries an extra
    // true, so it is not the item the plain name "sword" asks for.
    inventory->addItem(pgmInventoryEntry(pgmItemKey("potion"), 3, true), 0);
    inventory->addItem(pgmInventoryEntry(pgmItemKey("arrow"), -1, true), 0);
    inventory->addItem(pgmInventoryEntry(pgmItemKey("sword", true), 1, true), 0);
    struct Case
    {
        const char* item;
        int32_t value;
        int32_t min;
        int32_t max;
        bool expected;
    };
    // A value other than -1 asks for exactly that count and the bounds are ignored: 3 potions
    // match value 3 despite the bounds 0 and 0. With value -1 the inclusive bounds decide: 3 fits
    // "at most 3" but not 1 to 2. The arrows count as -1 and miss a minimum of 1. The sword's key
    // differs, so "sword" counts 0.
    const Case cases[] = {
        {"gem", 0, -1, -1, true},    {"potion", 3, 0, 0, true},    {"potion", 2, -1, -1, false},
        {"potion", -1, 1, -1, true}, {"potion", -1, 4, -1, false}, {"potion", -1, -1, 3, true},
        {"potion", -1, 1, 2, false}, {"arrow", -1, 1, -1, false},  {"arrow", -1, -1, -1, true},
        {"sword", 0, -1, -1, true},
    };
    auto* condition = make<pliCommandCondition_ItemCount>();
    pliConditionContext context(world, nullptr, nullptr);
    for (const Case& each : cases)
    {
        condition->itemId.assign(each.item);
        condition->value = each.value;
        condition->min = each.min;
        condition->max = each.max;
        EXPECT_EQ(holds(condition, context), each.expected)
            << each.item << " " << each.value << " " << each.min << " " << each.max;
    }
    // The condition still has the last row's settings, which held, so it fails here because this
    // world has no inventory to read.
    EXPECT_FALSE(holds(condition, pliConditionContext(emptyWorld, nullptr, nullptr)));
}

TEST_F(KindTest, CurrentLevelMatchesTheLevelFileOrItsBareName)
{
    auto* condition = make<pliCommandCondition_CurrentLevel>();
    pliConditionContext context(world, nullptr, nullptr); // "levels\castle.zle"
    // The value has to equal the whole file name or the bare name without folder and extension.
    // "castle.zle" is neither of them, and "Castle" differs in case.
    const std::pair<const char*, bool> cases[] = {
        {"castle", true}, {"levels\\castle.zle", true}, {"Castle", false}, {"castle.zle", false}, {nullptr, false},
    };
    for (auto [value, expected] : cases)
    {
        condition->value.assign(value);
        EXPECT_EQ(holds(condition, context), expected) << (value ? value : "null");
    }
    // The value is set to one that matched before, so this check fails for want of a world.
    condition->value.assign("castle");
    EXPECT_FALSE(holds(condition, pliConditionContext(nullptr, nullptr, nullptr)));
    // A file name with neither folder nor extension is its own bare name.
    emptyWorld->setFileName("castle");
    EXPECT_TRUE(holds(condition, pliConditionContext(emptyWorld, nullptr, nullptr)));
    // The name is cut at its last '.' before its folders are taken off: a
    // dot in a folder name cuts there.
    emptyWorld->setFileName("maps.v2\\Town");
    // "maps.v2\\Town" is cut at its last '.', which lies in the folder name. "maps" remains, with
    // no folder left to take off, so "maps" matches and "Town" does not. The whole name matches as
    // before.
    const std::pair<const char*, bool> dotted[] = {{"maps", true}, {"Town", false}, {"maps.v2\\Town", true}};
    for (auto [value, expected] : dotted)
    {
        condition->value.assign(value);
        EXPECT_EQ(holds(condition, pliConditionContext(emptyWorld, nullptr, nullptr)), expected) << value;
    }
}

TEST_F(KindTest, AreEnemiesAsksWhetherTheSubjectIsHostileToTheTarget)
{
    pgmGAcCharacter* hero = spawnCharacter("hero");
    pgmGAcCharacter* ally = spawnCharacter("ally");
    pgmGAcCharacter* orc = spawnCharacter("orc");
    // The characters get their InteractionController before any of them offers a fight below.
    for (pgmGAcCharacter* each : {hero, ally, orc})
        addComponents(each, {"InteractionController"});
    startFightManager();
    // Hero and ally offer on faction 0 and the orc on faction 1: different factions make enemies,
    // the same one does not.
    ZendelTest::offerFight(hero, 0);
    ZendelTest::offerFight(ally, 0);
    ZendelTest::offerFight(orc, 1);
    auto* condition = make<pliCommandCondition_AreEnemies>();
    EXPECT_TRUE(holds(condition, pliConditionContext(world, hero, orc)));
    EXPECT_FALSE(holds(condition, pliConditionContext(world, hero, ally)));
    // Both sides are required, and each of them must be a character; the game state is a valid
    // object of the world but not a fighter.
    EXPECT_FALSE(holds(condition, pliConditionContext(world, hero, nullptr)));
    EXPECT_FALSE(holds(condition, pliConditionContext(world, nullptr, orc)));
    EXPECT_FALSE(holds(condition, pliConditionContext(world, hero, gameState))) << "not a character";
    // -1 withdraws the orc's offer. The same pair were enemies at the start of the test, so
    // hostility is read afresh at each check.
    ZendelTest::offerFight(orc, -1);
    EXPECT_FALSE(holds(condition, pliConditionContext(world, hero, orc))) << "the orc does not fight";
}

TEST_F(KindTest, SkillNameNeedsASubjectAndASkillDescription)
{
    auto* condition = make<pliCommandCondition_SkillName>();
    condition->value.assign("fireball");
    // Neither context carries a skill parameter. The first lacks a subject too; the second shows
    // that a subject alone is not enough.
    EXPECT_FALSE(holds(condition, pliConditionContext(world, nullptr, nullptr)));
    EXPECT_FALSE(holds(condition, pliConditionContext(world, spawnCharacter("hero"), nullptr)));
}

// The skill is known by its identifier; its icon, name or description text
// never stand in for it.
TEST_F(KindTest, SkillNameComparesTheSkillsIdentifier)
{
    auto* skill = m_builder.create<pliSkill>();
    // The identifier is the one field that may match. Icon and name get other texts, so the table
    // can tell if the condition reads them by mistake.
    skill->id_skill.setName(m_builder.text("fireball"));
    EXPECT_TRUE(skill->icon.assign("ice"));
    EXPECT_TRUE(skill->name.assign("Fire ball"));
    const struct
    {
        const char* value;
        bool holds;
    } cases[] = {{"fireball", true}, {"ice", false}, {"Fire ball", false}, {"", false}};
    // The skill travels as an element parameter: its metadata together with its address as an
    // integer. The context holds no more than that address, so the skill has to exist for as long
    // as the context is checked.
    pliConditionContext context(world, spawnCharacter("hero"), nullptr);
    // As a skill's step hands it to its effects.
    ASSERT_TRUE(context.addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                                reinterpret_cast<uintptr_t>(skill))));
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.value);
        // A new condition for each row. The empty value must fail as well: it does not stand for
        // any skill.
        auto* condition = make<pliCommandCondition_SkillName>();
        condition->value.assign(each.value);
        EXPECT_EQ(holds(condition, context), each.holds);
    }
}

TEST_F(KindTest, ListsOfKindsInBothModesWithTheOnceRule)
{
    ASSERT_TRUE(loadItems({"potion"}));
    ASSERT_TRUE(
        loadLibrary(ZendelTest::buildQuestLibrary(m_builder, {{"Q1", {{"W1", {}}}}}), pliQuestLibrary::kFileName));
    gameState->getQuestController()->setQuestState("Q1", pliLibEQuestState_ACTIVE);
    // One potion for now, while the list asks for exactly two, so one of its three conditions
    // fails at first.
    gameState->getInventory()->addItem(pgmInventoryEntry(pgmItemKey("potion"), 1, true), 0);
    auto* questActive = make<pliCommandCondition_Quest_State>();
    questActive->quest.assign("Q1");
    questActive->state = pliLibEQuestState_ACTIVE;
    auto* twoPotions = make<pliCommandCondition_ItemCount>();
    twoPotions->itemId.assign("potion");
    twoPotions->value = 2;
    auto* once = make<pliCommandCondition_Once>();

    pliCommandCondition::Vector list;
    // The list holds plain pointers; the conditions remain with m_made.
    list.pushBack(questActive);
    list.pushBack(twoPotions);
    list.pushBack(once);
    pliConditionContext context(world, nullptr, nullptr);
    // "chest" is the owner of the Once condition and has to be the name that recordOnceConditions
    // is given below.
    context.addStringParam("chest");
    // The quest is active and the Once unspent, but there is one potion instead of two: ALL fails
    // and AT_LEAST_ONE holds.
    EXPECT_FALSE(pliCommandCondition::checkList(list, context, pliLibEConditionValidationType_ALL, nullptr));
    EXPECT_TRUE(pliCommandCondition::checkList(list, context, pliLibEConditionValidationType_AT_LEAST_ONE, nullptr));
    // The second potion adds to the first, 1 + 1 = 2, which meets the exact count, so now all
    // three hold.
    gameState->getInventory()->addItem(pgmInventoryEntry(pgmItemKey("potion"), 1, true), 0);
    EXPECT_TRUE(pliCommandCondition::checkList(list, context, pliLibEConditionValidationType_ALL, nullptr));
    // Records "chest" for the list's Once condition, which is spent from here on.
    ASSERT_TRUE(pliCommandCondition::recordOnceConditions(true, world, list, "chest", 1));
    // The quest and the two potions still hold, and one of them would do for AT_LEAST_ONE. The
    // list fails all the same: a spent Once vetoes it in either mode.
    EXPECT_FALSE(pliCommandCondition::checkList(list, context, pliLibEConditionValidationType_AT_LEAST_ONE, nullptr));
}
} // namespace
