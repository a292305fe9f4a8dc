// The skill controller of a character in a level, against the stand-in
// host's animation: a launched skill is queued, starts, gets ready, plays
// its steps as actions and ends with its reason; the stop family with its
// end reasons, refunds and fallbacks; a queued skill cutting the current one
// short; a step cut short by the character's reaction; the skill manager;
// a patient attacker waiting at a crowded place around its target.
#include "PlayGame/GameStateFixture.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmScratchEffectContext.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Actions/pgmActionSet.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Movement/pgmPathFollowingBehaviour.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Skills/pgmSkillCharge.h"
#include "Play/PlayGame/Skills/pgmSkillCross.h"
#include "Play/PlayGame/Effects/pgmSkillEffectLifeController.h"
#include "Play/PlayGame/Skills/pgmSkillGoTo.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_hasSkillPlaying.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Positioning.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "support/AnimationEvents.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
constexpr const char* kSkillCatalogue = R"({"file": "hero.anims", "clips": {
    "idle": {"length": 2.0}, "swing": {"length": 1.0}, "hit": {"length": 0.6}, "draw": {"length": 0.4}}})";

struct SkillLauncherRow
{
    const char* action;
    int32_t priority = 0;
    int32_t index = -1;
};

struct SkillRow
{
    const char* id;
    std::vector<SkillLauncherRow> launchers;
    const char* fallback = "";
    float concentrationCost = 0.0f;
    int32_t purpose = pliLibESkillPurpose_NONE;
    int32_t type = pliLibESkillType_ACTIVE;
    // With a value, a positioning condition of that target ray cast; the
    // skill then aims at a target of its own.
    int32_t rayCast = -1;
    int32_t repulsion = pliLibEMovementRepulsionPowerType_NORMAL;
};

// One step that pushes the others hard aside while it runs.
const SkillRow kShoveSkill{"shove",
                           {{"slash"}},
                           "",
                           0.0f,
                           pliLibESkillPurpose_NONE,
                           pliLibESkillType_ACTIVE,
                           -1,
                           pliLibEMovementRepulsionPowerType_STRONG};

class SkillControllerTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        ASSERT_TRUE(host.animation().catalogue().loadText(kSkillCatalogue, "hero.json"));
        ZendelTest::sendAnimationEventsToActors(host);
        pgmSkillManager::setInstance(pgmSkillManager::create());
        pgmEffectManager::setInstance(pgmEffectManager::create());
        loadActions();
    }
    void TearDown() override
    {
        host.animation().setEventSink(nullptr);
        pgmSkillManager::destroyInstance();
        pgmEffectManager::destroyInstance();
        if (pgmFightManager::getInstanceDirect())
            pgmFightManager::destroyInstance();
        GameStateTest::TearDown();
    }

    // idle (DISPLACEMENT), slash ("swing"), finisher ("hit"), guard ("draw",
    // declaring the stance OFFENSIVE).
    void loadActions()
    {
        struct Row
        {
            const char* id;
            const char* clip;
            int32_t slot;
            int32_t mode;
            bool offensive;
        };
        const Row rows[] = {
            {"idle", "idle", pliEAnimationSlotType_DISPLACEMENT, pliEAnimationMode_LOOP, false},
            {"slash", "swing", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, false},
            {"finisher", "hit", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, false},
            {"guard", "draw", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, true},
        };
        const uint32_t count = uint32_t(std::size(rows));
        auto* actions = m_builder.createArray<pliActionInfo>(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            actions[i].id_action.setName(m_builder.text(rows[i].id));
            actions[i].slotType = pliEAnimationSlotType(rows[i].slot);
            actions[i].mode = pliEAnimationMode(rows[i].mode);
            auto* sequence = m_builder.createArray<pliAnimationInfo>(1);
            EXPECT_TRUE(sequence[0].name.assign(rows[i].clip));
            sequence[0].randomWeight = -1.0f;
            if (rows[i].offensive)
            {
                auto* stance = m_builder.create<pliSkillEffectStance>();
                stance->value = pliLibEEffectStance(pliLibEActionStance_OFFENSIVE);
                auto* set = m_builder.create<pliEffectSet>();
                auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
                slots[0] = stance;
                set->effects.set(slots, 1);
                sequence[0].effectSet = set;
            }
            actions[i].sequence.set(sequence, 1);
        }
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, count);
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(load(library, "library_play_action.zli"));
    }

    void loadSkills(const std::vector<SkillRow>& rows)
    {
        auto* skills = m_builder.createArray<pliSkill>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            const SkillRow& row = rows[i];
            pliSkill& skill = skills[i];
            skill.id_skill.setName(m_builder.text(row.id));
            EXPECT_TRUE(skill.name.assign(row.id));
            EXPECT_TRUE(skill.fallbackSkill.assign(row.fallback));
            skill.type = pliLibESkillType(row.type);
            skill.target = pliLibESkillTarget_SELF;
            skill.purpose = pliLibESkillPurpose(row.purpose);
            skill.skillParameters->concentrationCost = row.concentrationCost;
            skill.repulsionPower = pliLibEMovementRepulsionPowerType(row.repulsion);
            if (row.rayCast >= 0)
            {
                skill.target = pliLibESkillTarget_UNIQUE;
                auto* positioning = m_builder.create<pliSkillCondition_Positioning>();
                positioning->targetRayCast = pliLibERayCastType(row.rayCast);
                auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliSkillCondition>>(1);
                slots[0] = positioning;
                skill.conditions.set(slots, 1);
            }
            auto* launchers = m_builder.createArray<pliActionSkillSet>(uint32_t(row.launchers.size()));
            for (size_t j = 0; j < row.launchers.size(); ++j)
            {
                EXPECT_TRUE(launchers[j].id_action.assign(row.launchers[j].action));
                launchers[j].priority = pliLibEActionAnimationPriority(row.launchers[j].priority);
                launchers[j].index = row.launchers[j].index;
            }
            skill.actionLaunchers.set(launchers, uint32_t(row.launchers.size()));
        }
        auto* library = m_builder.create<pliSkillLibrary>();
        library->skills.getArray().set(skills, uint32_t(rows.size()));
        ASSERT_TRUE(library->skills.rebuild());
        ASSERT_TRUE(load(library, "library_skills.zli"));
    }

    // The hero of the level with its components, playing from the hero's
    // file, with 100 points of concentration.
    pgmGAcCharacter* hero()
    {
        if (m_hero)
            return m_hero;
        auto* character = m_builder.create<pliCharacter>();
        auto* stances = m_builder.createArray<pliStanceCharacter>(1);
        stances[0].type = pliLibEActionStance_NORMAL;
        auto* list = m_builder.createArray<pliActionCharacter>(1);
        EXPECT_TRUE(list[0].name.assign("idle"));
        list[0].type = pliLibEActionType_IDLE;
        stances[0].actions.set(list, 1);
        character->stances.set(stances, 1);
        m_hero = pgmGAcCharacter::fromActor(spawn(*level, "hero", m_heroClass));
        EXPECT_NE(m_hero, nullptr);
        m_hero->initComponents();
        m_hero->setEnabled(true);
        EXPECT_TRUE(host.animation().bindObject(scene().find(*level, "hero")->getId(), "hero.anims"));
        m_hero->setCharacterElement(character);
        pgmCharacterState* state = m_hero->getCharacterState();
        state->setAttributeBase(pliLibECharacterAttribute_CONCENTRATION_MAX, 100.0f);
        state->setConcentration(100.0f);
        pgmSetCharacterStateValue(m_hero, pliECharacterStateType_IMPACT_REACTION, kReactionCancel);
        return m_hero;
    }
    pgmGCoSkillController& skills() { return *hero()->getSkillController(); }
    pgmGCoCharacterActionController& actions() { return *hero()->getActionController(); }

    bool launch(const char* id, int32_t flags = 0)
    {
        const pliConditionContext context(level, hero(), nullptr);
        return skills().launchSkillByName(id, context, flags);
    }

    // One frame as the game manager runs it: the host's clock and
    // animations, the skill controllers, the actions, the effects.
    void frame(double dt = 0.1)
    {
        host.advanceTime(dt);
        host.animation().update();
        m_frame.time = *host.getTime();
        m_frame.durations[0] = float(dt);
        actions().applyPendingBlend();
        skills().updateDisplacement(&m_frame);
        if (m_afterDisplacement)
            m_afterDisplacement(float(dt));
        pgmSkillManager::getInstanceDirect()->updateSkillControllers(&m_frame, level);
        actions().update(&m_frame);
        pgmEffectManager::getInstanceDirect()->updateEffects(&m_frame, level);
        host.physics().endFrame();
    }
    // Frames until the controller is in the state (at most 50).
    bool frameUntilState(int32_t state)
    {
        for (int32_t i = 0; i < 50 && skills().getState() != state; ++i)
            frame();
        return skills().getState() == state;
    }
    // Launches the skill and runs it into its first step's action.
    pgmSkill* playing(const char* id)
    {
        EXPECT_TRUE(launch(id));
        EXPECT_TRUE(frameUntilState(pgmSkillControllerState_SKILL_PLAYING));
        frame();
        EXPECT_EQ(skills().getStepAction()->phase, pgmActionPhase_STARTED);
        return skills().getCurrentSkill();
    }

    std::string playingClip()
    {
        const auto clips = host.animation().playing(scene().find(*level, "hero")->getId());
        return clips.empty() || clips.back().fadingOut ? "" : clips.back().clip;
    }

    static constexpr int32_t kReactionRestart = 1;
    static constexpr int32_t kReactionPause = 2;
    static constexpr int32_t kReactionCancel = 3;

    pgmGAcCharacter* m_hero = nullptr;
    const char* m_heroClass = "PlayCharacter";
    // Run by frame() between the skills' displacement orders and their state
    // machines, where the fight's controller pass hands out the slots.
    std::function<void(float)> m_afterDisplacement;
    gcoFrameData m_frame;
};

