// Scripts acting through characters' action controllers: the command that
// makes a character play an action, and the targeted conditions asking for
// the stance a character holds or reports while an action plays.
#include "PlayScript/ScriptWorldFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayGame/Actions/pgmAction.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchAction.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_LastStanceInStack.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Stance.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"

#include <iterator>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Runs script commands and conditions against characters that really play actions, then reads the
// result back from their action controllers. The fixture ties three layers together by name: the
// clips of this catalogue, the library actions that play them, and a character element whose
// NORMAL stance refers to one of those actions. A test makes performers from that element,
// executes a launch command with a chosen subject and target, and looks at the current action, its
// effect container or the stance conditions. Only the stance test moves time forward, through
// frame().
constexpr const char* kActionCommandsCatalogue = R"({"file": "hero.anims", "clips": {
    "wave": {"length": 1.0}, "bow": {"length": 1.0}, "draw": {"length": 2.0}}})";

class ActionCommandsTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        ASSERT_TRUE(host.animation().catalogue().loadText(kActionCommandsCatalogue, "hero.json"));
        // {id, clip, stance declared by the clip (-1: none)}
        const struct
        {
            const char* id;
            const char* clip;
            // Given as a pliLibEActionStance number, which the setup casts as it is to
            // pliLibEEffectStance; the stance test later compares with the pliLibEActionStance
            // value again.
            int32_t stance;
        } rows[] = {{"wave", "wave", -1}, {"bow", "bow", -1}, {"draw_blade", "draw", pliLibEActionStance_ALERTED}};
        const uint32_t count = uint32_t(std::size(rows));
        auto* actions = m_builder.createArray<pliActionInfo>(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            pliActionInfo& action = actions[i];
            action.id_action.setName(m_builder.text(rows[i].id));
            action.slotType = pliEAnimationSlotType_ACTION;
            action.mode = pliEAnimationMode_NORMAL;
            auto* entry = m_builder.createArray<pliAnimationInfo>(1);
            EXPECT_TRUE(entry->name.assign(rows[i].clip));
            entry->randomWeight = -1.0f;
            // Only draw_blade gets an effect set; wave and bow leave the stance alone, so a change
            // of reported stance can come from that one action.
            if (rows[i].stance >= 0)
            {
                auto* stance = m_builder.create<pliSkillEffectStance>();
                stance->value = pliLibEEffectStance(rows[i].stance);
                auto* set = m_builder.create<pliEffectSet>();
                auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
                slots[0] = stance;
                set->effects.set(slots, 1);
                // The set hangs on the animation entry and not on the action, so the stance is
                // declared by the clip being played.
                entry->effectSet = set;
            }
            action.sequence.set(entry, 1);
        }
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, count);
        // The index is rebuilt once the array is in place and before the library is handed over,
        // since the launch by name depends on finding the ids.
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(loadLibrary(library, "library_play_action.zli"));

        // A character's NORMAL stance: "bow" is its HURT action.
        m_element = m_builder.create<pliCharacter>();
        // One stance with one typed action is enough for both outcomes: HURT leads to bow, while
        // IDLE has no entry and leads to nothing.
        auto* stances = m_builder.createArray<pliStanceCharacter>(1);
        stances[0].type = pliLibEActionStance_NORMAL;
        auto* list = m_builder.createArray<pliActionCharacter>(1);
        EXPECT_TRUE(list[0].name.assign("bow"));
        list[0].type = pliLibEActionType_HURT;
        stances[0].actions.set(list, 1);
        m_element->stances.set(stances, 1);
    }

    // A character of the level with its action controller, playing from the hero's file.
    pgmGAcCharacter* performer(const std::string& name)
    {
        pgmGAcCharacter* made = spawnCharacter(name);
        // The controller has to exist before the element is assigned and the tests use it; a
        // character made by spawnCharacter alone, like the statues, has none.
        addComponents(made, {"CharacterState", "CharacterActionController"});
        made->setEnabled(true);
        // The scene object is looked up by name, so each performer in a world needs a name of its
        // own.
        EXPECT_TRUE(host.animation().bindObject(scene().find(*world, name)->getId(), "hero.anims"));
        made->setCharacterElement(m_element);
        EXPECT_NE(made->getActionController(), nullptr);
        return made;
    }

    // The id of the action the character was asked to play last; "" for none.
    static std::string currentAction(gcoGameActor* actor)
    {
        // Each step tolerates a null from the one before, so a missing actor, controller, action
        // or action data all end in the empty string.
        pgmGCoActionController* controller = actor ? pgmGetActionController(actor) : nullptr;
        const pgmAction* action = controller ? controller->getCurrentAction() : nullptr;
        const pliActionInfo* data = action ? action->getActionData() : nullptr;
        return data ? data->getId() : "";
    }

    // Moves the whole chain by dt seconds in order: host clock, animation, then the controller,
    // which gets the new time and the same dt in its frame data. The pending blend is applied
    // before the update, so an action launched since the last frame is taken into account in this
    // one. A dt of 0 is used to settle the controller without moving time.
    void frame(pgmGCoActionController& controller, double dt)
    {
        host.advanceTime(dt);
        host.animation().update();
        m_frame.time = *host.getTime();
        m_frame.durations[0] = float(dt);
        controller.applyPendingBlend();
        controller.update(&m_frame);
    }

    // Builds the command through the metadata factory and records it in m_made for TearDown to
    // destroy. A null or empty name both mean that no action is named, and a type of 0 means that
    // none is typed.
    pliComAction_LaunchAction* launch(const char* name, int32_t type, int32_t onObject)
    {
        auto* command = static_cast<pliComAction_LaunchAction*>(
            gliLibInstanciableElt::create(pliComAction_LaunchAction::getStaticMetadata()));
        EXPECT_NE(command, nullptr);
        m_made.push_back(command);
        command->actionName.assign(name);
        command->actionType.m_value = type;
        command->onObject.m_value = onObject;
        return command;
    }
    // Dispatches through the definition record of the command's class. False comes back when there
    // is no record or no execute function, as well as when the command itself refuses.
    static bool run(const pliCommandActionLibItem* command, const pliCommandContext& context)
    {
        const pliCommandActionLibItemDefinition* record = pliCommandActionLibItem::getDefinition(command);
        return record && record->execute && record->execute(command, context);
    }

    // Elements from gliLibInstanciableElt::create belong to the test and are destroyed here,
    // before the base fixture takes its world down. Those made by m_builder are not in the list
    // and must not be added to it.
    void TearDown() override
    {
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        ScriptWorldTest::TearDown();
    }

    // Shared by all performers of a test, so changing it changes every hero made from it.
    pliCharacter* m_element = nullptr;
    gcoFrameData m_frame;
    std::vector<gliLibInstanciableElt*> m_made;
};

