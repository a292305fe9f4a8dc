// The boss fight behaviours on real characters in a running fight: each
// picks its target and a skill purpose of its own and launches the skill;
// Tec Sean's phases, the Prisoner's target flags and the Kid's wait.
#include "PlayGame/EffectKindFixture.h"
#include "PlayScript/QuestLibrarySample.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoGameActorManager.h"
#include "Play/PlayGame/AI/pscBehaviourFightDog.h"
#include "Play/PlayGame/AI/pscBehaviourFightKid.h"
#include "Play/PlayGame/AI/pscBehaviourFightMoleQueen.h"
#include "Play/PlayGame/AI/pscBehaviourFightPrisoner.h"
#include "Play/PlayGame/AI/pscBehaviourFightTecSean.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightDog.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightKid.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightMoleQueen.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightPrisoner.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightTecSean.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Adds skills, a game state and boss behaviours to the base fixture, which supplies the level, the
// fight manager, the frame and the characters. A test makes its fighters first and then puts a
// behaviour on one of them with boss().
class BossFightTest : public ZendelTest::EffectKindTest
{
protected:
    void SetUp() override
    {
        // Has to come first: the library builder, the fight manager and the level used below
        // belong to the base.
        EffectKindTest::SetUp();
        pgmSkillManager::setInstance(pgmSkillManager::create());
        // The two skills differ only in id and purpose, so the id of the launched skill tells
        // which purpose the behaviour asked for.
        loadSkills({{"slash", pliLibESkillPurpose_ATTACK_DAMAGE}, {"guard", pliLibESkillPurpose_PARRY}});
        fights->setFightState(pgmFightManagerState_FIGHT);
        // A game state as a session makes it, with its quest controller.
        gcoGameActorManager::setInstance(gcoGameActorManager::create());
        // Needs the actor manager installed just above and the level from the base; the quest
        // controller is later reached through this object.
        gameState = pgmGAcGameState::createInWorld(level);
        ASSERT_NE(gameState, nullptr);
        // One second per update, unless a test changes it; the Kid's wait is counted in these
        // frames.
        frame.durations[0] = 1.0f;
    }
    // Destroys the behaviours first, while the managers and the characters they refer to still
    // exist, and leaves the base fixture for last because it was set up first.
    void TearDown() override
    {
        for (pgmBehaviour* behaviour : m_behaviours)
            pgmBehaviour::destroyBehaviour(behaviour);
        pgmSkillManager::destroyInstance();
        gcoGameActorManager::destroyInstance();
        EffectKindTest::TearDown();
    }

