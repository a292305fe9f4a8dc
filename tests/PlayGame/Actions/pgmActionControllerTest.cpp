// Action controllers on characters of a level, against the stand-in host's
// animation: playing by name (clips, layers and blend-ins the host gets, the
// sequence followed on the host's end events), interruption, stances with
// their save, the blender's order and history, the edge cases a slot meets
// (a clip the host lacks, an empty action set, the same action offered
// again) and the action manager's sliced heavy update.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Actions/pgmActionManager.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Actions/pgmStanceMemo.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/Actions/pliGCoActionController.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "hostArchive.h"
#include "support/AnimationEvents.h"

#include <functional>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
struct ControllerActionRow
{
    const char* id;
    std::vector<const char*> clips; // played in order
    int32_t slot;
    int32_t mode;
    int32_t stanceEffect; // a stance effect on the first entry; 33: none
    // One transition into this action from another ("" for none): its
    // animation, blend-in of that animation, and whether it interrupts.
    const char* transitionFrom = "";
    const char* transitionAnim = "";
    float blendFrom = 0.0f;
    bool interrupt = false;
    int32_t mood = 0; // the mood it expresses (pliEChaMood); 0: none
};

// Clips of the hero's animation file, with their lengths.
constexpr const char* kControllerCatalogue = R"({"file": "hero.anims", "clips": {
    "idle": {"length": 2.0}, "swing": {"length": 1.0}, "recover": {"length": 0.5},
    "hit": {"length": 0.6}, "draw": {"length": 0.4}, "frown": {"length": 3.0}}})";

class ActionControllerTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        ASSERT_TRUE(host.animation().catalogue().loadText(kControllerCatalogue, "hero.json"));
        // The engine hands each animation event to the actor bound to its object.
        ZendelTest::sendAnimationEventsToActors(host);
        loadActions({
            {"idle", {"idle"}, pliEAnimationSlotType_DISPLACEMENT, pliEAnimationMode_LOOP, 33},
            {"attack", {"swing", "recover"}, pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, 33},
            {"hit", {"hit"}, pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, 33},
            {"to_alerted",
             {"draw"},
             pliEAnimationSlotType_ACTION,
             pliEAnimationMode_NORMAL,
             pliLibEActionStance_ALERTED},
            {"broken", {"no_such_clip"}, pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, 33},
            // Slot types given as numbers no slot has.
            {"stray_high", {"hit"}, 40, pliEAnimationMode_NORMAL, 33},
            {"stray_low", {"hit"}, -1, pliEAnimationMode_NORMAL, 33},
            {"parry",
             {"hit"},
             pliEAnimationSlotType_ACTION,
             pliEAnimationMode_NORMAL,
             33,
             "attack",
             "draw",
             0.3f,
             true},
            {"angry_face",
             {"frown"},
             pliEAnimationSlotType_FACIAL,
             pliEAnimationMode_LOOP,
             33,
             "",
             "",
             0.0f,
             false,
             pliEChaMood_ANGRY},
        });
    }
    void TearDown() override
    {
        host.animation().setEventSink(nullptr);
        GameStateTest::TearDown();
    }

    void loadActions(const std::vector<ControllerActionRow>& rows)
    {
        auto* actions = m_builder.createArray<pliActionInfo>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            const ControllerActionRow& row = rows[i];
            pliActionInfo& action = actions[i];
            action.id_action.setName(m_builder.text(row.id));
            action.slotType = pliEAnimationSlotType(row.slot);
            action.mode = pliEAnimationMode(row.mode);
            action.behaviourRandomWeight = 1u;
            auto* sequence = m_builder.createArray<pliAnimationInfo>(uint32_t(row.clips.size()));
            for (size_t j = 0; j < row.clips.size(); ++j)
            {
                EXPECT_TRUE(sequence[j].name.assign(row.clips[j]));
                sequence[j].randomWeight = -1.0f;
            }
            if (row.stanceEffect != 33)
            {
                auto* stance = m_builder.create<pliSkillEffectStance>();
                stance->value = pliLibEEffectStance(row.stanceEffect);
                auto* set = m_builder.create<pliEffectSet>();
                auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
                slots[0] = stance;
                set->effects.set(slots, 1);
                sequence[0].effectSet = set;
            }
            action.sequence.set(sequence, uint32_t(row.clips.size()));
            if (row.mood != 0)
            {
                auto* mood = m_builder.create<pliMoodInfo>();
                mood->type = pliEChaMood(row.mood);
                action.mood = mood;
            }
            if (*row.transitionFrom)
            {
                auto* transition = m_builder.createArray<pliTransitionInfo>(1);
                EXPECT_TRUE(transition->fromAction.assign(row.transitionFrom));
                EXPECT_TRUE(transition->toAction.assign("THIS"));
                EXPECT_TRUE(transition->transitionAnim.assign(row.transitionAnim));
                transition->blendFrom = row.blendFrom;
                transition->interrupt = row.interrupt;
                action.transitions.set(transition, 1);
            }
        }
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, uint32_t(rows.size()));
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(load(library, "library_play_action.zli"));
    }

    // A character definition whose NORMAL stance holds these {name, type} entries.
    pliCharacter* definition(const std::vector<std::pair<const char*, int32_t>>& entries)
    {
        auto* character = m_builder.create<pliCharacter>();
        auto* stances = m_builder.createArray<pliStanceCharacter>(1);
        stances[0].type = pliLibEActionStance_NORMAL;
        auto* list = m_builder.createArray<pliActionCharacter>(uint32_t(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i)
        {
            EXPECT_TRUE(list[i].name.assign(entries[i].first));
            list[i].type = pliLibEActionType(entries[i].second);
        }
        stances[0].actions.set(list, uint32_t(entries.size()));
        character->stances.set(stances, 1);
        return character;
    }

    // A character of the level with its components, playing from the hero's file.
    pgmGAcCharacter* spawnHero(const std::string& name, pliCharacter* element)
    {
        auto* hero = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayCharacter"));
        EXPECT_NE(hero, nullptr);
        hero->initComponents();
        hero->setEnabled(true);
        EXPECT_TRUE(host.animation().bindObject(scene().find(*level, name)->getId(), "hero.anims"));
        hero->setCharacterElement(element);
        EXPECT_NE(hero->getActionController(), nullptr);
        return hero;
    }

    pgmGAcCharacter* hero()
    {
        if (!m_hero)
            m_hero = spawnHero("hero", definition({{"idle", pliLibEActionType_IDLE},
                                                   {"hit", pliLibEActionType_HURT},
                                                   {"to_alerted", pliLibEActionType_TO_ALERTED},
                                                   {"angry_face", pliLibEActionType_MOOD}}));
        return m_hero;
    }
    pgmGCoCharacterActionController& controller() { return *hero()->getActionController(); }
    // "attack" played for two frames, then "parry", which owns a transition
    // from "attack" that interrupts, playing "draw" blended in over 0.3 s;
    // one frame of it. Answers the attack's action.
    pgmAction* parryDuringAttack()
    {
        frame(0.0);
        controller().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
        pgmAction* attack = controller().getCurrentAction();
        frame(0.05);
        frame(0.05);
        controller().playActionByName("parry", false, 0.0f, pgmActionPriority_HIGH, pgmActionBlendMode_FROM_INFO);
        frame(0.05);
        return attack;
    }

    // One frame: the host's clock and animations move, then the controller updates.
    void frame(double dt)
    {
        host.advanceTime(dt);
        host.animation().update();
        m_frame.time = *host.getTime();
        m_frame.durations[0] = float(dt);
        controller().applyPendingBlend();
        controller().update(&m_frame);
    }

    // What the hero's object plays, newest last, as "clip@layer" (fading ones marked "~").
    std::vector<std::string> playing()
    {
        std::vector<std::string> out;
        for (const auto& p : host.animation().playing(scene().find(*level, "hero")->getId()))
            out.push_back((p.fadingOut ? "~" : "") + p.clip + "@" + std::to_string(p.layer));
        return out;
    }

    pgmGAcCharacter* m_hero = nullptr;
    gcoFrameData m_frame;
};