TEST_F(SkillControllerTest, ALaunchedSkillIsQueuedStartsPlaysEachStepAsAnActionAndEndsAsEnded)
{
    loadSkills({{"combo", {{"slash"}, {"finisher"}}}});
    hero();
    const int32_t containers = pgmEffectManager::getInstanceDirect()->getContainerCount();
    ASSERT_TRUE(launch("combo"));
    EXPECT_EQ(skills().getQueuedCount(), 1);
    EXPECT_EQ(skills().getCurrentSkill(), nullptr);
    EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 1);

    std::vector<int32_t> states;
    for (int32_t i = 0; i < 4; ++i)
    {
        frame();
        states.push_back(skills().getState());
    }
    // Taken and started, sight and checks proved, in position: playing; the
    // first step's action starts with the same frame.
    EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 3, 3}));
    EXPECT_EQ(skills().getQueuedCount(), 0);
    pgmSkill* skill = skills().getCurrentSkill();
    ASSERT_NE(skill, nullptr);
    EXPECT_STREQ(skills().getCurrentSkillName(), "combo");
    EXPECT_EQ(playingClip(), "swing");
    const pgmActionSimple* first = skills().getStepAction();
    EXPECT_EQ(actions().getCurrentAction(), first);
    EXPECT_EQ(first->getPriority(), pgmActionPriority_HIGH); // a launcher without priority
    // The step's effects live in a container tied to the skill.
    pgmSkillEffectLifeController* life = skill->getLifeController();
    ASSERT_NE(life, nullptr);
    EXPECT_EQ(life->getSkill(), skill);
    EXPECT_STREQ(life->getName(), "combo");
    frame();
    EXPECT_FALSE(skill->isLaunched()); // its first step's action runs

    // The second step plays on the other embedded action.
    for (int32_t i = 0; i < 12 && playingClip() != "hit"; ++i)
        frame();
    EXPECT_EQ(playingClip(), "hit");
    EXPECT_NE(skills().getStepAction(), first);
    EXPECT_EQ(skill->getStepIndex(), 1);

    ASSERT_TRUE(frameUntilState(pgmSkillControllerState_IDLE));
    EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_ENDED);
    EXPECT_EQ(skills().getCurrentSkill(), nullptr);
    EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 0);
    // The steps' containers are over and freed.
    frame();
    EXPECT_EQ(pgmEffectManager::getInstanceDirect()->getContainerCount(), containers);
}

TEST_F(SkillControllerTest, TheStopFamilyEndsWithItsReasonUnlessTheStepIsProtected)
{
    struct Row
    {
        const char* name;
        int32_t stepPriority;
        std::function<void(pgmGCoSkillController&)> stop;
        bool ended;
        int32_t reason;
        int32_t queuedAfter; // a second skill is queued before the stop
    };
    const std::vector<Row> rows = {
        {"stop", 3, [](pgmGCoSkillController& c) { c.stopCurrentSkill(6, false, 4); }, true, 6, 1},
        {"stop protected", 5, [](pgmGCoSkillController& c) { EXPECT_EQ(c.stopCurrentSkill(6, false, 4), nullptr); },
         false, 0, 1},
        {"stop forced", 5, [](pgmGCoSkillController& c) { c.stopCurrentSkill(21, true, 4); }, true, 21, 1},
        {"cancel", 3, [](pgmGCoSkillController& c) { c.cancelCurrentSkill(3); }, true, 3, 0},
        {"cancel protected", 5, [](pgmGCoSkillController& c) { c.cancelCurrentSkill(3); }, false, 0, 0},
        {"cancel last", 3, [](pgmGCoSkillController& c) { c.cancelLastSkill(false); }, false, 0, 0},
        {"cancel last alone", 3,
         [](pgmGCoSkillController& c)
         {
             c.stopAllSkills(6);
             c.cancelLastSkill(false);
         },
         true, 6, 0},
        {"purpose", 3,
         [](pgmGCoSkillController& c) { c.stopSkillsOfPurpose(5, pliLibESkillPurpose_ATTACK_DAMAGE, false); }, true, 5,
         1},
        // Only the queued skill is of another purpose.
        {"other purposes", 3,
         [](pgmGCoSkillController& c) { c.stopSkillsOfPurpose(5, pliLibESkillPurpose_ATTACK_DAMAGE, true); }, false, 0,
         0},
        {"on target", 3, [](pgmGCoSkillController& c) { c.cancelSkillsOnTarget(nullptr); }, true, 6, 0},
    };
    loadSkills({{"normal", {{"slash", 3}}, "", 0.0f, pliLibESkillPurpose_ATTACK_DAMAGE},
                {"protected", {{"slash", 5}}, "", 0.0f, pliLibESkillPurpose_ATTACK_DAMAGE},
                {"waiting", {{"finisher"}}}});
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        pgmSkill* skill = playing(row.stepPriority == 5 ? "protected" : "normal");
        ASSERT_NE(skill, nullptr);
        // The second skill waits while the step forbids the next one.
        pgmSetCharacterStateValue(hero(), pliECharacterStateType_ALLOW_NEXTSKILL, 1);
        ASSERT_TRUE(launch("waiting"));
        row.stop(skills());
        EXPECT_EQ(skills().getCurrentSkill() == nullptr, row.ended);
        if (row.ended)
        {
            EXPECT_EQ(skills().getLastClearReason(), row.reason);
            EXPECT_EQ(skills().getState(), pgmSkillControllerState_IDLE);
        }
        EXPECT_EQ(skills().getQueuedCount(), row.queuedAfter);
        // Back to a clean controller for the next row.
        skills().cancelCurrentSkill(1);
        skills().stopCurrentSkill(1, true, 4);
        pgmSetCharacterStateValue(hero(), pliECharacterStateType_ALLOW_NEXTSKILL, 0);
        frame(2.0);
        EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 0);
    }
}

TEST_F(SkillControllerTest, AFailedLaunchOrAMissingFirstStepEndsTheSkillAndStartsItsFallback)
{
    struct Row
    {
        const char* skill;
        int32_t reason;
        bool fallbackStarts;
    };
    const Row rows[] = {
        // Short of concentration: NOT_ENOUGH_CONCENTRATION (3 + 26).
        {"costly", 29, true},
        {"costly alone", 29, false},
        // No launcher for the first step.
        {"stepless", pgmSkillEndReason_SKILL_NO_ACTION_AVAILABLE, true},
    };
    loadSkills({{"costly", {{"slash"}}, "plain", 500.0f},
                {"costly alone", {{"slash"}}, "", 500.0f},
                {"stepless", {{"slash", 0, 2}}, "plain"},
                {"plain", {{"finisher"}}}});
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.skill);
        ASSERT_TRUE(launch(row.skill));
        for (int32_t i = 0; i < 6 && skills().getLastClearReason() != row.reason; ++i)
            frame();
        EXPECT_EQ(skills().getLastClearReason(), row.reason);
        const pgmSkill* current = skills().getCurrentSkill();
        EXPECT_EQ(current != nullptr, row.fallbackStarts);
        if (current)
        {
            EXPECT_STREQ(skills().getCurrentSkillName(), "plain");
            EXPECT_TRUE(frameUntilState(pgmSkillControllerState_IDLE));
            EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_ENDED);
        }
        EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 0);
        frame(1.0);
    }
}

TEST_F(SkillControllerTest, AnEndWhileTheReactionPausesPaysTheCostsBack)
{
    loadSkills({{"focus", {{"slash"}}, "", 30.0f}});
    for (const int32_t reaction : {kReactionPause, kReactionCancel})
    {
        SCOPED_TRACE(reaction);
        pgmCharacterState* state = hero()->getCharacterState();
        state->setConcentration(100.0f);
        ASSERT_NE(playing("focus"), nullptr);
        skills().payCurrentSkillCost(0.5f);
        skills().payCurrentSkillCost(1.0f);
        skills().payCurrentSkillCost(1.0f); // the whole is paid already
        EXPECT_FLOAT_EQ(state->getConcentration(), 55.0f);
        pgmSetCharacterStateValue(hero(), pliECharacterStateType_IMPACT_REACTION, reaction);
        skills().stopCurrentSkill(pgmSkillEndReason_IMPACT, false, 4);
        EXPECT_FLOAT_EQ(state->getConcentration(), reaction == kReactionPause ? 100.0f : 55.0f);
        // Paid back once only.
        if (reaction == kReactionPause)
        {
            state->setConcentration(60.0f);
            ASSERT_NE(playing("focus"), nullptr);
            skills().payCurrentSkillCost(1.0f);
            EXPECT_FLOAT_EQ(state->getConcentration(), 30.0f);
            skills().getCurrentSkill()->refundCost();
            skills().getCurrentSkill()->refundCost();
            EXPECT_FLOAT_EQ(state->getConcentration(), 60.0f);
            skills().stopCurrentSkill(pgmSkillEndReason_IMPACT, false, 4);
            EXPECT_FLOAT_EQ(state->getConcentration(), 60.0f);
        }
        pgmSetCharacterStateValue(hero(), pliECharacterStateType_IMPACT_REACTION, kReactionCancel);
        frame(2.0);
    }
}

TEST_F(SkillControllerTest, AQueuedSkillCutsTheCurrentOneShortOnlyWhileTheNextSkillIsAllowed)
{
    loadSkills({{"first", {{"slash"}}}, {"second", {{"finisher"}}}});
    for (const int32_t allowNext : {0, 1})
    {
        SCOPED_TRACE(allowNext);
        pgmSkill* first = playing("first");
        ASSERT_NE(first, nullptr);
        pgmSetCharacterStateValue(hero(), pliECharacterStateType_ALLOW_NEXTSKILL, allowNext);
        ASSERT_TRUE(launch("second"));
        frame();
        if (allowNext == 0)
        {
            EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_LAUNCH_NEXT_SKILL_BEFORE_SKILL_END);
            EXPECT_STREQ(skills().getCurrentSkillName(), "second");
            EXPECT_EQ(skills().getQueuedCount(), 0);
        }
        else
        {
            // It waits until the first has played out.
            EXPECT_EQ(skills().getCurrentSkill(), first);
            EXPECT_EQ(skills().getQueuedCount(), 1);
            for (int32_t i = 0; i < 20 && skills().getQueuedCount() > 0; ++i)
                frame();
            EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_ENDED);
            EXPECT_STREQ(skills().getCurrentSkillName(), "second");
        }
        pgmSetCharacterStateValue(hero(), pliECharacterStateType_ALLOW_NEXTSKILL, 0);
        EXPECT_TRUE(frameUntilState(pgmSkillControllerState_IDLE));
        frame(1.0);
    }
}