    // Takes pairs of id and purpose. The skills get no conditions, so no range rule narrows the
    // choice and purpose is what sets them apart.
    void loadSkills(const std::vector<std::pair<const char*, int32_t>>& rows)
    {
        auto* skills = m_builder.createArray<pliSkill>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            skills[i].id_skill.setName(m_builder.text(rows[i].first));
            EXPECT_TRUE(skills[i].name.assign(rows[i].first));
            skills[i].type = pliLibESkillType_ACTIVE;
            skills[i].target = pliLibESkillTarget_UNIQUE;
            skills[i].purpose = pliLibESkillPurpose(rows[i].second);
        }
        auto* library = m_builder.create<pliSkillLibrary>();
        library->skills.getArray().set(skills, uint32_t(rows.size()));
        // Needed after the array is filled directly and before the library is loaded.
        ASSERT_TRUE(library->skills.rebuild());
        ASSERT_TRUE(load(library, "library_skills.zli"));
    }

    // An engaged fighter of the team at x whose AI may use the two skills.
    pgmGAcCharacter* fighter(const std::string& name, float x, int32_t team)
    {
        auto* definition = m_builder.create<pliCharacter>();
        auto* sets = m_builder.createArray<pliSkillSetCharacter>(1);
        sets[0].stance = pliLibEActionStance_ALL;
        auto* entries = m_builder.createArray<pliSkillCharacter>(2);
        const char* const ids[] = {"slash", "guard"};
        for (uint32_t i = 0; i < 2; ++i)
        {
            EXPECT_TRUE(entries[i].id_skill.assign(ids[i]));
            entries[i].usedByAI = true;
            // Equal weights in and out of range, so distance does not favour one of the two
            // skills.
            entries[i].rangeOkWeight = 1.0f;
            entries[i].rangeNotOkWeight = 1.0f;
        }
        sets[0].skills.set(entries, 2);
        definition->skillSets.set(sets, 1);
        definition->fight->meleeRange = 0.0f;
        definition->fight->canBeAttackedByAI = true;
        pgmGAcCharacter* actor = character(name);
        actor->setCharacterElement(definition);
        actor->setPosition({x, 0.0f, 0.0f});
        ZendelTest::offerFight(actor, team);
        // Offering the fight does not by itself put the character in the engaged state the
        // behaviours act in, so it is set here when the fight has an entry for the actor.
        if (pgmFightingCharacter* fighting = pgmGetFightingCharacter(actor))
            fighting->setEngagement(pgmFightEngagement_FIGHTING);
        return actor;
    }

    // The run-time class the definition names, on the owner.
    template <typename Boss> Boss* boss(pgmGAcCharacter* owner, const pliBehaviour* definition)
    {
        // The definition alone decides the class that gets made; the cast on the next line then
        // proves that it is the expected boss.
        pgmBehaviour* made = pgmBehaviour::createForDefinition(definition);
        auto* behaviour = gcoInstanceAs<Boss>(made);
        EXPECT_NE(behaviour, nullptr) << "the definition makes its boss";
        if (!behaviour)
        {
            // The cast failed, so the object is not in m_behaviours and would be leaked if it were
            // not destroyed here. Callers check for the null that follows.
            pgmBehaviour::destroyBehaviour(made);
            return nullptr;
        }
        // From here on TearDown owns its destruction, so a test must not destroy the behaviour
        // itself.
        m_behaviours.push_back(behaviour);
        behaviour->setOwner(owner);
        behaviour->setDefinition(definition);
        // Activation comes last, so that it finds both the owner and the definition in place.
        behaviour->onActivate();
        return behaviour;
    }

    // The skill an actor has under way, or else the first one waiting. The idle checks rely on
    // this giving null when nothing runs and the queue is empty.
    static const pgmSkill* launchedSkill(pgmGAcCharacter* actor)
    {
        const pgmGCoSkillController* skills = actor->getSkillController();
        if (!skills)
            return nullptr;
        return skills->getCurrentSkill() ? skills->getCurrentSkill() : skills->getQueuedSkill(0);
    }

    pgmGAcGameState* gameState = nullptr;
    // Each behaviour made by boss(), destroyed in TearDown.
    std::vector<pgmBehaviour*> m_behaviours;
};