TEST_F(ActionControllerTest, PlaysAnActionByNameThroughTheHostAndFollowsItsSequenceOnTheHostEvents)
{
    frame(0.0);
    // A character's idle comes with its displacement: nothing plays yet.
    EXPECT_TRUE(playing().empty());

    const pliActionInfo* attack =
        controller().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    ASSERT_NE(attack, nullptr);
    pgmAction* action = controller().getCurrentAction();
    ASSERT_NE(action, nullptr);
    frame(0.05);
    EXPECT_EQ(playing(), (std::vector<std::string>{"swing@1"}));
    EXPECT_EQ(action->phase, pgmActionPhase_STARTED);
    // Blended in over the default 0.1 s: half way after 0.05 s.
    frame(0.05);
    EXPECT_NEAR(host.animation().playing(scene().find(*level, "hero")->getId()).back().weight, 0.5f, 1e-3f);

    // The host's end of "swing" moves the slot on to "recover" at once (the
    // pending blend), at the end's time.
    frame(1.0);
    EXPECT_EQ(playing().back(), "recover@1");
    const pgmActionSlot* slot = controller().getBlender().findSlot(pgmActionSlotMask_ACTION);
    ASSERT_NE(slot, nullptr);
    EXPECT_STREQ(slot->current.getAnimationName(), "recover");
    EXPECT_EQ(controller().getCurrentAction(), action);

    // The last entry's end ends the action; the controller lets it go.
    frame(0.6);
    EXPECT_EQ(action->phase, pgmActionPhase_ENDED);
    EXPECT_EQ(controller().getCurrentAction(), nullptr);
    EXPECT_FALSE(action->interrupted);
    std::vector<std::string> history;
    for (int32_t i = 0; i < pgmActionSlot::kHistorySize; ++i)
        if (const char* line = const_cast<pgmActionSlot*>(slot)->getHistoryText(i))
            history.push_back(line);
    // The start, the continuation and the stop, newest first; free entries format to nothing.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_NE(history[1].find("FROM   attack || swing    TO    attack || recover"), std::string::npos) << history[1];
    EXPECT_NE(history[2].find("TO    attack || swing"), std::string::npos) << history[2];
}

TEST_F(ActionControllerTest, ABodyPartsPriorityOfAPlayingActionIsReplacedOnTheHost)
{
    frame(0.0);
    ASSERT_NE(
        controller().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO),
        nullptr);
    const pgmAction* action = controller().getCurrentAction();
    frame(0.05);
    const Zendel::zdiEngineId id = scene().find(*level, "hero")->getId();
    ASSERT_FALSE(host.animation().playing(id).empty());
    const std::array<int32_t, 4> before = host.animation().playing(id).back().priorities;

    // The head alone takes the new priority; the other parts keep the action's.
    EXPECT_TRUE(pgmSetAnimationBlendPriority(hero(), action, 2, 7));
    std::array<int32_t, 4> expected = before;
    expected[2] = 7;
    EXPECT_EQ(host.animation().playing(id).back().priorities, expected);

    // Nothing without a character or an action, or for a part that is none.
    EXPECT_FALSE(pgmSetAnimationBlendPriority(nullptr, action, 2, 1));
    EXPECT_FALSE(pgmSetAnimationBlendPriority(hero(), nullptr, 2, 1));
    EXPECT_FALSE(pgmSetAnimationBlendPriority(hero(), action, 4, 1));
    EXPECT_EQ(host.animation().playing(id).back().priorities, expected);
}

TEST_F(ActionControllerTest, OnlyADeadCharacterPlaysItsLyingPose)
{
    pliCharacter* element = definition({{"idle", pliLibEActionType_IDLE}, {"hit", pliLibEActionType_REVIVE_SOLO}});
    element->attributes->endurance = 40.0f; // some life to lose
    pgmGAcCharacter* fallen = spawnHero("fallen", element);
    pgmGCoCharacterActionController* actions = fallen->getActionController();
    ASSERT_NE(fallen->getCharacterState(), nullptr);
    fallen->getCharacterState()->initialise(true);
    ASSERT_FALSE(fallen->isDead());
    fallen->playDeathIfDead();
    EXPECT_EQ(actions->getCurrentAction(), nullptr);
    fallen->getCharacterState()->setDead(true);
    fallen->playDeathIfDead();
    const pgmAction* lying = actions->getCurrentAction();
    ASSERT_NE(lying, nullptr);
    ASSERT_NE(lying->getActionData(), nullptr);
    EXPECT_STREQ(lying->getActionData()->getId(), "hit");
    EXPECT_EQ(lying->getPriority(), pgmActionPriority_UNBREAKABLE);
}

TEST_F(ActionControllerTest, AnActionInterruptedByAnotherEndsAtTheHostTimeUnlessItIsUnbreakable)
{
    frame(0.0);
    controller().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    pgmAction* attack = controller().getCurrentAction();
    frame(0.1);
    frame(0.3);
    controller().playActionByName("hit", true, 0.0f, pgmActionPriority_HIGH, pgmActionBlendMode_FROM_INFO);
    EXPECT_TRUE(attack->interrupted);
    EXPECT_NEAR(attack->interruptTime, 0.3f, 1e-3f); // swing started 0.3 s before
    frame(0.1);
    EXPECT_EQ(playing(), (std::vector<std::string>{"~swing@1", "hit@1"}));
    // A stop asked without blend time fades the layer over 0.2 s: half way now.
    EXPECT_NEAR(host.animation().playing(scene().find(*level, "hero")->getId())[0].weight, 0.5f, 1e-3f);
    pgmAction* hit = controller().getCurrentAction();
    ASSERT_NE(hit, attack);
    EXPECT_EQ(hit->phase, pgmActionPhase_STARTED);

    // An UNBREAKABLE current action refuses any other, even one stopping its slot first.
    auto* spare = static_cast<pgmActionSimple*>(hit);
    spare->setPriority(pgmActionPriority_UNBREAKABLE);
    controller().playActionByName("attack", true, 0.0f, pgmActionPriority_VERY_HIGH, pgmActionBlendMode_FROM_INFO);
    EXPECT_EQ(controller().getCurrentAction(), hit);
    EXPECT_FALSE(hit->interrupted);
    EXPECT_FALSE(controller().canInterrupt(pgmActionPriority_VERY_HIGH));
}

TEST_F(ActionControllerTest, StancesChangeAreReportedWhilePlayedAndAreSavedAndRestored)
{
    frame(0.0);
    controller().setStance(pliLibEActionStance_ALERTED);
    EXPECT_EQ(controller().getLastDesiredStance(), pliLibEActionStance_ALERTED);
    controller().setStance(pliLibEActionStance_STEALTH);
    EXPECT_EQ(controller().getLastDesiredStance(), pliLibEActionStance_ALERTED); // only ALERTED and OFFENSIVE are kept
    controller().setStance(pliLibEActionStance_NORMAL);

    // The change to the last desired stance plays its action; the stance its
    // animation declares is reported while it plays.
    controller().requestStance(pliLibEActionStance_LAST_DESIRED, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO,
                               false);
    frame(0.05);
    EXPECT_EQ(playing().back(), "draw@1");
    EXPECT_EQ(controller().getStance(), pliLibEActionStance_ALERTED);
    EXPECT_EQ(pgmGetActorStance(hero()), pliLibEActionStance_ALERTED);
    EXPECT_EQ(controller().getStoredStance(), pliLibEActionStance_NORMAL);
    // Asking for the stance already reported plays nothing more.
    controller().requestStance(pliLibEActionStance_ALERTED, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO,
                               false);
    EXPECT_EQ(controller().getCurrentAction()->getActionData()->getId(), std::string("to_alerted"));
    // A stance without change action is set at once.
    controller().requestStance(pliLibEActionStance_OFFENSIVE, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO,
                               true);
    EXPECT_EQ(controller().getStoredStance(), pliLibEActionStance_OFFENSIVE);

    ZendelHost::Archive saved;
    saved.startWriting();
    ASSERT_TRUE(controller().serializeState(saved));
    EXPECT_EQ(saved.findValue("CurrentStance")->text, "OFFENSIVE");
    EXPECT_EQ(saved.findValue("DesiredStance")->text, "OFFENSIVE");
    controller().resetStances();
    controller().setLastDesiredStance(pliLibEActionStance_ALERTED);
    saved.startReading();
    ASSERT_TRUE(controller().serializeState(saved));
    EXPECT_EQ(controller().getStoredStance(), pliLibEActionStance_OFFENSIVE);
    EXPECT_EQ(controller().getLastDesiredStance(), pliLibEActionStance_OFFENSIVE);
}