TEST_F(SkillControllerTest, AStepCutShortFollowsTheCharactersReaction)
{
    loadSkills({{"combo", {{"slash", 2}, {"finisher", 2}}}});
    struct Row
    {
        int32_t reaction;
        bool goesOn;
    };
    for (const Row& row : {Row{kReactionCancel, false}, Row{kReactionRestart, true}, Row{kReactionPause, true}})
    {
        SCOPED_TRACE(row.reaction);
        pgmSkill* skill = playing("combo");
        ASSERT_NE(skill, nullptr);
        pgmSetCharacterStateValue(hero(), pliECharacterStateType_IMPACT_REACTION, row.reaction);
        frame();
        // A hit of higher priority cuts the step short.
        actions().playActionByName("finisher", true, 0.0f, pgmActionPriority_VERY_HIGH, pgmActionBlendMode_FROM_INFO);
        frame();
        frame();
        if (!row.goesOn)
        {
            EXPECT_EQ(skills().getCurrentSkill(), nullptr);
            EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_INTERRUPT);
        }
        else
        {
            // Started again from its first step, or (paused) that step
            // resumed where it was cut.
            EXPECT_EQ(skills().getCurrentSkill(), skill);
            EXPECT_EQ(skill->getStepIndex(), 0);
            EXPECT_EQ(skills().getStepAction()->startOffset > 0.0f, row.reaction == kReactionPause);
        }
        pgmSetCharacterStateValue(hero(), pliECharacterStateType_IMPACT_REACTION, kReactionCancel);
        skills().stopCurrentSkill(1, true, 4);
        frame(2.0);
    }
}

TEST_F(SkillControllerTest, AQueuedSkillLendsItsStanceToTheCharacter)
{
    loadSkills({{"guarding", {{"guard"}}}, {"plain", {{"slash"}}}});
    EXPECT_EQ(pgmGetActorStance(hero()), pliLibEActionStance_NORMAL);
    ASSERT_TRUE(launch("plain"));
    EXPECT_EQ(pgmGetActorStance(hero()), pliLibEActionStance_NORMAL);
    ASSERT_TRUE(launch("guarding"));
    EXPECT_EQ(pgmGetActorStance(hero()), pliLibEActionStance_OFFENSIVE);
    skills().stopAllSkills(pgmSkillEndReason_SKILL_CANCEL);
    EXPECT_EQ(pgmGetActorStance(hero()), pliLibEActionStance_NORMAL);
}

TEST_F(SkillControllerTest, TheManagerMakesAndFreesSkillsAndSkipsFramesThatAskIt)
{
    loadSkills({{"plain", {{"slash"}}}});
    pgmSkillManager& manager = *pgmSkillManager::getInstanceDirect();
    const pliConditionContext context(level, hero(), nullptr);
    EXPECT_EQ(manager.createSkill(nullptr, context), nullptr);
    pgmSkill* skill = manager.createSkill(pliSkillLibrary::findSkill("plain"), context);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getOwner(), hero());
    EXPECT_TRUE(manager.isListed(skill));
    manager.releaseSkill(skill);
    EXPECT_EQ(manager.getSkillCount(), 0);

    ASSERT_TRUE(launch("plain"));
    m_frame.skipWork = 1;
    frame();
    manager.updateSkillControllers(&m_frame, nullptr);
    EXPECT_EQ(skills().getQueuedCount(), 1);
    m_frame.skipWork = 0;
    frame();
    EXPECT_EQ(skills().getQueuedCount(), 0);
}

// A controller that stops its queue and launches again keeps the room of
// its lists: the skills end in queue order, and the next rounds ask the
// host for nothing.
TEST_F(SkillControllerTest, StoppingTheQueueAndLaunchingAgainAsksTheHostForNothing)
{
    loadSkills({{"plain", {{"slash"}}}, {"other", {{"slash"}}}});
    hero();
    pgmSkillManager& manager = *pgmSkillManager::getInstanceDirect();
    auto round = [&]
    {
        ASSERT_TRUE(launch("plain"));
        ASSERT_TRUE(launch("other"));
        ASSERT_TRUE(launch("plain"));
        EXPECT_EQ(skills().getQueuedCount(), 3);
        EXPECT_STREQ(skills().getQueuedSkill(1)->getName(), "other");
        skills().stopAllSkills(pgmSkillEndReason_SKILL_CANCEL);
        EXPECT_EQ(skills().getQueuedCount(), 0);
        EXPECT_EQ(manager.getSkillCount(), 0);
    };
    round();
    const uint64_t before = memory().allocationCount();
    round();
    round();
    EXPECT_EQ(memory().allocationCount(), before);
}

// Stopping every skill of a character made this frame (a blow's reaction
// does it in a fight) ends its first queued skills without a block.
TEST_F(SkillControllerTest, StoppingTheFirstQueuedSkillsAsksTheHostForNothing)
{
    loadSkills({{"plain", {{"slash"}}}, {"other", {{"slash"}}}});
    hero();
    ASSERT_TRUE(launch("plain"));
    ASSERT_TRUE(launch("other"));
    ASSERT_EQ(skills().getQueuedCount(), 2);
    const uint64_t before = memory().allocationCount();
    skills().stopAllSkills(pgmSkillEndReason_SKILL_INTERRUPT);
    EXPECT_EQ(skills().getQueuedCount(), 0);
    EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 0);
    EXPECT_EQ(memory().allocationCount(), before);
}

// A character's skill controller holds room for a playing and a queued
// skill in the manager from the character's making: its first launches ask
// for no skill block, and the room goes back with the character.
TEST_F(SkillControllerTest, AControllerHoldsRoomForItsFirstSkillsFromItsCharactersMaking)
{
    loadSkills({{"plain", {{"slash"}}}, {"other", {{"slash"}}}});
    pgmSkillManager& manager = *pgmSkillManager::getInstanceDirect();
    const int32_t before = manager.getSkillRoom();
    hero();
    EXPECT_EQ(manager.getSkillRoom(), before + 2);
    std::map<std::string, uint64_t> sources;
    memory().setSourceTally(&sources);
    ASSERT_TRUE(launch("plain"));
    ASSERT_TRUE(launch("other"));
    memory().setSourceTally(nullptr);
    EXPECT_EQ(skills().getQueuedCount(), 2);
    for (const auto& [where, count] : sources)
        EXPECT_NE(where.rfind("PlayGame\\pgmSkillManager", 0), 0u) << where << ": " << count;

    const Zendel::zdiEngineId id = hero()->getEngineId();
    m_hero = nullptr;
    scene().destroyObject(id);
    EXPECT_EQ(manager.getSkillRoom(), before);
}

