// The designers' dynamic trigger: configured from its definition (one
// shape, filter, conditions, command sets and the events they make), it
// runs its commands as objects walk in, stay and walk out of its volume by
// geometry alone, with the object as target; a Once condition lets in only
// the first.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameLibrary/gliDynamicTriggerCylinderShape.h"
#include "Game/GameLibrary/gliDynamicTriggerSphereShape.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGCoTriggerDynamic.h"
#include "Play/PlayGame/Actions/pgmActionListResources.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCutscene.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchEvent.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/World/pliGCoTriggerDynamic.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Fixture for a dynamic trigger sitting on the shrine. A test builds a definition from m_builder,
// hands it to triggerFrom, moves actors about and calls the trigger's update by hand, then
// compares what takeEvents returns. The shrine is never moved, so positions given to walkers are
// measured against one fixed volume.
class DynamicTriggerTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the level spawned into below comes from it.
        GameStateTest::SetUp();
        gameState = static_cast<pgmGAcGameState*>(spawn(*level, pgmGAcGameState::kObjectName, "GameState"));
        ASSERT_NE(gameState, nullptr);
        // Its objects-state controller keeps the Once records.
        gameState->initComponents();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // the shrine without checking it.
        ASSERT_NE(gameState->getObjectsStateController(), nullptr);
        shrine = spawn(*level, "Shrine", "Waypoint");
        ASSERT_NE(shrine, nullptr);
    }

    // A command set posting one event per command, tagged.
    pliComAction_Set* events(std::vector<const char*> tags)
    {
        auto* set = m_builder.create<pliComAction_Set>();
        // One slot per tag, kept in the order given, so {"leave", "bye"} makes two commands that
        // post in that order.
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliCommandActionLibItem>>(uint32_t(tags.size()));
        for (size_t i = 0; i < tags.size(); ++i)
        {
            auto* event = m_builder.create<pliComAction_LaunchEvent>();
            event->eventTag.assign(tags[i]);
            slots[i].set(event);
        }
        // The count has to match the slots created above, since the array is passed as a bare
        // pointer and length.
        set->actions.set(slots, uint32_t(tags.size()));
        return set;
    }
    // A definition reporting players, with the shapes given.
    pliGCoTriggerDynamic* definition(std::vector<gliDynamicTriggerShape*> shapes)
    {
        // Command sets and conditions stay unset here; a test fills in just those it needs.
        auto* made = m_builder.create<pliGCoTriggerDynamic>();
        // The same flag that walker puts on its volume. An actor without such a volume is not
        // reported, even at the centre.
        made->triggerSettings->filterMask = gliDynamicTriggerFilterPlayer;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<gliDynamicTriggerShape>>(uint32_t(shapes.size()));
        for (size_t i = 0; i < shapes.size(); ++i)
            slots[i].set(shapes[i]);
        made->triggerSettings->shape.set(slots, uint32_t(shapes.size()));
        return made;
    }
    gliDynamicTriggerShape* sphere(float radius)
    {
        auto* shape = m_builder.create<gliDynamicTriggerSphereShape>();
        shape->radius = radius;
        return shape;
    }
    // The component is fetched or created by name on the shrine. The definition must be set before
    // it is applied, as applying is what turns it into shape, conditions and commands. ASSERT
    // macros need a void function, so a failure is recorded with EXPECT and null is returned for
    // the caller to assert on.
    pgmGCoTriggerDynamic* triggerFrom(const pliGCoTriggerDynamic* made)
    {
        auto* trigger =
            gcoInstanceAs<pgmGCoTriggerDynamic>(shrine->getOrCreateComponent("TriggerDynamic", false, false));
        EXPECT_NE(trigger, nullptr);
        if (!trigger)
            return nullptr;
        trigger->setEnabled(true);
        trigger->setLibraryElement(made);
        trigger->applyLibraryElement();
        return trigger;
    }
    // Someone the volumes see as a player, standing at x.
    gcoGameActor* walker(const char* name, float x)
    {
        gcoGameActor* actor = spawn(*level, name, "Waypoint");
        EXPECT_NE(actor, nullptr);
        if (!actor)
            return nullptr;
        actor->setPosition({x, 0.0f, 0.0f});
        Zendel::zdiEngineId id = 0;
        Zendel::zdiTriggerVolume* volume = nullptr;
        // The actor gets a volume of its own, tied to its handle; the player flag set on it below
        // is what the trigger's filter looks at.
        EXPECT_TRUE(scene().createTriggerShape(&id, actor->getHandle(), &volume));
        if (volume)
            volume->setFlags(gliDynamicTriggerFilterPlayer);
        return actor;
    }
    // The tags of the events posted since the last call.
    std::vector<std::string> takeEvents()
    {
        // Reads the host's posted events, keeps the generic gameplay ones and takes the tag from
        // param0, which carries a pointer to the text. A null pointer gives an empty tag.
        std::vector<std::string> tags;
        for (const gcoGameEvent& event : host.postedEvents())
            if (event.kind == gcoGameEventKind::GAMEPLAY && event.code == gcoGameplayEventCode::GENERIC)
                tags.emplace_back(event.param0 ? reinterpret_cast<const char*>(event.param0) : "");
        // Clears every posted event, also those of other kinds skipped above. The tags are already
        // copied into strings, so they outlive it.
        host.clearPostedEvents();
        return tags;
    }

    pgmGAcGameState* gameState = nullptr;
    gcoGameActor* shrine = nullptr;
};
using Tags = std::vector<std::string>;
} // namespace