TEST_F(ActionControllerTest, AMissingClipAnEmptySetAndTheSameActionOfferedAgainLeaveTheSlotsSound)
{
    frame(0.0);
    // The host refuses a clip its file lacks: the slot stays idle and the action ends.
    controller().playActionByName("broken", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    pgmAction* broken = controller().getCurrentAction();
    frame(0.05);
    EXPECT_EQ(broken->phase, pgmActionPhase_ENDED);
    EXPECT_EQ(controller().getBlender().findSlot(pgmActionSlotMask_ACTION)->state, pgmActionSlotState_IDLE);
    EXPECT_TRUE(playing().empty());
    ASSERT_FALSE(host.animation().refusals().empty());
    EXPECT_NE(host.animation().refusals().back().find("no_such_clip"), std::string::npos);
    frame(0.05);
    EXPECT_EQ(controller().getCurrentAction(), nullptr);

    // The action the slot plays, offered again while it plays: the slot waits
    // instead of starting it over.
    controller().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    frame(0.05);
    frame(0.05);
    const pgmActionSlot* slot = controller().getBlender().findSlot(pgmActionSlotMask_ACTION);
    const int32_t handle = slot->handle;
    controller().blend(pgmGCoActionController::kAllSlots, 0.2f);
    EXPECT_EQ(slot->blendPlan.kind, pgmBlendPlanKind_WAIT);
    EXPECT_EQ(slot->handle, handle);
    EXPECT_EQ(playing(), (std::vector<std::string>{"swing@1"}));

    // No definitions: nothing to find, nothing offered, nothing played.
    hero()->setCharacterElement(nullptr);
    EXPECT_EQ(controller().getCurrentAction(), nullptr);
    EXPECT_EQ(controller().playActionById(pliLibEActionType_HURT, true, 0.0f, pgmActionPriority_NORMAL,
                                          pgmActionBlendMode_FROM_INFO),
              nullptr);
    EXPECT_FALSE(controller().hasStance(pliLibEActionStance_NORMAL, false));
    const size_t before = host.animation().events().size();
    frame(0.05);
    // Only the displacement action, always offered while moving, is left.
    const auto& requested = controller().getBlender().requestedActions;
    ASSERT_EQ(requested.getCount(), 1);
    EXPECT_EQ(requested[0], &controller().getDisplacementAction());
    for (size_t i = before; i < host.animation().events().size(); ++i)
        EXPECT_NE(host.animation().events()[i].event.code, Zendel::zdiAnimationEventCode::STARTED);
}

TEST_F(ActionControllerTest, AnActionOfASlotTypeNoSlotHasPlaysInNoSlot)
{
    frame(0.0);
    for (const char* name : {"stray_high", "stray_low"})
    {
        SCOPED_TRACE(name);
        const pliActionInfo* stray =
            controller().playActionByName(name, true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
        ASSERT_NE(stray, nullptr);
        EXPECT_EQ(controller().getCurrentAction()->getSlotMask(), 0);
        frame(0.05);
        controller().playActionNow(stray);
        frame(0.05);
        EXPECT_TRUE(playing().empty());
        EXPECT_EQ(controller().getBlender().findSlot(pgmActionSlotMask_ACTION)->state, pgmActionSlotState_IDLE);
    }
    // The slots still play what has one.
    controller().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    frame(0.05);
    EXPECT_EQ(playing(), (std::vector<std::string>{"swing@1"}));
}

TEST_F(ActionControllerTest, StopsTakeTheSlotsTheirMaskPriorityHandleDefinitionOrTypeName)
{
    struct Case
    {
        const char* label;
        void (*stop)(pgmGCoCharacterActionController&, pgmAction&);
        bool stopped;
    };
    const Case cases[] = {
        {"the ACTION bit",
         [](auto& c, auto&) { c.stopActionsByMask(pgmActionSlotMask_ACTION, pgmActionPriority_NORMAL, -1.0f); }, true},
        {"another bit",
         [](auto& c, auto&) { c.stopActionsByMask(pgmActionSlotMask_FACIAL, pgmActionPriority_HIGH, -1.0f); }, false},
        {"a lower priority", [](auto& c, auto&) { c.stopActionsUpToPriority(pgmActionPriority_LOW, -1.0f); }, false},
        {"up to its priority", [](auto& c, auto&) { c.stopActionsUpToPriority(pgmActionPriority_NORMAL, -1.0f); },
         true},
        {"its handle", [](auto& c, auto& a) { c.stopByAnimationHandle(a.animationHandle, -1.0f); }, true},
        {"another handle", [](auto& c, auto& a) { c.stopByAnimationHandle(a.animationHandle + 1000, -1.0f); }, false},
        {"the action", [](auto& c, auto& a) { c.stopAction(&a, -1.0f); }, true},
        {"its type in the stance", [](auto& c, auto&) { c.stopActionById(pliLibEActionType_HURT, -1.0f); }, true},
        {"another type", [](auto& c, auto&) { c.stopActionById(pliLibEActionType_TO_ALERTED, -1.0f); }, false},
        {"not moving (DISPLACEMENT only)", [](auto& c, auto&) { c.setMoving(false); }, false},
    };
    frame(0.0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        controller().setMoving(true);
        controller().stopAllActions();
        controller().playActionByName("hit", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
        pgmAction* hit = controller().getCurrentAction();
        frame(0.02);
        ASSERT_EQ(hit->phase, pgmActionPhase_STARTED);
        const pgmActionSlot* slot = controller().getBlender().findSlot(pgmActionSlotMask_ACTION);
        c.stop(controller(), *hit);
        EXPECT_EQ(slot->state == pgmActionSlotState_IDLE, c.stopped);
        EXPECT_EQ(controller().getCurrentAction() == nullptr, c.stopped); // a single entry ends with its slot
    }
}

TEST_F(ActionControllerTest, TheCharacterFastMotionScalesTheRequestAndAStoppedCharacterHoldsItsAnimation)
{
    frame(0.0);
    struct Case
    {
        float fastMotion;
        float clipTimeAfterTenthOfASecond;
    };
    // A factor of 0 holds the clip (its times are not divided by zero); below 0 as 0.
    const Case cases[] = {{2.0f, 0.2f}, {0.0f, 0.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fastMotion);
        controller().stopAllActions();
        hero()->getCharacterState()->setFastMotion(c.fastMotion);
        controller().playActionByName("hit", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
        frame(0.0);
        frame(0.1);
        const auto now = host.animation().playing(scene().find(*level, "hero")->getId());
        ASSERT_FALSE(now.empty());
        EXPECT_EQ(now.back().clip, "hit");
        EXPECT_NEAR(now.back().time, c.clipTimeAfterTenthOfASecond, 1e-3f);
    }
}

TEST_F(ActionControllerTest, ABusySlotDropsAReactiveActionAndMakesAnotherWaitForItsEnd)
{
    frame(0.0);
    controller().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    frame(0.05);
    frame(0.05); // "swing" plays, without a transition that may interrupt it

    // The reactive action cannot start at once: it is dropped after the blend.
    controller().playSecondaryActionByName("hit", pgmActionPriority_HIGH, 0.0f, false, pgmActionBlendMode_FROM_INFO);
    ASSERT_NE(controller().getSecondaryAction(), nullptr);
    frame(0.05);
    EXPECT_EQ(controller().getSecondaryAction(), nullptr);
    EXPECT_EQ(playing(), (std::vector<std::string>{"swing@1"}));

    // A current action asked without stopping the slot waits for the end of
    // the animation playing, then starts.
    controller().playActionByName("hit", false, 0.0f, pgmActionPriority_HIGH, pgmActionBlendMode_FROM_INFO);
    pgmAction* hit = controller().getCurrentAction();
    frame(0.05);
    EXPECT_EQ(hit->phase, pgmActionPhase_WAITING);
    EXPECT_EQ(playing(), (std::vector<std::string>{"swing@1"}));
    frame(1.0); // "swing" ends at 1.05
    EXPECT_EQ(hit->phase, pgmActionPhase_STARTED);
    EXPECT_EQ(playing().back(), "hit@1");
}

TEST_F(ActionControllerTest, AnInterruptingTransitionCutsTheSlotShortWithItsOwnAnimationAndBlend)
{
    pgmAction* attack = parryDuringAttack();
    const pgmActionSlot* slot = controller().getBlender().findSlot(pgmActionSlotMask_ACTION);
    EXPECT_EQ(slot->history[0].plan.kind, pgmBlendPlanKind_TRANSITION);
    EXPECT_EQ(playing().back(), "draw@1");
    EXPECT_TRUE(attack->interrupted);
    frame(0.15);
    EXPECT_NEAR(host.animation().playing(scene().find(*level, "hero")->getId()).back().weight, 0.5f, 1e-3f);
}

// A slot plans over its last plan: nothing of a carried-out transition (its
// records, transition, speed and start time) may outlive the next plan.
TEST_F(ActionControllerTest, APlanOverACarriedOutTransitionEqualsOneMadeAfresh)
{
    parryDuringAttack();
    pgmActionSlot* slot = controller().getBlender().findSlot(pgmActionSlotMask_ACTION);
    ASSERT_EQ(slot->blendPlan.kind, pgmBlendPlanKind_TRANSITION);
    ASSERT_NE(slot->blendPlan.transition, nullptr);
    ASSERT_EQ(slot->state, pgmActionSlotState_STARTING); // busy: the plan draws nothing

    pgmActionSlot fresh(*slot);
    fresh.blendPlan = pgmBlendPlan();
    for (pgmAction* offered : {static_cast<pgmAction*>(nullptr), controller().getCurrentAction()})
    {
        SCOPED_TRACE(offered ? "the playing action offered again" : "nothing offered");
        slot->blendPlan.speedFactor = 0.5f; // as a slowed character's carried-out plan leaves it
        slot->blendPlan.startTime = 0.25f;
        slot->plan(offered);
        fresh.plan(offered);
        const pgmBlendPlan& a = slot->blendPlan;
        const pgmBlendPlan& b = fresh.blendPlan;
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.transition, b.transition);
        EXPECT_EQ(a.speedFactor, b.speedFactor);
        EXPECT_EQ(a.startTime, b.startTime);
        for (const auto& [x, y] : {std::pair{&a.from, &b.from}, std::pair{&a.to, &b.to}})
        {
            EXPECT_EQ(x->action, y->action);
            EXPECT_EQ(x->nameOverride, y->nameOverride);
            EXPECT_EQ(x->actionData, y->actionData);
            EXPECT_EQ(x->entryIndex, y->entryIndex);
            EXPECT_EQ(x->transitionFirst, y->transitionFirst);
        }
        fresh.blendPlan = pgmBlendPlan();
    }
}

// A blend plans a slot with nothing only when no action is planned for it:
// every slot's plan and priority are those that planning each slot with
// nothing, then each offer in the blend's order (while its priority is at
// least the slot's), would make.
TEST_F(ActionControllerTest, ABlendPlansEachSlotAsPlansWithNothingThenWithEachOfferWould)
{
    frame(0.0);
    controller().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    pgmAction* attack = controller().getCurrentAction();
    frame(0.05);
    frame(0.05); // "swing" plays: the action slot is busy, the displacement slot plays "idle"
    pgmActionBlender& blender = controller().getBlender();
    auto secondary = [&](int32_t priority)
    { controller().playSecondaryActionByName("hit", priority, 0.0f, false, pgmActionBlendMode_FROM_INFO); };
    struct Row
    {
        const char* offers;
        std::function<void()> apply;
        std::function<pgmAction*()> planned; // what the action slot's plan plays
    };
    const Row rows[] = {
        {"the playing action again", [] {}, [&] { return attack; }},
        {"a reactive action above it", [&] { secondary(pgmActionPriority_HIGH); },
         [&] { return static_cast<pgmAction*>(controller().getSecondaryAction()); }},
        {"a reactive action below it", [&] { secondary(pgmActionPriority_LOW); }, [&] { return attack; }},
        {"an action waiting for the busy slot",
         [&]
         { controller().playActionByName("hit", false, 0.0f, pgmActionPriority_HIGH, pgmActionBlendMode_FROM_INFO); },
         [&] { return controller().getCurrentAction(); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.offers);
        row.apply();
        std::vector<pgmActionSlot> copies;
        copies.reserve(size_t(blender.slots.getCount()));
        for (const pgmActionSlot& slot : blender.slots)
            copies.push_back(slot);
        controller().blend(0, 0.0f); // plans every slot, carries out none

        for (pgmActionSlot& copy : copies)
            copy.plan(nullptr);
        for (int32_t i = 0; i < blender.requestedActions.getCount(); ++i)
        {
            pgmAction* offer = blender.requestedActions[i];
            for (pgmActionSlot& copy : copies)
                if ((copy.mask & offer->getSlotMask()) != 0)
                {
                    if (offer->getPriority() >= copy.currentPriority)
                        copy.plan(offer);
                    break;
                }
        }
        EXPECT_EQ(blender.findSlot(pgmActionSlotMask_ACTION)->blendPlan.to.action, row.planned());
        for (size_t index = 0; index < copies.size(); ++index)
        {
            const pgmActionSlot& a = blender.slots[int32_t(index)];
            const pgmActionSlot& b = copies[index];
            EXPECT_EQ(a.currentPriority, b.currentPriority) << index;
            EXPECT_EQ(a.blendPlan.kind, b.blendPlan.kind) << index;
            EXPECT_EQ(a.blendPlan.transition, b.blendPlan.transition) << index;
            EXPECT_EQ(a.blendPlan.speedFactor, b.blendPlan.speedFactor) << index;
            EXPECT_EQ(a.blendPlan.startTime, b.blendPlan.startTime) << index;
            for (const auto& [x, y] :
                 {std::pair{&a.blendPlan.from, &b.blendPlan.from}, std::pair{&a.blendPlan.to, &b.blendPlan.to}})
            {
                EXPECT_EQ(x->action, y->action) << index;
                EXPECT_EQ(x->nameOverride, y->nameOverride) << index;
                EXPECT_EQ(x->actionData, y->actionData) << index;
                EXPECT_EQ(x->entryIndex, y->entryIndex) << index;
                EXPECT_EQ(x->transitionFirst, y->transitionFirst) << index;
            }
        }
    }
}

// A slot with nothing to play keeps its plan from blend to blend: the kept
// plan is the one a full plan makes, and a change of what the plan is made
// from (the slot's record or state, an offer) has the slot plan afresh.
TEST_F(ActionControllerTest, AnIdleSlotKeepsThePlanAFullPlanMakesUntilWhatItPlansFromChanges)
{
    frame(0.0);
    frame(0.05);
    pgmActionSlot* slot = controller().getBlender().findSlot(pgmActionSlotMask_ACTION);
    ASSERT_EQ(slot->state, pgmActionSlotState_IDLE);
    ASSERT_TRUE(slot->current.isBlank());
    auto expectSamePlan = [](const pgmActionSlot& a, const pgmActionSlot& b)
    {
        EXPECT_EQ(a.blendPlan.kind, b.blendPlan.kind);
        EXPECT_EQ(a.blendPlan.transition, b.blendPlan.transition);
        EXPECT_EQ(a.blendPlan.speedFactor, b.blendPlan.speedFactor);
        EXPECT_EQ(a.blendPlan.startTime, b.blendPlan.startTime);
        EXPECT_EQ(a.currentPriority, b.currentPriority);
        for (const auto& [x, y] :
             {std::pair{&a.blendPlan.from, &b.blendPlan.from}, std::pair{&a.blendPlan.to, &b.blendPlan.to}})
        {
            EXPECT_EQ(x->action, y->action);
            EXPECT_EQ(x->nameOverride, y->nameOverride);
            EXPECT_EQ(x->actionData, y->actionData);
            EXPECT_EQ(x->entryIndex, y->entryIndex);
            EXPECT_EQ(x->transitionFirst, y->transitionFirst);
        }
    };

    // A copy that planned while busy plans in full when idle again.
    pgmActionSlot fresh(*slot);
    fresh.state = pgmActionSlotState_PLAYING;
    fresh.plan(nullptr);
    fresh.state = pgmActionSlotState_IDLE;
    for (pgmActionSlot* planned : {slot, &fresh})
    {
        planned->blendPlan.speedFactor = 0.5f; // as a slowed character's carried-out plan leaves it
        planned->blendPlan.startTime = 0.25f;
        planned->currentPriority = pgmActionPriority_HIGH;
        planned->plan(nullptr);
    }
    expectSamePlan(*slot, fresh);

    const pliActionInfo* attack = pliActionLibrary::findAction("attack");
    ASSERT_NE(attack, nullptr);
    pgmActionSimple offered;
    offered.actionData = attack;
    struct Row
    {
        const char* change;
        std::function<void()> apply;
        pgmAction* offer;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"a record filled from outside", [&] { slot->current.actionData = attack; }, nullptr,
         [&] { EXPECT_EQ(slot->blendPlan.from.actionData, attack); }},
        {"a record naming an entry", [&] { slot->current.entryIndex = 0; }, nullptr,
         [&] { EXPECT_EQ(slot->blendPlan.from.entryIndex, 0); }},
        {"a busy slot", [&] { slot->state = pgmActionSlotState_STARTING; }, nullptr,
         [&] { EXPECT_EQ(slot->blendPlan.kind, pgmBlendPlanKind_WAIT); }},
        {"an offer", [] {}, &offered,
         [&]
         {
             EXPECT_EQ(slot->blendPlan.to.actionData, attack);
             EXPECT_EQ(slot->blendPlan.kind, pgmBlendPlanKind_START);
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.change);
        slot->plan(nullptr); // at rest
        row.apply();
        slot->plan(row.offer);
        row.check();
        // Back to rest: the next plan is again the one made in full.
        slot->state = pgmActionSlotState_IDLE;
        slot->current = pgmActionAnimation();
        slot->plan(nullptr);
        fresh.plan(nullptr);
        expectSamePlan(*slot, fresh);
    }
}

// The slot's answer to which transition applies stands only while the
// libraries do: a reloaded record is asked again.
TEST_F(ActionControllerTest, ATransitionChangedByALibraryLoadIsSeenByTheSlotAlreadyWaiting)
{
    pliActionInfo* parry = pliActionLibrary::findAction("parry");
    ASSERT_NE(parry, nullptr);
    pliTransitionInfo* transitions = parry->transitions.get();
    const uint32_t count = parry->transitions.getCount();
    parry->transitions.set(nullptr, 0);

    parryDuringAttack();
    frame(0.05);
    const pgmActionSlot* slot = controller().getBlender().findSlot(pgmActionSlotMask_ACTION);
    EXPECT_EQ(slot->blendPlan.kind, pgmBlendPlanKind_WAIT);
    EXPECT_EQ(playing(), (std::vector<std::string>{"swing@1"}));

    // The record gets its interrupting transition back, as a reload would
    // bring it.
    parry->transitions.set(transitions, count);
    pgmStanceMemo::forgetAll();
    frame(0.05);
    EXPECT_EQ(slot->history[0].plan.kind, pgmBlendPlanKind_TRANSITION);
    EXPECT_EQ(playing().back(), "draw@1");
}

// What a slot's entry declares is answered from the entry the slot plays
// now: a slot that moves to another entry, back to the first, or gives its
// entry up is answered anew, and so is the same record changed by a load.
TEST_F(ActionControllerTest, TheStanceFollowsTheEntryEachSlotPlaysAndALibraryLoad)
{
    frame(0.0);
    controller().setStance(pliLibEActionStance_NORMAL);
    ASSERT_EQ(controller().getCurrentAction(), nullptr);
    const pliActionInfo* alerted = pliActionLibrary::findAction("to_alerted");
    const pliActionInfo* attack = pliActionLibrary::findAction("attack");
    ASSERT_NE(alerted, nullptr);
    ASSERT_NE(attack, nullptr);
    pgmActionSimple holder;
    struct Row
    {
        int32_t mask;
        const pliActionInfo* data;
        int32_t entry;
        int32_t stance;
    };
    const Row rows[] = {
        {pgmActionSlotMask_ACTION, alerted, 0, pliLibEActionStance_ALERTED},
        {pgmActionSlotMask_ACTION, attack, 1, pliLibEActionStance_NORMAL},
        {pgmActionSlotMask_ACTION, alerted, 0, pliLibEActionStance_ALERTED},
        {pgmActionSlotMask_ACTION, nullptr, -1, pliLibEActionStance_NORMAL},
        {pgmActionSlotMask_FACIAL, alerted, 0, pliLibEActionStance_ALERTED},
        {pgmActionSlotMask_FACIAL, nullptr, -1, pliLibEActionStance_NORMAL},
    };
    for (const Row& row : rows)
    {
        pgmActionSlot* slot = controller().getBlender().findSlot(row.mask);
        ASSERT_NE(slot, nullptr);
        slot->current.action = row.data ? &holder : nullptr;
        slot->current.actionData = row.data;
        slot->current.entryIndex = row.entry;
        EXPECT_EQ(controller().getStance(), row.stance) << (row.data ? row.data->getId() : "none");
    }

    // The same entry record, its stance effect changed as a reload would.
    pgmActionSlot* slot = controller().getBlender().findSlot(pgmActionSlotMask_ACTION);
    slot->current.action = &holder;
    slot->current.actionData = alerted;
    slot->current.entryIndex = 0;
    EXPECT_EQ(controller().getStance(), pliLibEActionStance_ALERTED);
    const pliEffect* set = static_cast<const pliEffect*>(alerted->sequence[0].effectSet.get());
    auto* stance = static_cast<pliSkillEffectStance*>(static_cast<const pliEffectSet*>(set)->effects[0]);
    stance->value = pliLibEEffectStance(pliLibEActionStance_STEALTH);
    pgmStanceMemo::forgetAll();
    EXPECT_EQ(controller().getStance(), pliLibEActionStance_STEALTH);
    stance->value = pliLibEEffectStance(pliLibEActionStance_ALERTED);
    pgmStanceMemo::forgetAll();
    slot->current.action = nullptr;
    slot->current.actionData = nullptr;
    slot->current.entryIndex = -1;
}

// The stance a character reports is kept between questions: after every
// step that may change what it follows from (a slot's entry, the current or
// reactive action, the stored stance, a library load) it still equals the
// answer read afresh from the slots, the actions and the stored stance.
TEST_F(ActionControllerTest, TheKeptStanceFollowsEveryStepThatChangesWhatItIsReadFrom)
{
    frame(0.0);
    pliActionInfo* toAlerted = pliActionLibrary::findAction("to_alerted");
    ASSERT_NE(toAlerted, nullptr);
    const pliEffect* set = static_cast<const pliEffect*>(toAlerted->sequence[0].effectSet.get());
    auto* declared = static_cast<pliSkillEffectStance*>(static_cast<const pliEffectSet*>(set)->effects[0]);
    auto readAfresh = [&]
    {
        const int32_t none = pgmStanceMemo::kNoStance;
        int32_t stance = none;
        for (const pgmActionSlot& slot : controller().getBlender().slots)
            if (slot.current.action && slot.current.getEntry())
                if (const int32_t entry = pgmStanceMemo::findEntryStance(*slot.current.getEntry()); entry != none)
                    stance = entry;
        if (stance == none)
            stance = controller().getStoredStance();
        const pgmAction* current = controller().getCurrentAction();
        const int32_t own = current ? pgmStanceMemo::findDefinitionStance(current->getActionData()) : none;
        if (own != none && own != stance)
            return own;
        const pgmActionSimple* reactive = controller().getSecondaryAction();
        const int32_t aside = reactive ? pgmStanceMemo::findDefinitionStance(reactive->actionData) : none;
        return aside != none ? aside : stance;
    };
    auto play = [&](const char* name, bool stopSlotFirst)
    { controller().playActionByName(name, stopSlotFirst, 0.0f, pgmActionPriority_HIGH, pgmActionBlendMode_FROM_INFO); };
    auto declare = [&](int32_t stance)
    {
        declared->value = pliLibEEffectStance(stance);
        pgmStanceMemo::forgetAll();
    };
    struct Step
    {
        const char* change;
        std::function<void()> apply;
        int32_t stance;
    };
    const Step steps[] = {
        {"nothing plays", [] {}, pliLibEActionStance_NORMAL},
        {"a stance stored", [&] { controller().setStance(pliLibEActionStance_OFFENSIVE); },
         pliLibEActionStance_OFFENSIVE},
        {"a change asked", [&] { play("to_alerted", true); }, pliLibEActionStance_ALERTED},
        {"the change plays in its slot", [&] { frame(0.05); }, pliLibEActionStance_ALERTED},
        {"the same entry, changed by a load", [&] { declare(pliLibEActionStance_STEALTH); },
         pliLibEActionStance_STEALTH},
        {"the load undone", [&] { declare(pliLibEActionStance_ALERTED); }, pliLibEActionStance_ALERTED},
        {"replaced by an action without stance, its slot stopped first", [&] { play("attack", true); },
         pliLibEActionStance_OFFENSIVE},
        {"the replacement plays", [&] { frame(0.05); }, pliLibEActionStance_OFFENSIVE},
        {"a reactive change asked",
         [&]
         {
             controller().playSecondaryActionByName("to_alerted", pgmActionPriority_HIGH, 0.0f, false,
                                                    pgmActionBlendMode_FROM_INFO);
         },
         pliLibEActionStance_ALERTED},
        {"the busy slot drops it", [&] { frame(0.05); }, pliLibEActionStance_OFFENSIVE},
        {"every action stopped", [&] { controller().stopAllActions(); }, pliLibEActionStance_OFFENSIVE},
        {"another stance stored", [&] { controller().setStance(pliLibEActionStance_STEALTH); },
         pliLibEActionStance_STEALTH},
        {"the change plays again",
         [&]
         {
             play("to_alerted", true);
             frame(0.05);
         },
         pliLibEActionStance_ALERTED},
        {"it is stopped", [&] { controller().stopAllActions(); }, pliLibEActionStance_STEALTH},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(controller().getStance(), readAfresh());
        EXPECT_EQ(controller().getStance(), step.stance);
    }
}

TEST_F(ActionControllerTest, TheMoodOfTheCharacterPlaysOnTheFaceBesideTheAction)
{
    frame(0.0);
    EXPECT_EQ(controller().getMoodAction(), nullptr);
    pgmSetCharacterStateValue(hero(), pliECharacterStateType_MOOD, pliEChaMood_ANGRY);
    controller().playActionByName("attack", true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
    frame(0.05);
    ASSERT_NE(controller().getMoodAction(), nullptr);
    EXPECT_EQ(playing(), (std::vector<std::string>{"swing@1", "frown@2"}));
    // Calm again: the face's slot lets the mood go.
    pgmSetCharacterStateValue(hero(), pliECharacterStateType_MOOD, 0);
    frame(0.05);
    EXPECT_EQ(controller().getMoodAction(), nullptr);
    EXPECT_EQ(controller().getBlender().findSlot(pgmActionSlotMask_FACIAL)->blendPlan.kind, pgmBlendPlanKind_WAIT);
}

TEST_F(ActionControllerTest, TwoPlaysInOneFrameRefillOneSpareAndUnknownNamesChangeNothing)
{
    frame(0.0);
    auto play = [&](const char* name)
    { return controller().playActionByName(name, true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO); };
    play("attack");
    pgmAction* first = controller().getCurrentAction();
    play("hit"); // the same frame: the same spare, now playing "hit"
    EXPECT_EQ(controller().getCurrentAction(), first);
    EXPECT_EQ(first->getActionData(), controller().findActionData("hit"));
    frame(0.05);
    play("attack"); // after an update the other spare is filled
    EXPECT_NE(controller().getCurrentAction(), first);
    pgmAction* second = controller().getCurrentAction();
    EXPECT_EQ(play("no_such_action"), nullptr);
    EXPECT_EQ(controller().getCurrentAction(), second);

    // Durations from the host's clip lengths: a sequence adds its entries.
    const std::pair<const char*, float> durations[] = {{"attack", 1.5f}, {"hit", 0.6f}, {"no_such_action", 0.0f}};
    for (const auto& [name, seconds] : durations)
        EXPECT_FLOAT_EQ(controller().getActionDuration(name), seconds) << name;
}

TEST_F(ActionControllerTest, TheBlenderOrdersOffersByPriorityThenSlotAndAppliesOnlyTheMaskedSlots)
{
    frame(0.0);
    pgmActionBlender& blender = controller().getBlender();
    const pliActionInfo* hitData = controller().findActionData("hit");
    const pliActionInfo* attackData = controller().findActionData("attack");
    auto offer = [&](pgmActionSimple& action, const pliActionInfo* data, int32_t priority)
    {
        action.owner = hero();
        action.actionData = data;
        action.priority = priority;
        blender.requestedActions.pushBack(&action);
    };
    struct Case
    {
        const char* label;
        int32_t firstPriority, secondPriority;
        const pliActionInfo* planned; // what the ACTION slot plans
    };
    const Case cases[] = {
        {"the higher priority wins", pgmActionPriority_NORMAL, pgmActionPriority_HIGH, attackData},
        {"equal: the one offered first is planned last", pgmActionPriority_NORMAL, pgmActionPriority_NORMAL, hitData},
        {"priority NONE never takes a slot", pgmActionPriority_NONE, pgmActionPriority_NONE, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        pgmActionSimple first, second;
        blender.requestedActions.clear();
        offer(first, hitData, c.firstPriority);
        offer(second, attackData, c.secondPriority);
        // The DISPLACEMENT slot alone is carried out: the ACTION slot plans but plays nothing.
        blender.blend(pgmActionSlotMask_DISPLACEMENT, 1.0f);
        const pgmActionSlot* slot = blender.findSlot(pgmActionSlotMask_ACTION);
        EXPECT_EQ(slot->blendPlan.to.actionData, c.planned);
        EXPECT_EQ(slot->state, pgmActionSlotState_IDLE);
        EXPECT_EQ(slot->history[0].time, -1.0f);
        blender.requestedActions.clear();
        blender.forgetAction(&first);
        blender.forgetAction(&second);
    }
    EXPECT_TRUE(playing().empty());
}

TEST_F(ActionControllerTest, AClearedMouthFlagDropsTheMouthClaimUnlessTheActionOverlapsLipSync)
{
    pliActionInfo* data = const_cast<pliActionInfo*>(controller().findActionData("hit"));
    data->blendPriority_MOUTH = pliEAnimationPriority_HIGH;
    controller().setMouthAllowed(false);
    for (int32_t mode : {pgmActionBlendMode_FROM_INFO, pgmActionBlendMode_OVERLAP_LIPSYNC})
    {
        pgmActionSimple action;
        action.owner = hero();
        action.actionData = data;
        action.blendMode = mode;
        pgmAnimationRequest request;
        pgmAnimationRequest::init(request);
        action.fillAnimationRequest(request);
        EXPECT_EQ(request.priorities[3],
                  mode == pgmActionBlendMode_FROM_INFO ? pliEAnimationPriority_NONE : pliEAnimationPriority_HIGH);
    }
}

TEST_F(ActionControllerTest, APlainControllerPlaysItsIdleFromItsDefinitionAndStopsTheLayerAtEachEnd)
{
    // An animated object's own controller, configured by a component definition.
    gcoGameActor* door = spawn(*level, "door", "PlaySquad");
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(host.animation().bindObject(scene().find(*level, "door")->getId(), "hero.anims"));
    auto* controller =
        gcoInstanceAs<pgmGCoActionController>(door->getOrCreateComponent("PlayActionController", true, false));
    ASSERT_NE(controller, nullptr);
    door->setEnabled(true);
    auto* element = m_builder.create<pliGCoActionController>();
    auto* stances = m_builder.createArray<pliStanceCharacter>(1);
    stances[0].type = pliLibEActionStance_ALERTED;
    auto* entries = m_builder.createArray<pliActionCharacter>(1);
    EXPECT_TRUE(entries[0].name.assign("idle"));
    entries[0].type = pliLibEActionType_IDLE;
    stances[0].actions.set(entries, 1);
    element->stances.set(stances, 1);
    element->startStance = pliLibEActionStance_ALERTED;
    controller->setLibraryElement(element);
    controller->applyLibraryElement();
    EXPECT_EQ(controller->getStance(), pliLibEActionStance_ALERTED);
    EXPECT_EQ(controller->getLastDesiredStance(), pliLibEActionStance_ALERTED);
    EXPECT_EQ(pgmGetActionController(door), controller);

    const Zendel::zdiEngineId id = scene().find(*level, "door")->getId();
    // An animated object hands its animation events to its controller.
    host.animation().setEventSink(
        [&](Zendel::zdiEngineId to, const gcoGameEvent& event)
        {
            if (to == id)
                controller->forwardAnimationEvent(&event);
        });
    gcoFrameData frameData;
    auto step = [&](double dt)
    {
        host.advanceTime(dt);
        host.animation().update();
        controller->applyPendingBlend();
        frameData.time = *host.getTime();
        controller->update(&frameData);
    };
    step(0.0);
    ASSERT_EQ(host.animation().playing(id).size(), 1u);
    const int32_t first = host.animation().playing(id)[0].handle;
    EXPECT_EQ(host.animation().playing(id)[0].clip, "idle");
    EXPECT_EQ(host.animation().playing(id)[0].layer, 0);
    // The loop's pass ends at 2 s: the layer is stopped and the idle picked again.
    step(1.0);
    step(1.05);
    const auto now = host.animation().playing(id);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_TRUE(now[0].handle == first && now[0].fadingOut);
    EXPECT_EQ(now[1].clip, "idle");
    EXPECT_FALSE(now[1].fadingOut);
    const pgmActionSlot* slot = controller->getBlender().findSlot(pgmActionSlotMask_ACTION);
    EXPECT_EQ(slot->handle, now[1].handle);
    EXPECT_EQ(slot->current.action->phase, pgmActionPhase_STARTED);
}

TEST_F(ActionControllerTest, EditorPropertiesPlayReadStancesAndShowTheSlots)
{
    frame(0.0);
    gcoPropertyInterface properties;
    gcoGameObject* object = &controller();
    char text[256];
    auto read = [&](gcoGameObject* from, const char* name)
    { return properties.getText(text, sizeof(text), from, name) ? std::string(text) : std::string("(refused)"); };

    // Enumerations by their position in the names, which is the value for stances and phases.
    auto position = [&](gcoGameObject* from, const char* name)
    {
        int32_t at = -1;
        return properties.getEnum(from, name, &at) ? at : -1;
    };
    EXPECT_EQ(position(object, "ACTION\\Stance"), pliLibEActionStance_NORMAL);
    EXPECT_TRUE(properties.setEnum(object, "ACTION\\Stance", pliLibEActionStance_ALERTED));
    EXPECT_EQ(controller().getStoredStance(), pliLibEActionStance_ALERTED);
    EXPECT_EQ(position(object, "ACTION\\DesiredStance"), pliLibEActionStance_ALERTED);

    EXPECT_EQ(read(object, "DEBUG\\WantedMainActionName"), "---");
    EXPECT_TRUE(properties.setFromText(object, "ACTION\\MainAction", "attack", 7));
    frame(0.05);
    EXPECT_EQ(read(object, "ACTION\\MainAction"), "attack");
    EXPECT_EQ(position(object, "DEBUG\\WantedMainActionState"), pgmActionPhase_STARTED);
    EXPECT_EQ(read(object, "DEBUG\\ActionAnimName"), "swing");

    // The blender and its ACTION slot, as the editor walks to them.
    gcoGameObject* blender = nullptr;
    ASSERT_TRUE(properties.getObjectReference(
        &blender, object,
        gcoGameObjectDefinition::findProperty(&pgmGCoActionController::s_classDefinition, "ACTION\\ActionBlender"), 0));
    gcoGameObject* slot = nullptr;
    ASSERT_TRUE(properties.getObjectReference(
        &slot, blender, gcoGameObjectDefinition::findProperty(&pgmActionBlender::s_classDefinition, "SLOT\\Action"),
        0));
    EXPECT_EQ(slot, controller().getBlender().findSlot(pgmActionSlotMask_ACTION));
    EXPECT_EQ(read(slot, "REQUEST\\ToAction"), "attack");
    EXPECT_EQ(properties.getInt(slot, "CURRENT\\Priority"), pgmActionPriority_NORMAL);
    EXPECT_NE(read(slot, "HISTORY\\History0").find("TO    attack || swing"), std::string::npos);
    EXPECT_EQ(read(slot, "HISTORY\\History9"), "");

    // The reactive action, then the skip button stopping everything.
    EXPECT_TRUE(properties.setFromText(object, "ACTION\\ReactiveAction", "hit", 4));
    EXPECT_EQ(read(object, "DEBUG\\WantedReactiveActionName"), "hit");
    EXPECT_TRUE(properties.setBool(object, "DEBUG\\Skip", true));
    EXPECT_EQ(controller().getCurrentAction(), nullptr);
    EXPECT_EQ(read(object, "FOLLOW\\FollowTarget"), "NULL");
    EXPECT_TRUE(properties.setFromText(object, "FOLLOW\\FollowTarget", "hero", 5));
    EXPECT_EQ(controller().getFollowTarget(), hero());
}

TEST_F(ActionControllerTest, TheMovementInputWalksRunsOrStopsAlongTheCamera)
{
    pgmGCoCharacterActionController& actions = controller();
    const CommonCore::zdVec3 east{2.0f, 0.0f, -1.0f}; // flattened and normalised: +x ahead
    struct Case
    {
        float forward, side;
        bool moves;
        float speed;
        CommonCore::zdVec3 velocity;
    };
    const Case cases[] = {
        {0.9f, 0.0f, true, 250.0f, {250.0f, 0.0f, 0.0f}},    {0.5f, 0.0f, true, 80.0f, {80.0f, 0.0f, 0.0f}},
        {0.0f, 0.5f, true, 80.0f, {0.0f, -80.0f, 0.0f}},     // right of +x is -y
        {3.0f, 4.0f, true, 250.0f, {150.0f, -200.0f, 0.0f}}, // past 1: cut to the unit circle
        {0.005f, 0.0f, false, 0.0f, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.forward << ", " << c.side);
        EXPECT_EQ(actions.applyMovementInput(c.forward, c.side, east), c.moves);
        EXPECT_EQ(actions.inputMode,
                  c.moves ? pgmGCoCharacterActionController::kInputMove : pgmGCoCharacterActionController::kInputStop);
        EXPECT_FLOAT_EQ(actions.inputSpeed, c.speed);
        EXPECT_NEAR((actions.inputVelocityRaw - c.velocity).length(), 0.0f, 1e-3f);
    }
    // Forbidden to move: a stop, however far the stick is pushed.
    pgmSetCharacterStateValue(hero(), pliECharacterStateType_ALLOW_DISPLACEMENT, 1);
    EXPECT_FALSE(actions.applyMovementInput(1.0f, 0.0f, east));
    EXPECT_EQ(actions.inputMode, pgmGCoCharacterActionController::kInputStop);
    EXPECT_EQ(actions.inputSpeed, 0.0f);
    pgmSetCharacterStateValue(hero(), pliECharacterStateType_ALLOW_DISPLACEMENT, 0);

    // The direct movement settles on the walk or the run speed the window
    // stayed nearest, never their mean.
    gcoFrameData frameData;
    frameData.durations[0] = 0.04f;
    const float speeds[] = {250.0f, 250.0f, 80.0f}; // 0.12 s, mostly running
    for (float speed : speeds)
    {
        actions.applyMovementInput(speed == 250.0f ? 1.0f : 0.5f, 0.0f, east);
        actions.updateSliced(&frameData, false);
    }
    EXPECT_NEAR(actions.moveVector.length(), 250.0f, 1e-3f);
    EXPECT_EQ(actions.inputMode, pgmGCoCharacterActionController::kInputNone);
}

TEST_F(ActionControllerTest, PendingMovesAndTheMoveStateAreDroppedForACharacterTakenOver)
{
    pgmGCoCharacterActionController& actions = controller();
    pgmGAcCharacter* guide = spawnHero("guide", definition({{"idle", pliLibEActionType_IDLE}}));
    guide->setPosition({500.0f, 0.0f, 0.0f});
    hero()->setPosition({10.0f, 20.0f, 0.0f});
    pgmGCoMovementController* movement = pgmGetMovementController(hero());
    ASSERT_NE(movement, nullptr);

    // Running by the stick for a while, then following the guide.
    gcoFrameData frameData;
    frameData.durations[0] = 0.04f;
    for (int i = 0; i < 4; ++i)
    {
        actions.applyMovementInput(1.0f, 0.0f, {1.0f, 0.0f, 0.0f});
        actions.updateDirectMovement(0.04f);
    }
    actions.applyMovementInput(1.0f, 0.0f, {1.0f, 0.0f, 0.0f});
    ASSERT_GT(actions.moveVector.length(), 0.0f);
    ASSERT_GT(actions.inputVelocity.length(), 0.0f);
    actions.clearPendingMoves();
    EXPECT_EQ(actions.moveVector.length(), 0.0f);
    EXPECT_EQ(actions.inputVelocity.length(), 0.0f);
    actions.updateDirectMovement(0.04f);
    EXPECT_EQ(actions.moveVector.length(), 0.0f) << "nothing left to walk";

    actions.setFollowTarget(guide);
    actions.refreshFollowOrder();
    ASSERT_TRUE(actions.isFollowing());
    ASSERT_TRUE(actions.getCurrentOrder().request.target.isValid());
    movement->setRootMotionWeight(0.25f);
    actions.applyMovementInput(1.0f, 0.0f, {1.0f, 0.0f, 0.0f});

    actions.resetMoveState();
    EXPECT_FALSE(actions.getCurrentOrder().request.target.isValid());
    EXPECT_FALSE(actions.isFollowing());
    EXPECT_EQ(actions.inputMode, pgmGCoCharacterActionController::kInputNone);
    EXPECT_EQ(actions.inputSpeed, 0.0f);
    EXPECT_EQ(actions.inputVelocityRaw.length(), 0.0f);
    EXPECT_EQ(movement->getRootMotionWeight(), 1.0f);
    const pgmDisplacementInfo& step = actions.getDisplacementAction().getStep();
    EXPECT_EQ(step.mode, pgmDisplacementMode_NONE);
    EXPECT_NEAR((step.destination - hero()->getPosition()).length(), 0.0f, 1e-3f) << "standing where it stands";
    EXPECT_EQ(actions.getFollowTarget(), guide) << "whom it goes with is no move state";
}

TEST_F(ActionControllerTest, TheManagerGivesOneHeavyUpdateAFrameAtTwentyFivePerSecondLongestWaitFirst)
{
    auto* manager = static_cast<pgmActionManager*>(pgmActionManager::create());
    ASSERT_NE(manager, nullptr);
    pliCharacter* element = definition({{"idle", pliLibEActionType_IDLE}});
    std::vector<pgmGCoCharacterActionController*> followers;
    for (int i = 0; i < 10; ++i)
    {
        pgmGAcCharacter* character = spawnHero("follower" + std::to_string(i), element);
        character->getActionController()->setFollowTarget(hero());
        followers.push_back(character->getActionController());
    }
    pgmGCoCharacterActionController* idle = hero()->getActionController(); // nowhere to go

    // 60 frames a second for 4 s: heavy turns in order, each follower about every 0.4 s.
    std::vector<std::vector<int>> heavyFrames(followers.size());
    gcoFrameData frameData;
    frameData.durations[0] = 1.0f / 60.0f;
    const int frames = 240;
    for (int f = 0; f < frames; ++f)
    {
        manager->updateCharacterActionsTimeSliced(&frameData, level);
        int heavyCount = 0;
        for (size_t i = 0; i < followers.size(); ++i)
            if (followers[i]->heavyThisFrame)
            {
                heavyFrames[i].push_back(f);
                ++heavyCount;
            }
        EXPECT_LE(heavyCount, 1);
        EXPECT_FALSE(idle->heavyThisFrame);
    }
    int turns = 0;
    for (const std::vector<int>& mine : heavyFrames)
    {
        turns += int(mine.size());
        ASSERT_GE(mine.size(), 2u);
        for (size_t k = 1; k < mine.size(); ++k)
            EXPECT_NEAR((mine[k] - mine[k - 1]) / 60.0, 0.4, 0.02);
    }
    EXPECT_NEAR(turns, 4 * 25, 1);

    // A rate of 0 or less would make the period infinite or negative: kept.
    manager->setHeavyPerSecond(0.0);
    EXPECT_EQ(manager->getHeavyPerSecond(), pgmActionManager::kDefaultHeavyPerSecond);

    // Slicing off: every character is heavy every frame.
    manager->setUpdateFlags(pgmActionManager::kFlagSecond);
    EXPECT_EQ(manager->getUpdateFlags(), pgmActionManager::kFlagSecond);
    manager->updateCharacterActionsTimeSliced(&frameData, level);
    for (pgmGCoCharacterActionController* controller : followers)
        EXPECT_TRUE(controller->heavyThisFrame);
    EXPECT_TRUE(idle->heavyThisFrame);
    manager->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(ActionControllerTest, CharactersMadeWithTheManagerGiveItsSlicedUpdateItsRoom)
{
    // The characters' set-up makes the sliced update's lists: its first
    // pass over them asks the host for nothing. (A manager without that
    // room, as in the test above, grows them as it goes.)
    pgmActionManager::setInstance(pgmActionManager::create());
    pgmActionManager* manager = pgmActionManager::getInstanceDirect();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->isSlicingEnabled());
    pliCharacter* element = definition({{"idle", pliLibEActionType_IDLE}});
    for (int i = 0; i < 5; ++i)
        spawnHero("walker" + std::to_string(i), element);
    EXPECT_GE(manager->getCharacterRoom(), 5);
    gcoFrameData frameData;
    frameData.durations[0] = 1.0f / 60.0f;
    const uint64_t allocations = memory().allocationCount();
    manager->updateCharacterActionsTimeSliced(&frameData, level);
    EXPECT_EQ(memory().allocationCount(), allocations);
    pgmActionManager::destroyInstance();
}
} // namespace

// The debug views of the character controller and of the manager, as the
// editor and the debug menu reach them, and what they draw.
namespace
{
TEST_F(ActionControllerTest, DebugViewsAndSwitchesReadWriteAndDrawWhatTheyName)
{
    frame(0.0);
    pgmActionManager::setInstance(pgmActionManager::create());
    pgmActionManager* manager = pgmActionManager::getInstanceDirect();
    ASSERT_NE(manager, nullptr);
    gcoPropertyInterface properties;
    gcoGameObject* object = &controller();
    char text[256];
    auto read = [&](const char* name)
    { return properties.getText(text, sizeof(text), object, name) ? std::string(text) : std::string("(refused)"); };

    pgmGAcCharacter* other = spawnHero("other", definition({{"idle", pliLibEActionType_IDLE}}));
    other->setPosition({300.0f, 0.0f, 0.0f});
    EXPECT_EQ(read("FOLLOW\\LookAtTarget"), "NULL");
    EXPECT_TRUE(properties.setFromText(object, "FOLLOW\\LookAtTarget", "other", 5));
    EXPECT_EQ(controller().getLookAtTarget(), other);
    EXPECT_EQ(read("FOLLOW\\LookAtTarget"), "other");
    EXPECT_TRUE(properties.getBool(object, "DEBUG\\LookAt"));
    EXPECT_TRUE(properties.setBool(object, "DEBUG\\UrgentMove", true));
    EXPECT_TRUE(controller().getDisplacementAction().isUrgentMove());
    EXPECT_EQ(read("DEBUG\\WantedDisplacementName"), "---");
    EXPECT_TRUE(properties.getBool(object, "FOLLOW\\LastPathRequestSuccess"));
    EXPECT_FALSE(properties.getBool(object, "FOLLOW\\PathRequestPending"));

    // The order's targets, as objects.
    ASSERT_TRUE(controller().startDisplacement(pgmMakeDisplacementOrderToActor(other, 0, 200.0f, 30.0f, nullptr)));
    gcoGameObject* target = nullptr;
    ASSERT_TRUE(properties.getObjectReference(
        &target, object,
        gcoGameObjectDefinition::findProperty(&pgmGCoCharacterActionController::s_classDefinition,
                                              "DISPLACEMENT\\DisplacementTarget"),
        0));
    EXPECT_EQ(target, other);
    gcoGameObject* slots = nullptr;
    ASSERT_TRUE(properties.getObjectReference(
        &slots, object,
        gcoGameObjectDefinition::findProperty(&pgmGCoCharacterActionController::s_classDefinition, "SLOT\\Slot"), 0));
    EXPECT_EQ(slots, &controller().getSurroundingSlots());

    // Nothing is drawn until a view asks for it; the request view draws the
    // lines to the order's target and to what to face (here the same actor),
    // from the manager's switch or the controller's own.
    host.debugDraw().clear();
    controller().drawDebug(nullptr, nullptr);
    EXPECT_TRUE(host.debugDraw().lines().empty());
    EXPECT_TRUE(host.debugDraw().shapes().empty());
    EXPECT_TRUE(properties.setBool(manager, "ACTION\\DebugShowRequests", true));
    controller().drawDebug(nullptr, nullptr);
    ASSERT_EQ(host.debugDraw().lines().size(), 2u);
    EXPECT_FLOAT_EQ(host.debugDraw().lines()[0].to[0], 300.0f);
    EXPECT_TRUE(properties.setBool(manager, "ACTION\\DebugShowRequests", false));
    EXPECT_TRUE(properties.setBool(object, "FOLLOW\\ShowDisplacementRequest", true));
    host.debugDraw().clear();
    controller().drawDebug(nullptr, nullptr);
    EXPECT_EQ(host.debugDraw().lines().size(), 2u);
    EXPECT_TRUE(properties.setBool(manager, "ACTION\\DebugShowFullUpdate", true));
    host.debugDraw().clear();
    controller().drawDebug(nullptr, nullptr);
    EXPECT_EQ(host.debugDraw().shapes().size(), 3u) << "the heavy mark and the two targets";

    // The manager's slicing and its rate, as turns a second or as a time.
    EXPECT_TRUE(properties.getBool(manager, "ACTION\\ActivateFullUpdateSplit"));
    EXPECT_TRUE(properties.setBool(manager, "ACTION\\ActivateFullUpdateSplit", false));
    EXPECT_FALSE(manager->isSlicingEnabled());
    EXPECT_FLOAT_EQ(properties.getFloat(manager, "ACTION\\FullUpdateTime"), 0.04f);
    EXPECT_TRUE(properties.setFloat(manager, "ACTION\\FullUpdateTime", 0.1f));
    EXPECT_NEAR(manager->getHeavyPerSecond(), 10.0, 1e-4);
    EXPECT_TRUE(properties.setFloat(manager, "ACTION\\FullUpdatePerSecond", 50.0f));
    EXPECT_FLOAT_EQ(properties.getFloat(manager, "ACTION\\FullUpdateTime"), 0.02f);
    pgmActionManager::destroyInstance();
}
} // namespace