// The life controller of a skill's step names the skill, whatever the
// length of its name, in copies too; without a skill it names none.
TEST_F(SkillControllerTest, ASkillLifeControllerNamesItsSkillWhateverTheLength)
{
    const std::string names[] = {"jab", std::string(63, 'a'), std::string(64, 'b'), std::string(150, 'c')};
    std::vector<SkillRow> rows;
    for (const std::string& name : names)
        rows.push_back({m_builder.text(name.c_str()), {{"slash"}}});
    loadSkills(rows);
    pgmSkillManager& manager = *pgmSkillManager::getInstanceDirect();
    const pliConditionContext context(level, hero(), nullptr);
    auto makeController = []
    { return gcoInstanceAs<pgmSkillEffectLifeController>(pgmSkillEffectLifeController::s_classDefinition.create()); };
    pgmSkillEffectLifeController* life = makeController();
    ASSERT_NE(life, nullptr);
    EXPECT_STREQ(life->getName(), "");
    for (const std::string& name : names)
    {
        pgmSkill* skill = manager.createSkill(pliSkillLibrary::findSkill(name.c_str()), context);
        ASSERT_NE(skill, nullptr) << name;
        life->setSkill(skill);
        EXPECT_EQ(std::string(life->getName()), name);
        pgmSkillEffectLifeController* copy = makeController();
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(life->copyInto(copy));
        EXPECT_EQ(std::string(copy->getName()), name);
        CommonCore::zdString text;
        copy->getDebugText(text);
        EXPECT_EQ(std::string(text.c_str()), "SKILL : " + name);
        copy->destroy(gcoGameObject::kDestroyFree);
        life->setSkill(nullptr);
        EXPECT_STREQ(life->getName(), "---");
        manager.releaseSkill(skill);
    }
    life->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(SkillControllerTest, TheManagerMakesTheKindTheDefinitionsTypeAsks)
{
    struct Row
    {
        int32_t type;
        const char* className;
    };
    const Row rows[] = {{pliLibESkillType_CHARGE, "SkillCharge"},
                        {pliLibESkillType_GOTO, "Skill"},
                        {pliLibESkillType_CROSS, "SkillCross"},
                        {pliLibESkillType_THROW, "Skill"},
                        {pliLibESkillType_DUO, "Skill"}};
    std::vector<SkillRow> skillRows;
    for (const Row& row : rows)
        skillRows.push_back({m_builder.text(std::to_string(row.type).c_str()),
                             {{"slash"}},
                             "",
                             0.0f,
                             pliLibESkillPurpose_NONE,
                             row.type});
    loadSkills(skillRows);
    pgmSkillManager& manager = *pgmSkillManager::getInstanceDirect();
    const pliConditionContext context(level, hero(), nullptr);
    // A released skill's block serves the next skill, whatever its kind.
    const void* block = nullptr;
    for (const Row& row : rows)
    {
        pgmSkill* skill = manager.createSkill(pliSkillLibrary::findSkill(std::to_string(row.type).c_str()), context);
        ASSERT_NE(skill, nullptr);
        EXPECT_STREQ(skill->getClassName(), row.className) << row.type;
        if (block)
        {
            EXPECT_EQ(static_cast<const void*>(skill), block) << row.type;
        }
        block = skill;
        manager.releaseSkill(skill);
    }
    // A skill the manager did not make is freed, not kept (the fixture
    // fails the test on a block left behind or freed wrongly).
    const pliSkill* charge = pliSkillLibrary::findSkill(std::to_string(rows[0].type).c_str());
    auto* foreign = CommonCore::create<pgmSkill>("test", __LINE__, charge, context);
    ASSERT_NE(foreign, nullptr);
    manager.releaseSkill(foreign);
    pgmSkill* again = manager.createSkill(charge, context);
    EXPECT_EQ(static_cast<const void*>(again), block);
    manager.releaseSkill(again);
}

TEST_F(SkillControllerTest, AChargeRunsInTheChargeStanceUntilItIsStopped)
{
    loadSkills({{"rush", {{"slash"}}, "", 0.0f, pliLibESkillPurpose_NONE, pliLibESkillType_CHARGE}});
    ASSERT_TRUE(launch("rush"));
    ASSERT_TRUE(frameUntilState(pgmSkillControllerState_SKILL_PLAYING));
    auto* charge = static_cast<pgmSkillCharge*>(skills().getCurrentSkill());
    ASSERT_STREQ(charge->getClassName(), "SkillCharge");
    // The first step selection starts the run: the controller gets ready
    // again, 0 to 350 of the target.
    frame();
    EXPECT_EQ(charge->getPhase(), pgmSkillCharge::kCharging);
    EXPECT_EQ(actions().getStoredStance(), pliLibEActionStance_CHARGE);
    EXPECT_FLOAT_EQ(charge->getMaxDistance(), 350.0f);
    EXPECT_FALSE(charge->isInterruptible());
    EXPECT_FALSE(charge->canBeCancelled());
    // There: it arrives and the character takes its last desired stance again;
    // no launcher plays and the charge stays.
    for (int32_t i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(charge->getPhase(), pgmSkillCharge::kArrived);
    EXPECT_EQ(skills().getState(), pgmSkillControllerState_SKILL_PLAYING);
    EXPECT_EQ(skills().getCurrentSkill(), charge);
    EXPECT_EQ(actions().getStoredStance(), actions().getLastDesiredStance());
    EXPECT_EQ(playingClip(), "");

    actions().setStance(pliLibEActionStance_CHARGE);
    skills().cancelLastSkill(false);
    EXPECT_EQ(skills().getCurrentSkill(), nullptr);
    EXPECT_EQ(actions().getStoredStance(), actions().getLastDesiredStance());
}

TEST_F(SkillControllerTest, AGoToAsksForItsDestinationFacingWhatItLooksAt)
{
    const pliConditionContext context(level, hero(), nullptr);
    pgmGAcCharacter* foe = pgmGAcCharacter::fromActor(spawn(*level, "foe", "PlayCharacter"));
    ASSERT_NE(foe, nullptr);
    struct Row
    {
        const char* name;
        pgmSkillGoTo skill;
        int32_t destinationKind;
        float maximum;
    };
    Row rows[] = {
        {"place", pgmSkillGoTo(context, CommonCore::zdVec3{300.0f, 0.0f, 0.0f}), pgmDisplacementTargetKind_POSITION,
         -1.0f},
        {"actor band", pgmSkillGoTo(context, foe, 250.0f, 50.0f), pgmDisplacementTargetKind_ACTOR_NEAR, 300.0f},
        {"place facing actor", pgmSkillGoTo(context, CommonCore::zdVec3{0.0f, 300.0f, 0.0f}, foe),
         pgmDisplacementTargetKind_POSITION, -1.0f},
    };
    for (Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        pgmDisplacementOrder order;
        int32_t mode = 0;
        row.skill.setSpeed(250.0f);
        row.skill.computeDisplacement(order, mode);
        EXPECT_EQ(mode, pgmSkillDisplacementController::kModeMove);
        EXPECT_EQ(order.request.target.kind, row.destinationKind);
        EXPECT_FLOAT_EQ(order.request.maxDistance, row.maximum);
        EXPECT_FLOAT_EQ(order.request.arrivalTolerance, pgmSkillGoTo::kTolerance);
        EXPECT_FLOAT_EQ(order.speed, 250.0f);
        EXPECT_EQ(order.controller, &skills().getDisplacementController());
        EXPECT_TRUE(order.facingTarget.isValid());
        EXPECT_TRUE(row.skill.needsPositioning());
        EXPECT_EQ(row.skill.getPurpose(), 0);
    }
    rows[0].skill.setPurpose(28);
    EXPECT_EQ(rows[0].skill.getPurpose(), 28);
}

// Towards an actor a go-to keeps pace as a follower does: it hurries to a
// standing actor far away, and never outruns the follow speed's cap.
TEST_F(SkillControllerTest, AGoToTowardsAnActorTakesTheFollowSpeed)
{
    const pliConditionContext context(level, hero(), nullptr);
    pgmGAcCharacter* foe = pgmGAcCharacter::fromActor(spawn(*level, "foe", "PlayCharacter"));
    ASSERT_NE(foe, nullptr);
    hero()->setPosition({0.0f, 0.0f, 0.0f});
    const struct
    {
        const char* label;
        float foeAt;
        float speed;
        float expected;
    } rows[] = {
        {"far from a standing actor", 2000.0f, 100.0f, 400.0f},
        {"close by: the pace it had", 0.0f, 300.0f, 300.0f},
        {"close by: at least a walk", 0.0f, 20.0f, 80.0f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        foe->setPosition({row.foeAt, 0.0f, 0.0f});
        pgmSkillGoTo skill(context, foe, 250.0f, 50.0f);
        skill.setSpeed(row.speed);
        pgmDisplacementOrder order;
        int32_t mode = 0;
        skill.computeDisplacement(order, mode);
        EXPECT_FLOAT_EQ(order.speed, row.expected);
        EXPECT_FLOAT_EQ(skill.getSpeed(), row.expected);
    }
}

// A launcher asking that not all of the squad be alerted (or fighting) is
// for one member only: the first member that asks takes the squad's claim;
// asking that all be, it is for every member while they all are.
TEST_F(SkillControllerTest, ALaunchersSquadTestsTakeTheSquadsClaims)
{
    loadSkills({{"howl", {{"slash"}}}});
    const pliSkill* howl = pgmGCoSkillController::findSkillDefinition("howl");
    ASSERT_NE(howl, nullptr);
    auto* wolves = gcoInstanceAs<pgmGAcSquad>(spawn(*level, "Wolves", "PlaySquad"));
    ASSERT_NE(wolves, nullptr);
    std::vector<pgmGAcCharacter*> members;
    for (const char* name : {"w1", "w2"})
    {
        auto* point =
            gcoInstanceAs<pgmGAcSpawnCharacter>(spawn(*level, std::string("spawn_") + name, "SpawnCharacter"));
        pgmGAcCharacter* member = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayCharacter"));
        ASSERT_NE(point, nullptr);
        ASSERT_NE(member, nullptr);
        member->initComponents();
        member->setEnabled(true);
        ASSERT_TRUE(member->setSpawnName(point->getName()));
        point->setSpawnedCharacter(member);
        ASSERT_TRUE(point->setSquadName("Wolves"));
        wolves->addSpawnName(point->getName());
        members.push_back(member);
    }
    auto* entries = m_builder.createArray<pliActionSkillSet>(3);
    entries[0].squadAlerted = pliLibEBoolean_FALSE;
    entries[1].squadInFight = pliLibEBoolean_FALSE;
    entries[2].squadAlerted = pliLibEBoolean_TRUE;
    const pgmAttackResult result;
    auto passes = [&](const pliActionSkillSet& entry, pgmGAcCharacter* member)
    {
        const pgmSkill skill(howl, pliConditionContext(level, member, nullptr));
        return skill.testActionLauncher(entry, result, member, nullptr, false);
    };
    const struct
    {
        const char* label;
        int32_t entry;
        int32_t member;
        bool passes;
    } rows[] = {
        {"the first wolf takes the alert claim", 0, 0, true}, {"the claim is taken", 0, 1, false},
        {"the fight claim is another one", 1, 1, true},       {"taken as well", 1, 0, false},
        {"not every wolf is alerted", 2, 0, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(passes(entries[row.entry], members[size_t(row.member)]), row.passes) << row.label;
    // Revived, the squad gives its claims again.
    wolves->reviveMembers();
    EXPECT_TRUE(passes(entries[0], members[1]));
}

TEST_F(SkillControllerTest, DebugPropertiesShowTheControllerAndItsSkills)
{
    loadSkills(
        {{"combo", {{"slash"}, {"finisher"}}, "", 0.0f, pliLibESkillPurpose_ATTACK_DAMAGE}, {"plain", {{"slash"}}}});
    gcoPropertyInterface properties;
    char text[128];
    auto read = [&](gcoGameObject* from, const char* name)
    { return properties.getText(text, sizeof(text), from, name) ? std::string(text) : std::string("(refused)"); };
    // Enumerations by their position in the names, which is the value here.
    auto position = [&](gcoGameObject* from, const char* name)
    {
        int32_t at = -1;
        return properties.getEnum(from, name, &at) ? at : -1;
    };
    gcoGameObject* controller = &skills();
    EXPECT_EQ(read(controller, "SKILL\\Skill"), "---");
    EXPECT_EQ(position(controller, "SKILL\\AutoAttack"), pgmGCoSkillController::kAutoAttackOff);
    // Writing the launch switch without a bound skill launches nothing.
    EXPECT_TRUE(properties.setFromText(controller, "SKILL\\LaunchSkill", "true", 4));
    EXPECT_EQ(skills().getQueuedCount(), 0);

    pgmSkill* skill = playing("combo");
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(launch("plain"));
    EXPECT_EQ(position(controller, "SKILL\\State"), pgmSkillControllerState_SKILL_PLAYING);
    EXPECT_EQ(read(controller, "SKILL\\Skill"), "combo");
    // An attack ordered by the player.
    EXPECT_EQ(position(controller, "SKILL\\AutoAttack"), pgmGCoSkillController::kAutoAttackOn);
    gcoGameObject* current = nullptr;
    ASSERT_TRUE(properties.getObjectReference(
        &current, controller,
        gcoGameObjectDefinition::findProperty(&pgmGCoSkillController::s_classDefinition, "SKILLQUEUE\\CurrentSkill"),
        0));
    EXPECT_EQ(current, skill);
    EXPECT_EQ(read(current, "SKILL\\Name"), "combo");
    EXPECT_EQ(position(current, "SKILL\\Purpose"), pliLibESkillPurpose_ATTACK_DAMAGE);
    EXPECT_EQ(read(current, "SKILL\\CurrentActionIndex"), "0");
    gcoGameObject* queued = nullptr;
    ASSERT_TRUE(properties.getObjectReference(
        &queued, controller,
        gcoGameObjectDefinition::findProperty(&pgmGCoSkillController::s_classDefinition, "SKILLQUEUE\\QueuedSkill0"),
        0));
    EXPECT_EQ(read(queued, "SKILL\\Name"), "plain");

    skills().stopCurrentSkill(pgmSkillEndReason_SKILL_CANCEL, true, 4);
    EXPECT_EQ(position(controller, "SKILL\\LastClearReason"), pgmSkillEndReason_SKILL_CANCEL);
}

TEST_F(SkillControllerTest, AnInPlaceSkillMustProveItsLineOfSightWhileStarting)
{
    loadSkills({{"shot",
                 {{"slash"}},
                 "",
                 0.0f,
                 pliLibESkillPurpose_NONE,
                 pliLibESkillType_ACTIVE,
                 pliLibERayCastType_VISIBLE}});
    gcoGameActor* foe = spawn(*level, "foe", "PlayCharacter");
    ASSERT_NE(foe, nullptr);
    foe->setPosition({600.0f, 0.0f, 0.0f});
    hero()->setPosition({0.0f, 0.0f, 0.0f});
    // A character that is not a player aims a skill at one target only at a
    // foe of its fight: the target rules refuse the shot, with no finer reason.
    const pliConditionContext outside(level, hero(), foe);
    ASSERT_TRUE(skills().launchSkillByName("shot", outside, pgmSkillLaunchFlag_IN_PLACE));
    frame();
    EXPECT_EQ(skills().getCurrentSkill(), nullptr);
    EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_CONDITION_NOT_REACHABLE);
    // A player's own launch check lets the hero aim at it.
    const_cast<pliCharacter*>(hero()->getCharacterElement())->type = pliLibECharacterType_PLAYER;
    for (const bool wall : {false, true})
    {
        SCOPED_TRACE(wall);
        if (wall)
        {
            ASSERT_TRUE(host.physics().addBox({level, {250.0f, -100.0f, -100.0f}, {350.0f, 100.0f, 500.0f}, 1, 0}));
        }
        const pliConditionContext context(level, hero(), foe);
        ASSERT_TRUE(skills().launchSkillByName("shot", context, pgmSkillLaunchFlag_IN_PLACE));
        frame();
        pgmSkill* skill = skills().getCurrentSkill();
        ASSERT_NE(skill, nullptr);
        EXPECT_FALSE(skill->isSightConfirmed());
        // The rays are asked, answered when the host's frame ends, then read.
        frame();
        frame();
        if (wall)
        {
            EXPECT_EQ(skills().getCurrentSkill(), nullptr);
            EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_NOT_IN_SIGHT);
        }
        else
        {
            EXPECT_TRUE(skill->isSightConfirmed());
            EXPECT_EQ(skills().getState(), pgmSkillControllerState_SKILL_GETTING_READY);
            skills().stopCurrentSkill(1, true, 4);
        }
    }
}

TEST_F(SkillControllerTest, ARunningSkillLendsItsRepulsionToTheMovement)
{
    loadSkills({kShoveSkill});
    pgmGCoMovementController* movement = hero()->getMovementController();
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(playing("shove"), nullptr);
    EXPECT_EQ(movement->getRepulsionLevel(), pliLibEMovementRepulsionPowerType_STRONG);
    skills().stopCurrentSkill(pgmSkillEndReason_SKILL_CANCEL, true, 4);
    EXPECT_EQ(movement->getRepulsionLevel(), pliLibEMovementRepulsionPowerType_NORMAL);
}

// The engine destroys an object's tree actor first, its component objects
// after it: the skills end while the actor they act on is still there, and
// nothing reads the freed actor afterwards (its freed block is poisoned).
TEST_F(SkillControllerTest, AHeroDestroyedWithItsObjectWhileASkillRunsEndsItsSkillsFirst)
{
    loadSkills({kShoveSkill});
    ASSERT_NE(playing("shove"), nullptr);
    ASSERT_TRUE(launch("shove"));
    EXPECT_EQ(skills().getQueuedCount(), 1);
    EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 2);
    const Zendel::zdiEngineId id = hero()->getEngineId();
    m_hero = nullptr;
    scene().destroyObject(id);
    EXPECT_EQ(scene().find(*level, "hero"), nullptr);
    EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 0);
}

TEST_F(SkillControllerTest, ALaunchAimsTheCharactersTargetsWhichARejectedGuiTargetClears)
{
    loadSkills({{"shot",
                 {{"slash"}},
                 "",
                 0.0f,
                 pliLibESkillPurpose_NONE,
                 pliLibESkillType_ACTIVE,
                 pliLibERayCastType_MOVABLE}});
    // A character without state: never a valid GUI target.
    gcoGameActor* foe = spawn(*level, "foe", "PlayCharacter");
    ASSERT_NE(foe, nullptr);
    struct Row
    {
        int32_t flags;
        bool ordered;
    };
    for (const Row& row : {Row{pgmSkillLaunchFlag_FROM_AI, false}, Row{0, true}})
    {
        SCOPED_TRACE(row.flags);
        hero()->setTargetByType(pgmTargetKind_LAST_ORDERED, nullptr);
        const pliConditionContext context(level, hero(), foe);
        ASSERT_TRUE(skills().launchSkillByName("shot", context, row.flags));
        EXPECT_EQ(hero()->getTargetByType(pgmTargetKind_CURRENT_SKILL), foe);

        // The debug lines name the queued skill and its target.
        host.debugDraw().clear();
        EXPECT_TRUE(skills().drawDebugDetails(nullptr, nullptr));
        const auto& texts = host.debugDraw().screenTexts();
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts[0].text, "Player hero");
        EXPECT_EQ(texts[1].text, "STANCE: NORMAL");
        EXPECT_EQ(texts[3].text, "Active Skill: --- Target: NONE");
        EXPECT_EQ(texts[4].text, "Skill 0: shot Target: foe");

        // The skill and GUI targets go; an order of the player stays (the
        // others read it in their stead).
        skills().dropInvalidTargets();
        EXPECT_EQ(hero()->getTargetByType(pgmTargetKind_LAST_ORDERED) == foe, row.ordered);
        EXPECT_EQ(hero()->getTargetByType(pgmTargetKind_CURRENT_SKILL) == foe, row.ordered);
        skills().stopAllSkills(pgmSkillEndReason_SKILL_CANCEL);
    }
}