TEST_F(DynamicTriggerTest, CommandsRunAsAnObjectWalksInStaysAndWalksOut)
{
    // With a radius of 200, x = 150 is inside and -300 is outside, so the walk crosses the border
    // three times: in, out on the other side, and in again.
    pliGCoTriggerDynamic* made = definition({sphere(200.0f)});
    made->actionSetEnter.set(events({"enter"}));
    made->actionSetIn.set(events({"in"}));
    made->actionSetLeave.set(events({"leave", "bye"}));
    pgmGCoTriggerDynamic* trigger = triggerFrom(made);
    ASSERT_NE(trigger, nullptr);
    // The counts are per command and not per set: one for entering, two for leaving.
    EXPECT_EQ(trigger->getEnterActions().getExternalCount(), 1);
    EXPECT_EQ(trigger->getExitActions().getExternalCount(), 2);
    gcoGameActor* hero = walker("hero", 1000.0f);
    // An object of another kind is not reported.
    gcoGameActor* crate = spawn(*level, "crate", "Waypoint");
    ASSERT_TRUE(hero && crate);
    crate->setPosition({0.0f, 0.0f, 0.0f});

    const struct
    {
        float x;
        // Tags in the order posted. On the update that lets the hero in, the enter command runs
        // first and the stay command follows at once, hence {"enter", "in"} at 150.
        Tags expected;
    } walk[] = {
        {1000.0f, {}}, {150.0f, {"enter", "in"}}, {100.0f, {"in"}}, {-150.0f, {"in"}}, {-300.0f, {"leave", "bye"}},
        {-400.0f, {}}, {0.0f, {"enter", "in"}},
    };
    // The rows depend on each other: whether a step enters, stays or leaves follows from the
    // position before it, so they can't be reordered freely.
    for (const auto& step : walk)
    {
        hero->setPosition({step.x, 0.0f, 0.0f});
        trigger->update(nullptr);
        EXPECT_EQ(takeEvents(), step.expected) << step.x;
    }
    // The crate stands at the centre as well, yet just the hero counts.
    EXPECT_EQ(trigger->getInsideCount(), 1);
    EXPECT_EQ(trigger->getInside(0), hero);
}

TEST_F(DynamicTriggerTest, TheDefinitionDecidesWhatIsConfigured)
{
    // Two shapes: nothing is applied, the event mask keeps what it was.
    pliGCoTriggerDynamic* twoShapes = definition({sphere(100.0f), sphere(300.0f)});
    twoShapes->actionSetEnter.set(events({"enter"}));
    twoShapes->conditionSet.set(m_builder.create<pliCommandCondition_Set>());
    pgmGCoTriggerDynamic* trigger = triggerFrom(twoShapes);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->getEnterActions().getExternalCount(), 0);
    gcoGameActor* hero = walker("hero", 0.0f);
    ASSERT_NE(hero, nullptr);
    // The hero stands at the centre of both spheres, so an empty trigger here can't be blamed on
    // distance.
    trigger->update(nullptr);
    EXPECT_EQ(trigger->getInsideCount(), 0);

    // Only a stay set, on a cylinder: entering and leaving run nothing.
    auto* cylinder = m_builder.create<gliDynamicTriggerCylinderShape>();
    // Radius 100 with heights from -50 to 200: the hero at the origin is inside, while a height of
    // 500 puts him above the top.
    cylinder->radius = 100.0f;
    cylinder->heightMin = -50.0f;
    cylinder->heightMax = 200.0f;
    pliGCoTriggerDynamic* stayOnly = definition({cylinder});
    stayOnly->actionSetIn.set(events({"in"}));
    // The same component takes the second definition. The first one left no enter command behind,
    // so the update posts "in" and nothing else.
    trigger->setLibraryElement(stayOnly);
    trigger->applyLibraryElement();
    trigger->update(nullptr);
    EXPECT_EQ(takeEvents(), Tags{"in"});
    hero->setPosition({0.0f, 0.0f, 500.0f});
    trigger->update(nullptr);
    EXPECT_EQ(takeEvents(), Tags{});
    // He is dropped from the inside list although there was no leave command to run.
    EXPECT_EQ(trigger->getInsideCount(), 0);
    // Applied again, the set is appended again.
    trigger->applyLibraryElement();
    // One stay command applied twice makes two, so a single update now posts "in" twice.
    hero->setPosition({0.0f, 0.0f, 0.0f});
    trigger->update(nullptr);
    EXPECT_EQ(takeEvents(), (Tags{"in", "in"}));
}