// Drives choosePhaseAttack directly with a set phase, timer, distance and parry value, so each
// rule is tested without a real target; only the timer check at the end goes through update.
TEST_F(BossFightTest, TecSeanOpensEachPhaseWithItsSpecialAttackThenUsesThePhasesAttacks)
{
    pgmGAcCharacter* sean = fighter("sean", 0.0f, pgmFightSide_ENEMY);
    auto* tec = boss<pscBehaviourFightTecSean>(sean, m_builder.create<pliBehaviourFightTecSean>());
    ASSERT_NE(tec, nullptr);
    EXPECT_EQ(tec->getAttackPhase(), 0) << "no phase before the first attack";

    using P = pliLibESkillPurpose;
    struct Row
    {
        const char* what;
        int32_t phase;
        float timer;
        float distance;
        float targetParry;
        // The exact set of purposes the draws must produce: none may be missing and no other may
        // turn up.
        std::set<int32_t> purposes;
        // The phase after the choice for each purpose (-1: the phase stays).
        int32_t phaseAfterShield;
        int32_t phaseAfterCharge;
    };
    // The rows pin the edges. A timer of exactly 0 has already run out, and 449 is near while 450
    // is far. In phase 2 either a parry value of 1 or the distance of 450 adds a second purpose to
    // plain damage.
    const Row rows[] = {
        {"first attack: a random phase, flipped at once",
         0,
         10.0f,
         100.0f,
         0.0f,
         {P::pliLibESkillPurpose_MOB_TEC_SHIELD, P::pliLibESkillPurpose_MOB_TEC_CHARGE},
         1,
         2},
        {"phase 1 ran out: into phase 2", 1, 0.0f, 100.0f, 0.0f, {P::pliLibESkillPurpose_MOB_TEC_CHARGE}, -1, 2},
        {"phase 2 ran out: into phase 1", 2, -0.5f, 100.0f, 0.0f, {P::pliLibESkillPurpose_MOB_TEC_SHIELD}, 1, -1},
        {"phase 1, near",
         1,
         10.0f,
         449.0f,
         0.0f,
         {P::pliLibESkillPurpose_MOB_TEC_SHOCK_LONG, P::pliLibESkillPurpose_MOB_TEC_TRAP},
         -1,
         -1},
        {"phase 1, far",
         1,
         10.0f,
         450.0f,
         1.0f,
         {P::pliLibESkillPurpose_MOB_TEC_ARC_LONG, P::pliLibESkillPurpose_MOB_TEC_ARC_FAST},
         -1,
         -1},
        {"phase 2, a guarding target",
         2,
         10.0f,
         100.0f,
         1.0f,
         {P::pliLibESkillPurpose_MOB_TEC_SHOCK_FAST, P::pliLibESkillPurpose_ATTACK_DAMAGE},
         -1,
         -1},
        {"phase 2, far",
         2,
         10.0f,
         450.0f,
         0.0f,
         {P::pliLibESkillPurpose_MOB_TEC_ARC_FAST, P::pliLibESkillPurpose_ATTACK_DAMAGE},
         -1,
         -1},
        {"phase 2, near and unguarded", 2, 10.0f, 100.0f, 0.0f, {P::pliLibESkillPurpose_ATTACK_DAMAGE}, -1, -1},
    };
    // A fixed seed makes whatever is drawn from std::rand repeat from run to run.
    std::srand(7);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::set<int32_t> seen;
        // Enough draws to see each outcome: with two equally likely purposes, the chance that 200
        // draws miss one of them is 2 in 2^200.
        for (int32_t draw = 0; draw < 200; ++draw)
        {
            // Restored before each draw, because an opening attack changes both phase and timer
            // and would turn the next draw into a different case.
            tec->setPhase(row.phase, row.timer);
            const int32_t purpose = tec->choosePhaseAttack(row.distance, row.targetParry);
            seen.insert(purpose);
            const bool opened =
                purpose == P::pliLibESkillPurpose_MOB_TEC_SHIELD || purpose == P::pliLibESkillPurpose_MOB_TEC_CHARGE;
            // -1 stands for no change. If a special attack comes up in a row that does not allow
            // it, the comparison of the sets after the loop reports it.
            const int32_t expected = purpose == P::pliLibESkillPurpose_MOB_TEC_SHIELD   ? row.phaseAfterShield
                                     : purpose == P::pliLibESkillPurpose_MOB_TEC_CHARGE ? row.phaseAfterCharge
                                                                                        : -1;
            EXPECT_EQ(tec->getAttackPhase(), expected < 0 ? row.phase : expected);
            // Only an opening attack restarts the timer; the other attacks leave it exactly as
            // set, since no frame passes here.
            EXPECT_EQ(tec->getPhaseTimer(), opened ? pscBehaviourFightTecSean::kPhaseSeconds : row.timer);
        }
        EXPECT_EQ(seen, row.purposes);
    }

    // The phase runs down with the frames and outlasts a new activation.
    tec->setPhase(1, 5.0f);
    frame.durations[0] = 2.0f;
    tec->update(&frame);
    tec->onDeactivate();
    tec->onActivate();
    EXPECT_EQ(tec->getPhaseTimer(), 3.0f);
    EXPECT_EQ(tec->getAttackPhase(), 1);
}

// One update is enough for a launch: the dog picks the hero, strikes with "slash" and not "guard",
// and enters the launch with its target in its own log.
TEST_F(BossFightTest, TheDogStrikesItsTargetAndLogsTheLaunch)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* dog = fighter("dog", 100.0f, pgmFightSide_ENEMY);
    auto* behaviour = boss<pscBehaviourFightDog>(dog, m_builder.create<pliBehaviourFightDog>());
    ASSERT_NE(behaviour, nullptr);
    frame.time = 3.0;
    behaviour->update(&frame);
    const pgmSkill* launched = launchedSkill(dog);
    ASSERT_NE(launched, nullptr);
    EXPECT_STREQ(launched->getDefinition()->getId(), "slash") << "an unguarded target is struck";
    EXPECT_EQ(launched->getTarget(), hero);
    EXPECT_EQ(behaviour->getCurrentTarget(), hero);
    ASSERT_EQ(behaviour->getLoggedCount(), 1);
    EXPECT_EQ(behaviour->getLoggedSkill(0)->target, hero);

    // Out of the fight it does nothing.
    pgmGAcCharacter* other = fighter("pup", 150.0f, pgmFightSide_ENEMY);
    auto* idle = boss<pscBehaviourFightDog>(other, m_builder.create<pliBehaviourFightDog>());
    ASSERT_NE(idle, nullptr);
    // fighter() has engaged the pup, so this takes it out again; it keeps its entry in the fight,
    // which shows that the engagement is what holds the behaviour back.
    pgmGetFightingCharacter(other)->setEngagement(pgmFightEngagement_NONE);
    idle->update(&frame);
    EXPECT_EQ(launchedSkill(other), nullptr);
    EXPECT_EQ(idle->getLoggedCount(), 0);
}