TEST_F(SkillControllerTest, ACrossKeepsItsCharacterToItselfUntilItHasCrossed)
{
    loadSkills({{"cross", {{"slash"}, {"finisher"}}, "", 0.0f, pliLibESkillPurpose_CROSS, pliLibESkillType_CROSS},
                {"next", {{"slash"}}}});
    auto allowNext = [&] { return pgmGetCharacterStateValue(hero(), pliECharacterStateType_ALLOW_NEXTSKILL); };
    ASSERT_EQ(allowNext(), 0);
    ASSERT_TRUE(launch("cross"));
    frame();
    auto* cross = static_cast<pgmSkillCross*>(skills().getCurrentSkill());
    ASSERT_NE(cross, nullptr);
    ASSERT_STREQ(cross->getClassName(), "SkillCross");
    // Started: the character may not chain, queue, look, move or be targeted.
    for (const int32_t type : {pliECharacterStateType_ALLOW_LOOK_AT, pliECharacterStateType_ALLOW_DISPLACEMENT,
                               pliECharacterStateType_ALLOW_QUEUESKILL, pliECharacterStateType_ALLOW_NEXTSKILL,
                               pliECharacterStateType_ALLOW_TARGETABLE})
        EXPECT_EQ(pgmGetCharacterStateValue(hero(), type), 1) << type;
    EXPECT_TRUE(cross->isInterruptible());
    EXPECT_FALSE(skills().allowsSaving());

    // Standing at its start, it crosses (its first launcher), then leaves (its
    // second); a skill queued meanwhile waits and cancelling does nothing.
    ASSERT_TRUE(frameUntilState(pgmSkillControllerState_SKILL_PLAYING));
    frame();
    EXPECT_EQ(cross->getStep(), pgmSkillCross::kGoToEnd);
    EXPECT_EQ(playingClip(), "swing");
    EXPECT_FALSE(cross->isInterruptible());
    ASSERT_TRUE(launch("next"));
    skills().cancelLastSkill(false); // the queued one goes
    ASSERT_TRUE(launch("next"));
    skills().stopAllSkills(0);
    skills().cancelLastSkill(false); // not the cross
    EXPECT_EQ(skills().getCurrentSkill(), cross);
    ASSERT_TRUE(launch("next"));
    for (int32_t i = 0; i < 12 && playingClip() != "hit"; ++i)
        frame();
    EXPECT_EQ(cross->getStep(), pgmSkillCross::kEnd);
    EXPECT_EQ(skills().getCurrentSkill(), cross);
    for (int32_t i = 0; i < 12 && skills().getCurrentSkill() == cross; ++i)
        frame();
    EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_ENDED);
    EXPECT_STREQ(skills().getCurrentSkillName(), "next");
    EXPECT_EQ(allowNext(), 0);
}