TEST_F(DynamicTriggerTest, AOnceConditionLetsInOnlyTheFirstObject)
{
    pliGCoTriggerDynamic* made = definition({sphere(200.0f)});
    auto* conditions = m_builder.create<pliCommandCondition_Set>();
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliCommandCondition>>(1);
    slots[0].set(m_builder.create<pliCommandCondition_Once>());
    conditions->conditions.set(slots, 1);
    made->conditionSet.set(conditions);
    made->actionSetEnter.set(events({"welcome"}));
    pgmGCoTriggerDynamic* trigger = triggerFrom(made);
    ASSERT_NE(trigger, nullptr);
    // Both start at 1000, outside the radius of 200, so that the first update sees the hero alone.
    gcoGameActor* hero = walker("hero", 1000.0f);
    gcoGameActor* mage = walker("mage", 1000.0f);
    ASSERT_TRUE(hero && mage);

    hero->setPosition({0.0f, 0.0f, 0.0f});
    trigger->update(nullptr);
    EXPECT_EQ(takeEvents(), Tags{"welcome"});
    mage->setPosition({50.0f, 0.0f, 0.0f});
    trigger->update(nullptr);
    hero->setPosition({1000.0f, 0.0f, 0.0f});
    trigger->update(nullptr);
    hero->setPosition({0.0f, 0.0f, 0.0f});
    trigger->update(nullptr);
    // Covers three updates at once, as no events were taken in between: the mage coming in at 50,
    // the hero leaving, and the hero coming back. None of them posts another "welcome".
    EXPECT_EQ(takeEvents(), Tags{});
    // Both stand within the radius, but an object the condition turns away is not kept in the
    // inside list.
    EXPECT_EQ(trigger->getInsideCount(), 0);
}

TEST_F(DynamicTriggerTest, ACopyTakesTheConditionsAndTheCommands)
{
    pliGCoTriggerDynamic* made = definition({sphere(200.0f)});
    made->actionSetEnter.set(events({"a", "b"}));
    made->actionSetLeave.set(events({"c"}));
    pgmGCoTriggerDynamic* trigger = triggerFrom(made);
    ASSERT_NE(trigger, nullptr);
    gcoGameActor* other = spawn(*level, "Altar", "Waypoint");
    ASSERT_NE(other, nullptr);
    // This component never had a definition applied, so the counts checked below can come from
    // copyInto alone.
    auto* copy = gcoInstanceAs<pgmGCoTriggerDynamic>(other->getOrCreateComponent("TriggerDynamic", false, false));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(trigger->copyInto(copy));
    EXPECT_EQ(copy->getEnterActions().getExternalCount(), 2);
    EXPECT_EQ(copy->getStayActions().getExternalCount(), 0);
    EXPECT_EQ(copy->getExitActions().getExternalCount(), 1);
}

// The trigger's commands stream for the actor that carries it: the enter,
// stay and exit lists' items, in that order, once their resources are asked
// for; a list without a command that needs a file has none.
TEST_F(DynamicTriggerTest, TheCommandsFilesStreamForTheCarrier)
{
    pliGCoTriggerDynamic* made = definition({sphere(200.0f)});
    // Makes a set of count commands that all name the same file.
    const auto cutscenes = [this](uint32_t count)
    {
        auto* set = m_builder.create<pliComAction_Set>();
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliCommandActionLibItem>>(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            auto* cutscene = m_builder.create<pliComAction_LaunchCutscene>();
            cutscene->name.assign("cuts/shrine.zcs");
            slots[i].set(cutscene);
        }
        set->actions.set(slots, count);
        return set;
    };
    made->actionSetEnter.set(cutscenes(1));
    made->actionSetIn.set(events({"in"}));
    made->actionSetLeave.set(cutscenes(2));
    pgmGCoTriggerDynamic* trigger = triggerFrom(made);
    ASSERT_NE(trigger, nullptr);

    gcoGameActor::StreamingItemArray list;
    gcoGameActor::StreamingItemArray items;
    trigger->collectStreamingItems(list, items);
    // Before loadResources there is nothing to stream, even though the commands are already in
    // place.
    EXPECT_EQ(list.getCount(), 0);
    trigger->loadResources();
    trigger->collectStreamingItems(list, items);
    EXPECT_EQ(items.getCount(), 0);
    // Three cutscene commands give two entries: each list adds one resources item, however many
    // commands it holds. The stay list has just an event command and adds none.
    ASSERT_EQ(list.getCount(), 2);
    EXPECT_EQ(list[0], trigger->getEnterActions().findResources());
    EXPECT_EQ(list[1], trigger->getExitActions().findResources());
    EXPECT_EQ(trigger->getStayActions().findResources(), nullptr);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(static_cast<pgmActionListResources*>(list[i])->getActor(), shrine);
}