// The dog normally follows the fight's choice of target, but an opponent whose skill is aimed at
// it takes precedence. The striker is therefore always the one the fight did not choose.
TEST_F(BossFightTest, TheDogTurnsOnAnOpponentThatStrikesItFromNearBy)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* dog = fighter("dog", 100.0f, pgmFightSide_ENEMY);
    pgmGAcCharacter* mira = fighter("mira", 250.0f, pgmFightSide_ALLY);
    auto* behaviour = boss<pscBehaviourFightDog>(dog, m_builder.create<pliBehaviourFightDog>());
    ASSERT_NE(behaviour, nullptr);
    // Both stand within reach; the one the fight would not choose swings at the dog.
    gcoGameActor* chosen = behaviour->chooseTarget();
    ASSERT_TRUE(chosen == hero || chosen == mira);
    pgmGAcCharacter* striker = chosen == hero ? mira : hero;
    const pliSkill* slash = pgmGCoSkillController::findSkillDefinition("slash");
    ASSERT_NE(slash, nullptr);
    // The context names the striker as the one acting and the dog as the target.
    const pliConditionContext context(striker->getWorld(), striker, dog);
    ASSERT_TRUE(striker->getSkillController()->launchSkillDefinition(slash, context, 4));
    // The launch may only be waiting in the striker's queue; the controllers are updated once so
    // that the dog counts as targeted, which the next check confirms before the dog acts.
    pgmSkillManager::getInstanceDirect()->updateSkillControllers(&frame, level);
    ASSERT_TRUE(pgmIsTargetedBy(dog, striker));

    behaviour->update(&frame);
    const pgmSkill* launched = launchedSkill(dog);
    ASSERT_NE(launched, nullptr);
    EXPECT_EQ(launched->getTarget(), striker);
    EXPECT_EQ(behaviour->getCurrentTarget(), striker);
}

// Only flags that differ force a target: the player flag alone gives the controlled hero, the
// companion flag alone gives mira. With both set or both clear the fight's own choice stands.
TEST_F(BossFightTest, ThePrisonersFlagsChooseBetweenThePlayerAndTheFirstCompanion)
{
    pgmGAcCharacter* mira = fighter("mira", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* hero = fighter("hero", 50.0f, pgmFightSide_ALLY);
    // mira joins the party first but hero is the one controlled, so the player is told apart by
    // control and not by place in the list.
    ASSERT_TRUE(gameState->addPlayerCharacter(mira));
    ASSERT_TRUE(gameState->addPlayerCharacter(hero));
    gameState->setControlledCharacter(hero);
    ASSERT_EQ(pgmGetControlledCharacter(level), hero);

    struct Row
    {
        bool player;
        bool companion;
        pgmGAcCharacter* target; // null: the fight's own choice
    };
    // From 120 the hero is 70 away and mira 120, so the last row also shows that the flag and not
    // nearness picks the companion.
    const Row rows[] = {{true, true, nullptr}, {false, false, nullptr}, {true, false, hero}, {false, true, mira}};
    int32_t index = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << "player " << row.player << ", companion " << row.companion);
        // A new prisoner for each row, so no target or launch of an earlier row is carried over by
        // the behaviour.
        pgmGAcCharacter* prisoner = fighter("prisoner" + std::to_string(index++), 120.0f, pgmFightSide_ENEMY);
        auto* definition = m_builder.create<pliBehaviourFightPrisoner>();
        definition->canAttackPlayer = row.player;
        definition->canAttackCompanion = row.companion;
        auto* behaviour = boss<pscBehaviourFightPrisoner>(prisoner, definition);
        ASSERT_NE(behaviour, nullptr);
        // For the rows without a fixed target the behaviour itself is asked before update, and the
        // launch must then agree with that answer.
        gcoGameActor* expected = row.target ? row.target : behaviour->chooseTarget();
        ASSERT_NE(expected, nullptr);
        behaviour->update(&frame);
        const pgmSkill* launched = launchedSkill(prisoner);
        ASSERT_NE(launched, nullptr);
        EXPECT_EQ(launched->getTarget(), expected);
        // Earlier prisoners stay in the fight, so their skills are stopped before the next row
        // begins.
        prisoner->getSkillController()->stopAllSkills(pgmSkillEndReason_SKILL_CANCEL);
    }
}