// A cross launch carries two parameters (the command's source and the way).
// The skill's copy of them, its launch's and its steps' launches hold them
// and pass them on in order, and a second cross asks the host for nothing.
TEST_F(SkillControllerTest, ACrossLaunchPassesItsParametersOnWithoutTheHost)
{
    loadSkills({{"cross", {{"slash"}, {"finisher"}}, "", 0.0f, pliLibESkillPurpose_CROSS, pliLibESkillType_CROSS}});
    hero();
    pliConditionContext context(level, hero(), nullptr);
    ASSERT_TRUE(context.addIntParam(7));
    ASSERT_TRUE(context.addCrossWayParam(nullptr));
    // The launch's parameters end a list (after those a step adds).
    auto endsWithLaunch = [&](const gcoActionContext::ParamList& list)
    {
        int32_t skip = list.getCount() - context.getParams().getCount();
        const auto* node = list.getHead();
        for (; node && skip > 0; --skip)
            node = node->getNext();
        for (const auto* wanted = context.getParams().getHead(); wanted; wanted = wanted->getNext())
        {
            if (skip < 0 || !node || !(node->getValue() == wanted->getValue()))
                return false;
            node = node->getNext();
        }
        return true;
    };
    auto cross = [&]
    {
        ASSERT_TRUE(skills().launchSkillByName("cross", context, 0));
        frame();
        pgmSkill* skill = skills().getCurrentSkill();
        ASSERT_NE(skill, nullptr);
        EXPECT_TRUE(endsWithLaunch(skill->getLaunchContext().getParams()));
        ASSERT_TRUE(frameUntilState(pgmSkillControllerState_SKILL_PLAYING));
        frame();
        pgmScratchEffectContext launch;
        ASSERT_TRUE(skill->saveLaunchState(launch.get()));
        EXPECT_TRUE(endsWithLaunch(launch.get().getHeader().getParams()));
        EXPECT_EQ(launch.get().getHeader().getParams().getCount(), 2);
        // The step's container: the launch with the skill and its launcher.
        const pgmEffectManager* effects = pgmEffectManager::getInstanceDirect();
        const pgmEffectContainer* step = nullptr;
        for (int32_t i = 0; i < effects->getContainerCount() && !step; ++i)
            if (pgmFindLinkedElement<pliSkill>(effects->getContainer(i)->getContext().getHeader()) ==
                skill->getDefinition())
                step = effects->getContainer(i);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->getContext().getHeader().getParams().getCount(), 4);
        EXPECT_TRUE(endsWithLaunch(step->getContext().getHeader().getParams()));
        for (int32_t i = 0; i < 30 && skills().getCurrentSkill(); ++i)
            frame();
        EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_ENDED);
    };
    cross();
    const uint64_t before = memory().allocationCount();
    cross();
    EXPECT_EQ(memory().allocationCount(), before);
}

TEST_F(SkillControllerTest, ACrossThatCannotReachItsStartGivesUp)
{
    loadSkills({{"cross", {{"slash"}}, "", 0.0f, pliLibESkillPurpose_CROSS, pliLibESkillType_CROSS}});
    // The character is on its way elsewhere: the start is not reached.
    actions().startDisplacement(pgmMakeDisplacementOrderToPosition({3000.0f, 0.0f, 0.0f}, 100.0f, 10.0f, nullptr));
    ASSERT_TRUE(launch("cross"));
    frame();
    // The debug view asks whether it is ready as often as it draws: asking
    // neither starts the crossing nor takes its mixer state.
    auto* cross = static_cast<pgmSkillCross*>(skills().getCurrentSkill());
    ASSERT_NE(cross, nullptr);
    gcoPropertyInterface properties;
    char ready[16] = {};
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_TRUE(properties.getText(ready, sizeof(ready), cross, "SKILL\\IsReady"));
    EXPECT_STREQ(ready, "0");
    EXPECT_EQ(cross->getStep(), pgmSkillCross::kGoToStart);
    for (int32_t i = 0; i < 10 && skills().getLastClearReason() == 0; ++i)
        frame(1.0);
    EXPECT_EQ(skills().getCurrentSkill(), nullptr);
    EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_GIVE_UP);
    EXPECT_EQ(pgmGetCharacterStateValue(hero(), pliECharacterStateType_ALLOW_NEXTSKILL), 0);
}

TEST_F(SkillControllerTest, AnUnbreakableStepPlaysOutBeforeAQueuedSkillStarts)
{
    loadSkills({{"heavy", {{"slash", 5}}}, {"next", {{"finisher"}}}});
    pgmSkill* heavy = playing("heavy");
    ASSERT_NE(heavy, nullptr);
    ASSERT_TRUE(launch("next"));
    frame();
    EXPECT_EQ(skills().getCurrentSkill(), heavy);
    EXPECT_EQ(skills().getQueuedCount(), 1);
    for (int32_t i = 0; i < 15 && skills().getQueuedCount() > 0; ++i)
    {
        EXPECT_EQ(skills().getCurrentSkill(), heavy);
        frame();
    }
    // Once the step has ended the queued skill cuts the rest short.
    EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_LAUNCH_NEXT_SKILL_BEFORE_SKILL_END);
    EXPECT_STREQ(skills().getCurrentSkillName(), "next");
    // Every skill made is accounted for: the current one only.
    EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 1);
}

// While an unbreakable action holds the character, every frame offers the
// step again; no attempt may leave a container behind whose life
// controller names the skill once the skill is gone.
TEST_F(SkillControllerTest, AStepRefusedByAnUnbreakableActionLeavesNoContainerBehind)
{
    loadSkills({{"plain", {{"slash"}}}});
    hero();
    pgmEffectManager& effects = *pgmEffectManager::getInstanceDirect();
    const int32_t containers = effects.getContainerCount();
    actions().playActionByName("guard", true, 0.0f, pgmActionPriority_UNBREAKABLE, pgmActionBlendMode_FROM_INFO);
    ASSERT_TRUE(launch("plain"));
    for (int32_t i = 0; i < 3; ++i)
        frame(0.05);
    pgmSkill* skill = skills().getCurrentSkill();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skills().getState(), pgmSkillControllerState_SKILL_PLAYING);
    EXPECT_NE(actions().getCurrentAction(), skills().getStepAction());
    EXPECT_EQ(skill->getLifeController(), nullptr);
    EXPECT_LE(effects.getContainerCount(), containers + 1);
    // Ended while still refused, the skill is freed; the manager's next
    // pass must find no life controller naming it.
    skills().stopCurrentSkill(pgmSkillEndReason_SKILL_CANCEL, true, 4);
    EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 0);
    frame(0.05);
    for (int32_t i = 0; i < effects.getContainerCount(); ++i)
        for (int32_t j = 0; j < effects.getContainer(i)->getLifeControllerCount(); ++j)
            if (auto* life = gcoInstanceAs<pgmSkillEffectLifeController>(effects.getContainer(i)->getLifeController(j)))
            {
                EXPECT_EQ(life->getSkill(), nullptr);
            }
}

TEST_F(SkillControllerTest, ADefinitionChangeEndsTheSkillsAndALaterLaunchLosesNone)
{
    loadSkills({{"plain", {{"slash"}}}});
    ASSERT_NE(playing("plain"), nullptr);
    ASSERT_TRUE(launch("plain"));
    skills().setSkillSets(nullptr);
    EXPECT_EQ(skills().getState(), pgmSkillControllerState_IDLE);
    EXPECT_EQ(skills().getQueuedCount(), 0);
    EXPECT_TRUE(skills().getSkillInfos().isEmpty());
    // The ended skill is still held; the next launch takes its place.
    EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 1);
    ASSERT_TRUE(launch("plain"));
    frame();
    EXPECT_STREQ(skills().getCurrentSkillName(), "plain");
    EXPECT_EQ(pgmSkillManager::getInstanceDirect()->getSkillCount(), 1);
}

TEST_F(SkillControllerTest, OnlyThePlayerSeesWhyALaunchFailed)
{
    // The feedback entries of the effect library.
    auto* effects = m_builder.create<pliEffectLibrary>();
    auto* entries = m_builder.createArray<pliEffectLibraryEntry>(2);
    entries[0].id_effect.setName(m_builder.text("not_enough_concentration"));
    entries[1].id_effect.setName(m_builder.text("no_path_available"));
    effects->effects.getArray().set(entries, 2);
    ASSERT_TRUE(effects->effects.rebuild());
    ASSERT_TRUE(load(effects, pliEffectLibrary::kFileName));
    loadSkills({{"costly", {{"slash"}}, "", 500.0f}, {"hide", {{"slash"}}, "", 0.0f}});
    for (const char* className : {"PlayCharacter", "PlayPlayer"})
    {
        SCOPED_TRACE(className);
        m_heroClass = className;
        m_hero = nullptr;
        hero();
        pgmEffectManager& manager = *pgmEffectManager::getInstanceDirect();
        const int32_t before = manager.getContainerCount();
        ASSERT_TRUE(launch("costly"));
        skills().update(&m_frame);
        EXPECT_EQ(skills().getLastClearReason(), 29);
        const bool player = std::string(className) == "PlayPlayer";
        EXPECT_EQ(manager.getContainerCount() - before, player ? 1 : 0);
        // A displacement that finds no way plays its own feedback, for anyone.
        ASSERT_TRUE(launch("hide"));
        skills().update(&m_frame);
        ASSERT_NE(skills().getCurrentSkill(), nullptr);
        skills().stopCurrentSkill(pgmSkillEndReason_SKILL_DISPLACEMENT_PATH_NOT_FOUND, false, 4);
        EXPECT_EQ(manager.getContainerCount() - before, player ? 2 : 1);
        if (pgmGCoSkillController* controller = m_hero->getSkillController())
        {
            controller->release(true);
            controller->destroy(gcoGameObject::kDestroyFree);
        }
        scene().destroyObject(scene().find(*level, "hero")->getId());
        m_hero = nullptr;
    }
}