// The performer is the target unless the command names the acting subject;
// the action is named or typed, never both; without a controller nothing plays.
TEST_F(ActionCommandsTest, LaunchActionPlaysOnThePerformersController)
{
    // The table names roles instead of actors because the actors are created anew for each row;
    // pick() turns a role into this row's pointer, and NOBODY into null.
    enum Who
    {
        NOBODY,
        HERO,
        STATUE
    };
    const int32_t TARGET = pliEActionEffectLauncherTarget_TARGET;
    const int32_t ACTOR = pliEActionEffectLauncherTarget_ACTOR;
    const struct
    {
        const char* label;
        const char* name;
        int32_t type;
        int32_t onObject;
        Who subject, target;
        // Tells whether the command was accepted, not whether something plays: the unknown name
        // dance and the missing IDLE entry both return true while the hero stays without an
        // action.
        bool result;
        const char* heroPlays;
    } cases[] = {
        {"named, on the target", "wave", 0, TARGET, NOBODY, HERO, true, "wave"},
        {"named, by the subject", "wave", 0, ACTOR, HERO, STATUE, true, "wave"},
        {"typed: the stance's entry", "", pliLibEActionType_HURT, TARGET, STATUE, HERO, true, "bow"},
        {"a type the stance lacks", nullptr, pliLibEActionType_IDLE, TARGET, NOBODY, HERO, true, ""},
        {"a name no library holds", "dance", 0, TARGET, NOBODY, HERO, true, ""},
        {"no target", "wave", 0, TARGET, HERO, NOBODY, false, ""},
        {"no subject", "wave", 0, ACTOR, NOBODY, HERO, false, ""},
        {"both a name and a type", "wave", pliLibEActionType_HURT, TARGET, NOBODY, HERO, false, ""},
        {"neither", "", 0, TARGET, NOBODY, HERO, false, ""},
        {"a performer without controller", "wave", 0, TARGET, HERO, STATUE, false, ""},
    };
    // Numbers the names, since the actors of earlier rows are still in the world: hero0 and
    // statue0, then hero1 and statue1.
    int32_t index = 0;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.label);
        // A fresh pair each time: the hero plays nothing yet.
        pgmGAcCharacter* hero = performer("hero" + std::to_string(index));
        gcoGameActor* statue = spawnCharacter("statue" + std::to_string(index)); // no components
        ++index;
        auto pick = [&](Who who) -> gcoGameActor* {
            return who == HERO ? hero : who == STATUE ? statue : nullptr;
        };
        pliComAction_LaunchAction* command = launch(each.name, each.type, each.onObject);
        EXPECT_EQ(run(command, pliCommandContext(world, pick(each.subject), pick(each.target))), each.result);
        // The hero is examined even in rows where the statue should perform, which shows that the
        // command did not fall back on the other actor.
        EXPECT_EQ(currentAction(hero), each.heroPlays);
    }
}