// The wait runs down by a second per frame: with the foe 1000 away two frames pass idle and the
// third launches, while a foe at 100 is attacked in the first frame.
TEST_F(BossFightTest, TheKidWaitsBeforeActingLessWhenAFoeIsUponHim)
{
    struct Row
    {
        const char* what;
        float foeDistance;
        int32_t framesIdle; // frames of one second without a launch
    };
    const Row rows[] = {
        {"a foe far off: the full wait", 1000.0f, 2},
        {"a foe near him: at once", 100.0f, 0},
    };
    int32_t index = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::string suffix = std::to_string(index++);
        // The index has already been raised by the line above, so the pairs stand at 5000 and
        // 10000. The second kid is thus 100 from his own foe and 4000 from the first one at 6000,
        // and the rows do not disturb each other.
        pgmGAcCharacter* kid = fighter("kid" + suffix, 0.0f + 5000.0f * float(index), pgmFightSide_ALLY);
        pgmGAcCharacter* foe = fighter("foe" + suffix, 5000.0f * float(index) + row.foeDistance, pgmFightSide_ENEMY);
        auto* behaviour = boss<pscBehaviourFightKid>(kid, m_builder.create<pliBehaviourFightKid>());
        ASSERT_NE(behaviour, nullptr);
        // Activation in boss() has set the full wait, and no frame has run yet.
        EXPECT_EQ(behaviour->getActDelay(), pscBehaviourFightKid::kActDelay);
        EXPECT_EQ(behaviour->getKeepStance(), int32_t(pliLibEBoolean_TRUE)) << "whatever the definition says";
        // Each frame is checked, so a launch that comes too early is reported with the frame it
        // came in.
        for (int32_t i = 0; i < row.framesIdle; ++i)
        {
            behaviour->update(&frame);
            EXPECT_EQ(launchedSkill(kid), nullptr) << "frame " << i;
        }
        behaviour->update(&frame);
        const pgmSkill* launched = launchedSkill(kid);
        ASSERT_NE(launched, nullptr);
        EXPECT_EQ(launched->getTarget(), foe);
        // However the wait ended, none of it may be left once he has acted.
        EXPECT_LE(behaviour->getActDelay(), 0.0f);
        kid->getSkillController()->stopAllSkills(pgmSkillEndReason_SKILL_CANCEL);
    }
}
// Phase two goes with the active quest only: an inactive quest gives phase one, and so does one
// that has ended in success.
TEST_F(BossFightTest, TheMoleQueensPhaseFollowsHerQuestAtEachActivation)
{
    pgmGCoQuestController* quests = gameState->getQuestController();
    ASSERT_NE(quests, nullptr);
    // Loaded before the behaviour is made, because boss() activates it and the quest must be known
    // by then.
    ASSERT_TRUE(
        load(ZendelTest::buildQuestLibrary(m_builder, {{"Q_SCRIPT_MOL_QUE_PHASE2"}}), pliQuestLibrary::kFileName));
    pgmGAcCharacter* queen = fighter("queen", 0.0f, pgmFightSide_ENEMY);
    auto* behaviour = boss<pscBehaviourFightMoleQueen>(queen, m_builder.create<pliBehaviourFightMoleQueen>());
    ASSERT_NE(behaviour, nullptr);

    struct Row
    {
        int32_t questState;
        bool phaseOne;
        bool phaseTwo;
    };
    const Row rows[] = {
        {pliLibEQuestState_INACTIVE, true, false},
        {pliLibEQuestState_ACTIVE, false, true},
        {pliLibEQuestState_SUCCESS, true, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.questState);
        ASSERT_TRUE(quests->setQuestState("Q_SCRIPT_MOL_QUE_PHASE2", uint32_t(row.questState)));
        // Confirms that the state was really taken, so a wrong phase below cannot come from the
        // quest.
        ASSERT_EQ(quests->getQuestState("Q_SCRIPT_MOL_QUE_PHASE2"), row.questState);
        // The phase is settled on activation, so the behaviour is switched off and on again after
        // the quest has changed.
        behaviour->onDeactivate();
        behaviour->onActivate();
        EXPECT_EQ(behaviour->isPhaseOneActive(), row.phaseOne);
        EXPECT_EQ(behaviour->isPhaseTwoActive(), row.phaseTwo);
        // Both dialogue marks must be clear after each activation, whichever phase was chosen.
        EXPECT_FALSE(behaviour->isFirstDialogDone() || behaviour->isSecondDialogDone());
    }
}

} // namespace