// The gauges as they will stand once the character's skills are paid for:
// the current skill's unpaid share and every queued skill's costs, scaled by
// the cost multipliers, whatever has been paid so far.
TEST_F(SkillControllerTest, GaugesAfterSkillCostsCountTheUnpaidShareOfTheCurrentSkillAndTheQueue)
{
    loadSkills({{"combo", {{"slash"}, {"finisher"}}, "", 10.0f}, {"jab", {{"slash"}}, "", 5.0f}});
    pliSkillLibrary::findSkill("combo")->skillParameters->lifeCost = 8.0f;
    pliSkillLibrary::findSkill("jab")->skillParameters->rageCost = 6.0f;
    pgmCharacterState* state = hero()->getCharacterState();
    state->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
    state->setAttributeBase(pliLibECharacterAttribute_RAGE_MAX, 100.0f);
    state->setLife(100.0f);
    state->setRage(50.0f);
    // Concentration costs count double.
    state->setAttributeBase(pliLibECharacterAttribute_CONCENTRATION_COST_MULT, 1.0f);
    auto gauges = [&]
    {
        return std::vector<float>{state->getLifeAfterSkillCosts(), state->getConcentrationAfterSkillCosts(),
                                  state->getRageAfterSkillCosts()};
    };
    EXPECT_EQ(gauges(), (std::vector<float>{100.0f, 100.0f, 50.0f}));

    // Both queued.
    ASSERT_TRUE(launch("combo"));
    ASSERT_TRUE(launch("jab"));
    EXPECT_EQ(gauges(), (std::vector<float>{92.0f, 70.0f, 44.0f}));

    // "combo" current, "jab" queued: what is paid leaves the gauge and the
    // share still owed together, so the answer holds through the payments.
    skills().cancelLastSkill(true);
    ASSERT_EQ(skills().getQueuedCount(), 1);
    frame();
    pgmSkill* combo = skills().getCurrentSkill();
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(launch("jab"));
    ASSERT_EQ(skills().getQueuedCount(), 1);
    EXPECT_EQ(gauges(), (std::vector<float>{92.0f, 70.0f, 44.0f}));
    for (float fraction : {0.25f, 0.75f, 0.5f})
    {
        combo->payCost(fraction);
        EXPECT_EQ(gauges(), (std::vector<float>{92.0f, 70.0f, 44.0f})) << "after paying " << fraction;
    }
    EXPECT_FLOAT_EQ(state->getConcentration(), 80.0f);

    // A state without character has no skills to pay for.
    auto* alone = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
    ASSERT_NE(alone, nullptr);
    alone->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
    alone->setLife(40.0f);
    EXPECT_EQ(alone->getLifeAfterSkillCosts(), 40.0f);
    alone->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(SkillControllerTest, OnlyACorpseSkillCanBeSkippedAndSkippingRunsThroughItsSteps)
{
    // The charge's launcher index never moves: its skip must still end.
    loadSkills(
        {{"hide", {{"slash"}, {"finisher"}}, "", 0.0f, pliLibESkillPurpose_INTERACT_CORPSE_HIDE},
         {"plain", {{"slash"}, {"finisher"}}},
         {"hide and run", {{"slash"}}, "", 0.0f, pliLibESkillPurpose_INTERACT_CORPSE_HIDE, pliLibESkillType_CHARGE}});
    for (const char* id : {"plain", "hide", "hide and run"})
    {
        SCOPED_TRACE(id);
        ASSERT_TRUE(launch(id));
        ASSERT_TRUE(frameUntilState(pgmSkillControllerState_SKILL_PLAYING));
        pgmSkill* skill = skills().getCurrentSkill();
        ASSERT_NE(skill, nullptr);
        const bool skippable = std::string(id) != "plain";
        EXPECT_EQ(skills().canSkipCurrentSkill(), skippable);
        skills().skipCurrentSkill();
        if (skippable)
        {
            EXPECT_EQ(skills().getCurrentSkill(), nullptr);
            EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_SKIP);
            EXPECT_EQ(actions().getCurrentAction(), nullptr);
        }
        else
            EXPECT_EQ(skills().getCurrentSkill(), skill);
        actions().setStance(pliLibEActionStance_NORMAL);
        skills().stopCurrentSkill(1, true, 4);
        frame(1.0);
    }
}

TEST_F(SkillControllerTest, AnAreaSkillMeetsEveryHostileFighterOfItsArea)
{
    pgmFightManager::setInstance(pgmFightManager::create());
    loadSkills({{"sweep", {{"slash"}}}});
    pliSkillLibrary::findSkill("sweep")->target = pliLibESkillTarget_AOE;
    pliSkillLibrary::findSkill("sweep")->aoeRadius = 500.0f;
    pliSkillLibrary::findSkill("sweep")->noPositionning = true;
    pliSkillLibrary::findSkill("sweep")->actionLaunchers[0].targetRequired = false;
    hero()->setPosition({0.0f, 0.0f, 0.0f});
    ZendelTest::offerFight(hero(), 0);
    struct Row
    {
        const char* name;
        float x;
        int32_t faction;
    };
    const Row rows[] = {{"near foe", 300.0f, 1}, {"far foe", 2000.0f, 1}, {"near friend", 200.0f, 0}};
    std::vector<gcoGameActor*> actors;
    for (const Row& row : rows)
    {
        auto* character = pgmGAcCharacter::fromActor(spawn(*level, row.name, "PlayCharacter"));
        ASSERT_NE(character, nullptr);
        character->initComponents();
        character->setEnabled(true);
        character->setPosition({row.x, 0.0f, 0.0f});
        ZendelTest::offerFight(character, row.faction);
        actors.push_back(character);
    }
    pgmSkill* sweep = playing("sweep");
    ASSERT_NE(sweep, nullptr);
    ASSERT_EQ(sweep->getAreaTargets().getCount(), 1);
    EXPECT_EQ(sweep->getAreaTargets()[0].actor, actors[0]);
    skills().stopCurrentSkill(1, true, 4);
    for (gcoGameActor* actor : actors)
        ZendelTest::offerFight(pgmGAcCharacter::fromActor(actor), -1);
    ZendelTest::offerFight(hero(), -1);
}