// The action's effects are launched for the performer and aimed at the other
// actor of the command, named or typed alike.
TEST_F(ActionCommandsTest, LaunchActionGivesTheActionsEffectsThePerformerAndItsSource)
{
    // Installs the effect manager before any action is launched and removes it when the test
    // leaves, including the early return of a failed ASSERT.
    struct ManagerScope
    {
        ManagerScope() { pgmEffectManager::setInstance(pgmEffectManager::create()); }
        ~ManagerScope() { pgmEffectManager::destroyInstance(); }
    } effects;
    const int32_t TARGET = pliEActionEffectLauncherTarget_TARGET;
    const int32_t ACTOR = pliEActionEffectLauncherTarget_ACTOR;
    const struct
    {
        const char* label;
        const char* name;
        int32_t type;
        int32_t onObject;
        // Must agree with onObject so that the hero performs in every row: true goes with ACTOR,
        // false with TARGET.
        bool heroIsSubject;
    } cases[] = {
        {"named, by the subject", "wave", 0, ACTOR, true},
        {"named, on the target", "wave", 0, TARGET, false},
        {"typed, on the target", "", pliLibEActionType_HURT, TARGET, false},
    };
    int32_t index = 0;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.label);
        pgmGAcCharacter* hero = performer("hero" + std::to_string(index));
        gcoGameActor* statue = spawnCharacter("statue" + std::to_string(index));
        ++index;
        const pliCommandContext context =
            each.heroIsSubject ? pliCommandContext(world, hero, statue) : pliCommandContext(world, statue, hero);
        ASSERT_TRUE(run(launch(each.name, each.type, each.onObject), context));
        const pgmAction* action = hero->getActionController()->getCurrentAction();
        ASSERT_NE(action, nullptr);
        const pgmEffectContainer* container = action->getEffectContainer();
        ASSERT_NE(container, nullptr);
        // Owner and target are the same in all rows although the hero changes sides in the
        // context: the owner follows the performer, the target is whoever is left.
        EXPECT_EQ(container->getContext().getOwner(), hero);
        EXPECT_EQ(container->getContext().getTarget().actor, statue);
    }
}

// The stance a character holds is its controller's own; the stance it reports
// is the one the playing animation declares, NORMAL without controller.
TEST_F(ActionCommandsTest, StanceConditionsAskTheHeldOrTheReportedStance)
{
    pgmGAcCharacter* hero = performer("hero");
    gcoGameActor* statue = spawnCharacter("statue");
    pgmGCoActionController& controller = *hero->getActionController();
    auto* held = static_cast<pliCommandCondition_Targeted_Stance*>(
        gliLibInstanciableElt::create(pliCommandCondition_Targeted_Stance::getStaticMetadata()));
    auto* reported = static_cast<pliCommandCondition_Targeted_LastStanceInStack*>(
        gliLibInstanciableElt::create(pliCommandCondition_Targeted_LastStanceInStack::getStaticMetadata()));
    m_made.push_back(held);
    m_made.push_back(reported);
    // Both conditions read the target, which is why the contexts below pass the examined actor
    // last and leave the subject null.
    held->onTarget = true;
    reported->onTarget = true;

    // Rows of one phase must stay together and in this order. The loop acts whenever the phase
    // changes, and any phase other than drawing is entered by stopping the actions and setting
    // STEALTH.
    const struct
    {
        const char* phase;
        gcoGameActor* actor;
        int32_t stance;
        // The statue separates the two questions: without a controller it holds no stance, not
        // even NORMAL, yet it reports NORMAL.
        bool holds, reports;
    } cases[] = {
        {"before", hero, pliLibEActionStance_NORMAL, true, true},
        {"before", hero, pliLibEActionStance_ALERTED, false, false},
        {"drawing", hero, pliLibEActionStance_NORMAL, true, false},
        {"drawing", hero, pliLibEActionStance_ALERTED, false, true},
        {"drawing", statue, pliLibEActionStance_NORMAL, false, true},
        {"drawing", statue, pliLibEActionStance_ALERTED, false, false},
        {"stealthy", hero, pliLibEActionStance_STEALTH, true, true},
        {"stealthy", hero, pliLibEActionStance_ALERTED, false, false},
    };
    const char* phase = "before";
    frame(controller, 0.0);
    for (const auto& each : cases)
    {
        if (std::string(each.phase) != phase)
        {
            phase = each.phase;
            if (phase == std::string("drawing"))
            {
                // The script makes the hero draw its blade; the clip declares ALERTED while it plays.
                ASSERT_TRUE(run(launch("draw_blade", 0, pliEActionEffectLauncherTarget_TARGET),
                                pliCommandContext(world, nullptr, hero)));
                // The clip lasts 2.0 seconds, so after 0.1 it is still playing for all four
                // drawing rows.
                frame(controller, 0.1);
            }
            else
            {
                // The action is stopped and a frame run first, so that ALERTED is no longer
                // declared when STEALTH is set; held and reported stance then agree again.
                controller.stopAllActions();
                frame(controller, 0.5);
                controller.setStance(pliLibEActionStance_STEALTH);
            }
        }
        SCOPED_TRACE(std::string(phase) + " " + each.actor->getLabel().c_str() + " " + std::to_string(each.stance));
        const pliConditionContext context(world, nullptr, each.actor);
        held->value.m_value = each.stance;
        reported->value.m_value = each.stance;
        EXPECT_EQ(pliCommandCondition::check(held, context, nullptr), each.holds);
        EXPECT_EQ(pliCommandCondition::check(reported, context, nullptr), each.reports);
    }
}
} // namespace