TEST_F(SkillControllerTest, TheSkillDisplacementHoldsOrFailsByItsMode)
{
    hero()->setPosition({0.0f, 0.0f, 0.0f});
    pgmSkillDisplacementController& displacement = skills().getDisplacementController();
    struct Row
    {
        const char* name;
        int32_t mode;
        bool validTarget;
        int32_t status;
        int32_t reason;
    };
    const Row rows[] = {
        {"move without target", pgmSkillDisplacementController::kModeMove, false, 1, 13},
        {"hold while acting without target", pgmSkillDisplacementController::kModeHoldWhileActing, false, 1, 13},
        {"hold", pgmSkillDisplacementController::kModeHold, false, 0, 0},
        {"none", pgmSkillDisplacementController::kModeNone, true, 0, 0},
        {"hold while acting", pgmSkillDisplacementController::kModeHoldWhileActing, true, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        pgmDisplacementOrder order =
            row.validTarget ? pgmMakeDisplacementOrderToPosition({500.0f, 0.0f, 0.0f}, 100.0f, 50.0f, &displacement)
                            : pgmDisplacementOrder();
        displacement.mode = row.mode;
        displacement.computeStep(order, actions(), actions().getDisplacementAction(), &m_frame);
        EXPECT_EQ(displacement.status, row.status);
        EXPECT_EQ(displacement.failureReason, row.reason);
        EXPECT_FALSE(displacement.inRange); // 500 away
        if (row.status == 0)
        {
            EXPECT_EQ(actions().getDisplacementAction().getStep().mode, pgmDisplacementMode_IN_PLACE);
        }
    }
}

// Near both the next point of its route and its goal, a skill's move eases
// from the animation's own motion into the scripted approach over 300 units;
// farther it keeps to the animation's motion. Seen through a step that
// blends by distance, 150 from its end: eased in, 0.55 of it is scripted
// ((1 - 150/300) x 0.9 + 0.1) and the root motion weighs the rest.
TEST_F(SkillControllerTest, ASkillsMoveEasesInWithin300OfItsNextPointAndGoal)
{
    hero()->setPosition({0.0f, 0.0f, 0.0f});
    pgmSkillDisplacementController& displacement = skills().getDisplacementController();
    pgmActionDisplacement& action = actions().getDisplacementAction();
    // An action set without animations: the step alone moves the character.
    const pgmActionSet* own = action.getActionSet();
    pgmActionSet noAnimations;
    action.setActionSet(&noAnimations, pliLibEActionStance_NORMAL);
    pgmGCoMovementController* movement = hero()->getMovementController();
    ASSERT_NE(movement, nullptr);
    struct Row
    {
        const char* name;
        float goal;
        float rootMotion;
    };
    const Row rows[] = {
        {"near", 250.0f, 0.45f},
        {"far", 400.0f, 1.0f},
        {"near again", 290.0f, 0.45f},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        pgmDisplacementOrder order =
            pgmMakeDisplacementOrderToPosition({row.goal, 0.0f, 0.0f}, 100.0f, 50.0f, &displacement);
        order.request.pathMode = 0; // the straight line, its end the next point
        displacement.mode = pgmSkillDisplacementController::kModeMove;
        displacement.computeStep(order, actions(), action, &m_frame);
        ASSERT_EQ(action.getStep().mode, pgmDisplacementMode_TRAVEL);

        action.getStep().set({150.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 200.0f, 400.0f}, -1.0f,
                             pgmDisplacementMode_BLEND_BY_DISTANCE, -1.0f);
        pgmActionUpdateContext context;
        context.frame = &m_frame;
        context.owner = hero();
        action.update(context);
        EXPECT_NEAR(movement->getRootMotionWeight(), row.rootMotion, 1e-4f);
    }
    action.setActionSet(own, pliLibEActionStance_NORMAL);
}

// A goal behind a wall, in a world without ground to walk round it: the
// line is blocked, the host finds no route, and only then does the skill's
// displacement fail, with "path not found".
TEST_F(SkillControllerTest, TheSkillDisplacementFailsOnceNoRouteCanBeFound)
{
    hero()->setPosition({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(host.physics().addBox({level, {200.0f, -1000.0f, 0.0f}, {240.0f, 1000.0f, 300.0f}, 0x1, 0}));
    pgmSkillDisplacementController& displacement = skills().getDisplacementController();
    pgmDisplacementOrder order = pgmMakeDisplacementOrderToPosition({500.0f, 0.0f, 0.0f}, 100.0f, 50.0f, &displacement);
    displacement.mode = pgmSkillDisplacementController::kModeMove;
    for (int32_t i = 0; i < 12 && displacement.status == pgmSkillDisplacementController::kStatusWorking; ++i)
    {
        displacement.computeStep(order, actions(), actions().getDisplacementAction(), &m_frame);
        host.endFrame();
    }
    EXPECT_FALSE(actions().getPathFollowing().lastPathRequestSucceeded());
    EXPECT_EQ(displacement.status, pgmSkillDisplacementController::kStatusFailed);
    EXPECT_EQ(displacement.failureReason, pgmSkillEndReason_SKILL_DISPLACEMENT_PATH_NOT_FOUND);
}

// An attacker launched by the AI asks patiently for its place around the
// target (slot mode 2). An ally stands nearer the target on the side of the
// place it holds: the place is crowded and gives it no point, so it waits
// where it stands, its skill running on, rather than ending it for want of
// a path. Once its patience is spent it asks for any place and walks in;
// once its long patience is spent the fight utilities give the skill up.
TEST_F(SkillControllerTest, APatientAttackerWaitsAtItsCrowdedPlaceUntilItsPatienceRunsOut)
{
    pgmFightManager::setInstance(pgmFightManager::create());
    loadSkills({{"strike", {{"slash"}}}});
    pliSkill* strike = pliSkillLibrary::findSkill("strike");
    strike->target = pliLibESkillTarget_UNIQUE;
    auto* range = m_builder.create<pliSkillCondition_Range>();
    range->minDist = 0.0f;
    range->maxDist = 100.0f;
    range->useSlot = true;
    auto* conditions = m_builder.createSlots<CommonCore::zdLibPtr<pliSkillCondition>>(1);
    conditions[0] = range;
    strike->conditions.set(conditions, 1);
    // Launched by the AI, the strike takes the hero's patience: one second,
    // and ten more before it gives up.
    hero()->getCharacterElement()->fight.get()->patience = 1.0f;
    const CommonCore::zdVec3 start(600.0f, 0.0f, 0.0f);
    hero()->setPosition(start);
    ZendelTest::offerFight(hero(), 0);

    auto place = [&](const char* name, CommonCore::zdVec3 at, int32_t faction)
    {
        auto* character = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayCharacter"));
        EXPECT_NE(character, nullptr);
        character->initComponents();
        character->setEnabled(true);
        character->setPosition(at);
        ZendelTest::offerFight(character, faction);
        return character;
    };
    pgmGAcCharacter* orc = place("orc", {0.0f, 0.0f, 0.0f}, 1);
    pgmGAcCharacter* ally = place("ally", {60.0f, 10.0f, 0.0f}, 0);
    pgmSurroundingSlotBehaviour& slots = orc->getActionController()->getSurroundingSlots();
    gcoGameActor* const combatants[] = {hero(), ally};
    m_afterDisplacement = [&](float dt) { slots.update(dt, false, combatants, 2, false); };
    // A frame with the character's displacement step, as the action manager
    // computes it on a heavy turn.
    auto step = [&]()
    {
        frame();
        actions().updateSliced(&m_frame, true);
    };

    const pliConditionContext context(level, hero(), orc);
    ASSERT_TRUE(skills().launchSkillByName("strike", context, pgmSkillLaunchFlag_FROM_AI));
    pgmSkill* skill = nullptr;
    for (int32_t i = 0; i < 5 && !skill; ++i)
    {
        step();
        skill = skills().getCurrentSkill();
    }
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(skill->isPatient());

    // Patient, it holds its place on the ally's side but is given no point:
    // it stands where it is, also once its ready delay is over and it would
    // be free to walk.
    pgmSkillDisplacementController& displacement = skills().getDisplacementController();
    int32_t waitedFreeToWalk = 0;
    for (int32_t i = 0; i < 40 && skill->isPatient(); ++i)
    {
        step();
        ASSERT_EQ(skills().getCurrentSkill(), skill) << "frame " << i;
        EXPECT_EQ(skills().getState(), pgmSkillControllerState_SKILL_GETTING_READY);
        EXPECT_TRUE(slots.holdsSlot(hero()));
        EXPECT_EQ(displacement.status, pgmSkillDisplacementController::kStatusWorking);
        EXPECT_NE(actions().getDisplacementAction().getStep().mode, pgmDisplacementMode_TRAVEL);
        EXPECT_LT(pgmDistance2D(hero()->getPosition(), start), 1.0f);
        if (displacement.mode == pgmSkillDisplacementController::kModeMove)
            ++waitedFreeToWalk;
    }
    EXPECT_GE(waitedFreeToWalk, 3);
    ASSERT_FALSE(skill->isPatient());
    EXPECT_FALSE(pgmGiveUpCurrentSkill(hero()));

    // Its patience spent, its place is given whatever the crowd: it walks in.
    for (int32_t i = 0; i < 10 && actions().getDisplacementAction().getStep().mode != pgmDisplacementMode_TRAVEL; ++i)
    {
        step();
        ASSERT_EQ(skills().getCurrentSkill(), skill) << "frame " << i;
        EXPECT_EQ(displacement.status, pgmSkillDisplacementController::kStatusWorking);
    }
    EXPECT_EQ(actions().getDisplacementAction().getStep().mode, pgmDisplacementMode_TRAVEL);

    // Still not there when its long patience is spent, it gives up.
    for (int32_t i = 0; i < 120 && !skill->hasGivenUp(); ++i)
    {
        step();
        ASSERT_EQ(skills().getCurrentSkill(), skill) << "frame " << i;
    }
    ASSERT_TRUE(skill->hasGivenUp());
    EXPECT_TRUE(pgmGiveUpCurrentSkill(hero()));
    EXPECT_EQ(skills().getCurrentSkill(), nullptr);
    EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_GIVE_UP);

    m_afterDisplacement = nullptr;
    for (pgmGAcCharacter* character : {orc, ally, hero()})
        ZendelTest::offerFight(character, -1);
}

TEST_F(SkillControllerTest, ALauncherWhoseActionIsMissingIsPassedOver)
{
    loadSkills({{"gap", {{"nowhere"}, {"finisher"}}}});
    ASSERT_TRUE(launch("gap"));
    for (int32_t i = 0; i < 8 && playingClip() != "hit"; ++i)
        frame();
    EXPECT_EQ(playingClip(), "hit");
    EXPECT_EQ(skills().getCurrentSkill()->getStepIndex(), 1);
    EXPECT_TRUE(frameUntilState(pgmSkillControllerState_IDLE));
    EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_SKILL_ENDED);
}
} // namespace

// The targeted hasSkillPlaying condition follows the controller's current
// skill: not while the skill only waits in the queue, nor once it ended.
TEST_F(SkillControllerTest, TheHasSkillPlayingConditionHoldsWhileACurrentSkillRuns)
{
    loadSkills({{"combo", {{"slash"}}}});
    auto* condition = m_builder.create<pliCommandCondition_Targeted_hasSkillPlaying>();
    condition->onSelf = true;
    auto holds = [&]
    { return pliCommandCondition::check(condition, pliConditionContext(level, hero(), nullptr), nullptr); };
    EXPECT_FALSE(holds());
    ASSERT_TRUE(launch("combo"));
    EXPECT_FALSE(holds()) << "queued";
    ASSERT_TRUE(frameUntilState(pgmSkillControllerState_SKILL_PLAYING));
    EXPECT_TRUE(holds());
    ASSERT_TRUE(frameUntilState(pgmSkillControllerState_IDLE));
    EXPECT_FALSE(holds());
    EXPECT_FALSE(pliCommandCondition::check(condition, pliConditionContext(level, nullptr, nullptr), nullptr));
}

// A death, a revival and a respawn each end the skill that plays.
TEST_F(SkillControllerTest, DeathRevivalAndRespawnEndTheCurrentSkill)
{
    loadSkills({{"combo", {{"slash"}, {"finisher"}}}});
    const std::function<void(pgmGAcCharacter&)> changes[] = {
        [](pgmGAcCharacter& c) { c.setDead(true); },
        [](pgmGAcCharacter& c) { c.revive(1.0f); },
        [](pgmGAcCharacter& c) { c.resetForRespawn(); },
    };
    for (const auto& change : changes)
    {
        ASSERT_NE(playing("combo"), nullptr);
        change(*hero());
        EXPECT_EQ(skills().getCurrentSkill(), nullptr);
        EXPECT_EQ(skills().getLastClearReason(), pgmSkillEndReason_REVIVE_OR_DEAD);
        hero()->revive(1.0f);
    }
}

// The skill manager's one debug switch is published for the host's debug
// menu and keeps what it is given.
TEST_F(SkillControllerTest, TheManagerPublishesItsReplaySwitch)
{
    pgmSkillManager* manager = pgmSkillManager::getInstance();
    ASSERT_NE(manager, nullptr);
    gcoPropertyInterface properties;
    EXPECT_FALSE(properties.getBool(manager, "SKILL\\ReplaySkillIfInterrupt"));
    EXPECT_TRUE(properties.setBool(manager, "SKILL\\ReplaySkillIfInterrupt", true));
    EXPECT_TRUE(manager->getReplaySkillIfInterrupt());
    EXPECT_TRUE(properties.getBool(manager, "SKILL\\ReplaySkillIfInterrupt"));
    EXPECT_TRUE(properties.setBool(manager, "SKILL\\ReplaySkillIfInterrupt", false));
    EXPECT_FALSE(manager->getReplaySkillIfInterrupt());
}
