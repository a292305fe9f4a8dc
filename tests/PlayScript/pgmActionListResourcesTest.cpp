// What a command action list has streamed for its commands: the sound banks
// it names (dialogue stages, cutscene files as ".pgz"), the speakers' voice
// banks requested on its own streaming item, and that item's life (made on
// first need, reloaded, refreshed from the editor, freed with the list);
// then the launchers of spawn points handing on their matchers' items, and
// the level's actors streaming what their commands need as they register.
#include "PlayScript/ScriptWorldFixture.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "hostLibrarySource.h"
#include "hostScene.h"
#include "Play/PlayGame/Actions/pgmActionList.h"
#include "Play/PlayGame/Actions/pgmActionListResources.h"
#include "Play/PlayGame/Actions/pgmEventActionsLauncher.h"
#include "Play/PlayGame/Actions/pgmEventActionsMatcher.h"
#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayGame/World/pgmTriggerStatic.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCutscene.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Game/GameCore/gcoGameEvent.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
class ResourceNames final : public CommonCore::zdResourceHandler
{
public:
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    std::vector<std::string> names;
};

class ActionListResourcesTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        // Bob's "Intro" plays on a stage whose bank the list names.
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        ASSERT_TRUE(source.compile(R"({
          "library": "library_dialog.zli",
          "pliDialogLibrary": { "characters": { "Bob": { "dialogs": { "Intro": {
            "description": { "stageFile": "stages/forest_camp.zas" } } } } } }
        })",
                                   "dialogs.json", file))
            << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
        owner = spawn("Shrine", "Waypoint");
        ASSERT_NE(owner, nullptr);
        ZendelHost::EngineObject* engine = scene().find(*world, "Shrine");
        ASSERT_NE(engine, nullptr);
        engine->setStreamingHandle(77);
        made = CommonCore::create<pgmActionList>("tests\\ActionListResources", __LINE__);
        ASSERT_NE(made, nullptr);
        made->setOwner(owner);
    }
    // The list and its item go before the host checks for leaks.
    void TearDown() override
    {
        CommonCore::destroy(made, "tests\\ActionListResources", __LINE__);
        ScriptWorldTest::TearDown();
    }

    void addDialog(int32_t slot, const char* character, const char* dialog)
    {
        auto* made = static_cast<pliComAction_LaunchDialog*>(
            actions().setAction(slot, pliComAction_LaunchDialog::getStaticMetadata()));
        ASSERT_NE(made, nullptr);
        made->charName.assign(character);
        made->dialogName.assign(dialog);
    }
    void addCutscene(int32_t slot, const char* name)
    {
        auto* made = static_cast<pliComAction_LaunchCutscene*>(
            actions().setAction(slot, pliComAction_LaunchCutscene::getStaticMetadata()));
        ASSERT_NE(made, nullptr);
        made->name.assign(name);
    }
    std::vector<std::string> requested()
    {
        std::vector<std::string> names;
        for (const auto& request : host.resources().requests())
            names.push_back(request.second);
        return names;
    }
    size_t loadsOf(const CommonCore::zdStreamingItem* item)
    {
        size_t count = 0;
        for (const auto& call : host.resources().itemCalls())
            count +=
                call.kind == ZendelHost::ResourceService::ItemCall::Load && call.item == item && call.ownerHandle == 77;
        return count;
    }

    gcoGameActor* owner = nullptr;
    pgmActionList& actions() { return *made; }
    pgmActionList* made = nullptr;
};
} // namespace

TEST_F(ActionListResourcesTest, TheListNamesStageAndCutsceneBanksOwnCommandsFirst)
{
    addCutscene(0, "cuts\\shrine_opens.zcs");
    addCutscene(1, "");
    addDialog(2, "Bob", "Intro");
    addDialog(3, "Bob", "Nobody");
    // An external command comes after every own one.
    auto* external = static_cast<pliComAction_LaunchCutscene*>(
        gliLibInstanciableElt::create(pliComAction_LaunchCutscene::getStaticMetadata()));
    ASSERT_NE(external, nullptr);
    external->name.assign("cuts/final");
    ASSERT_TRUE(actions().addExternalAction(external));
    gliLibInstanciableElt::destroy(external, nullptr);

    ResourceNames names;
    actions().collectResources(names);
    EXPECT_EQ(names.names, (std::vector<std::string>{"cuts\\shrine_opens.pgz", "forest_camp.pgz", "cuts/final.pgz"}));
    EXPECT_EQ(actions().findResources(), nullptr) << "naming files makes no streaming item";
}

TEST_F(ActionListResourcesTest, ItsStreamingItemIsMadeOnNeedAndRequestsTheVoiceBanks)
{
    // Without an item nothing is handed on and nothing asked of the host.
    CommonCore::zdVector<CommonCore::zdStreamingItem*> items;
    actions().collectStreamingItems(items);
    actions().pollResources();
    EXPECT_EQ(items.getCount(), 0);
    EXPECT_TRUE(host.resources().itemCalls().empty());
    actions().loadResources();
    EXPECT_EQ(actions().findResources(), nullptr) << "no command needs anything";

    // A cutscene command makes the item even when it names no file.
    addCutscene(0, "");
    actions().loadResources();
    pgmActionListResources* item = actions().findResources();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getActor(), owner);
    EXPECT_TRUE(item->getHandles().isEmpty());
    actions().collectStreamingItems(items);
    ASSERT_EQ(items.getCount(), 1);
    EXPECT_EQ(items[0], item);
    actions().pollResources();
    ASSERT_EQ(host.resources().itemCalls().size(), 1u);
    EXPECT_EQ(host.resources().itemCalls()[0].kind, ZendelHost::ResourceService::ItemCall::GetState);

    // The dialogue's voice bank, when the host has the file.
    host.resources().addFile("bk_voices_bob_intro.pgz");
    addDialog(1, "Bob", "Intro");
    actions().loadResources();
    EXPECT_EQ(requested(), std::vector<std::string>{"bk_voices_bob_intro.pgz"});
    EXPECT_EQ(item->getHandles().getCount(), 1);

    // A reload gives the handle back, requests again and loads the item.
    const uint32_t first = item->getHandles()[0];
    actions().reloadResources();
    EXPECT_EQ(host.resources().releases(), std::vector<uint32_t>{first});
    EXPECT_EQ(requested(), (std::vector<std::string>{"bk_voices_bob_intro.pgz", "bk_voices_bob_intro.pgz"}));
    EXPECT_EQ(item->getHandles().getCount(), 1);
    EXPECT_EQ(loadsOf(item), 1u);
    EXPECT_EQ(actions().findResources(), item) << "the list keeps one item";
}

TEST_F(ActionListResourcesTest, TheEditorsRefreshLoadsTheNamedFilesAtOnceThenReloads)
{
    addDialog(0, "Bob", "Intro");
    addCutscene(1, "cuts/gate.zcs");
    host.resources().addFile("bk_voices_bob_intro.pgz");
    gcoPropertyInterface properties;
    EXPECT_TRUE(properties.setBool(&actions(), "ACTIONS\\RefreshResources", true));
    EXPECT_FALSE(properties.getBool(&actions(), "ACTIONS\\RefreshResources"));

    EXPECT_EQ(host.resources().immediateLoads(), (std::vector<std::string>{"forest_camp.pgz", "cuts/gate.pgz"}));
    ASSERT_NE(actions().findResources(), nullptr);
    EXPECT_EQ(requested(), std::vector<std::string>{"bk_voices_bob_intro.pgz"});
    EXPECT_EQ(loadsOf(actions().findResources()), 1u);
}

TEST_F(ActionListResourcesTest, ALaunchersMatchersStreamTheirCommandsForTheSpawnPoint)
{
    auto* point = gcoInstanceAs<pgmGAcSpawnCharacter>(spawn("camp", "SpawnCharacter"));
    ASSERT_NE(point, nullptr);
    pgmEventActionsLauncher& launcher = point->getEventActionsLauncher();
    ASSERT_EQ(launcher.setEventType(0, pgmEventActionsKind_FIGHT_WON), 0);
    ASSERT_EQ(launcher.setEventType(1, pgmEventActionsKind_SQUAD_DEAD), 1);
    ASSERT_EQ(launcher.setEventType(2, pgmEventActionsKind_FIGHT_LOST), 2);
    host.resources().addFile("bk_voices_bob_intro.pgz");
    auto* dialog = static_cast<pliComAction_LaunchDialog*>(
        launcher.getMatcher(0)->getActions().setAction(0, pliComAction_LaunchDialog::getStaticMetadata()));
    ASSERT_NE(dialog, nullptr);
    dialog->charName.assign("Bob");
    dialog->dialogName.assign("Intro");
    ASSERT_NE(launcher.getMatcher(2)->getActions().setAction(0, pliComAction_LaunchCutscene::getStaticMetadata()),
              nullptr);

    gcoGameActor::StreamingItemArray list;
    gcoGameActor::StreamingItemArray items;
    launcher.collectStreamingItems(list, items);
    EXPECT_EQ(list.getCount(), 0) << "nothing is streamed before the resources are asked for";
    launcher.loadResources();
    launcher.collectStreamingItems(list, items);
    EXPECT_EQ(items.getCount(), 0);
    ASSERT_EQ(list.getCount(), 2) << "the matcher without commands has no item";
    EXPECT_EQ(list[0], launcher.getMatcher(0)->getActions().findResources());
    EXPECT_EQ(list[1], launcher.getMatcher(2)->getActions().findResources());
    EXPECT_EQ(static_cast<pgmActionListResources*>(list[0])->getActor(), point);
    EXPECT_EQ(requested(), std::vector<std::string>{"bk_voices_bob_intro.pgz"});
}

// As the host registers a level's actors and loads what they hand out, the
// command lists of spawns (interactions, event actions), squads, static
// triggers and interactive objects request their voice banks on their own
// items, which are handed out with the actor's: the files are asked for
// before any of those commands can run. The copies of the spawn's
// interactions that its character offers stream with the spawn's item.
TEST_F(ActionListResourcesTest, TheLevelsActorsStreamTheirCommandsFilesAsTheyRegister)
{
    host.resources().addFile("bk_voices_bob_intro.pgz");
    const auto talkTo = [](pgmActionList& list)
    {
        auto* dialog =
            static_cast<pliComAction_LaunchDialog*>(list.setAction(0, pliComAction_LaunchDialog::getStaticMetadata()));
        ASSERT_NE(dialog, nullptr);
        dialog->charName.assign("Bob");
        dialog->dialogName.assign("Intro");
    };
    // An interaction that talks to Bob on the actor's own controller.
    const auto interactionOf = [](gcoGameActor* actor) -> pgmActionList*
    {
        pgmGCoInteractionController* interactions = pgmGCoInteractionController::fromActor(actor);
        EXPECT_NE(interactions, nullptr) << actor->getName();
        const int32_t index = interactions ? interactions->addInteraction() : -1;
        return index >= 0 ? &interactions->getInteraction(index)->getActions() : nullptr;
    };

    auto* point = gcoInstanceAs<pgmGAcSpawnCharacter>(spawn("camp", "SpawnCharacter"));
    auto* squad = gcoInstanceAs<pgmGAcSquad>(spawn("band", "PlaySquad"));
    auto* gate = gcoInstanceAs<pgmTriggerStatic>(spawn("gate", "TriggerStatic"));
    auto* chest = gcoInstanceAs<pgmGAcInteractiveObject>(spawn("chest", "InteractiveObject"));
    ASSERT_TRUE(point && squad && gate && chest);
    addComponents(point, {"InteractionController", "Loot"});
    addComponents(squad, {"InteractionController"});
    addComponents(chest, {"PlayActionController", "PlayEffectController", "InteractionController"});
    pgmGAcCharacter* guard = spawnCharacter("guard");
    ASSERT_NE(guard, nullptr);
    addComponents(guard, {"InteractionController"});
    point->setSpawnedCharacter(guard);

    struct Case
    {
        gcoGameActor* actor;
        std::vector<pgmActionList*> lists;
        size_t offered; // lists of the spawned character's copies
    };
    std::vector<Case> cases = {
        {point, {interactionOf(point)}, 1},
        {squad, {interactionOf(squad)}, 0},
        {gate, {&gate->getActionsEnter(), &gate->getActionsLeave()}, 0},
        {chest, {interactionOf(chest)}, 0},
    };
    ASSERT_EQ(point->getEventActionsLauncher().setEventType(0, pgmEventActionsKind_FIGHT_WON), 0);
    ASSERT_EQ(squad->getEventActionsLauncher().setEventType(0, pgmEventActionsKind_SQUAD_DEAD), 0);
    cases[0].lists.push_back(&point->getEventActionsLauncher().getMatcher(0)->getActions());
    cases[1].lists.push_back(&squad->getEventActionsLauncher().getMatcher(0)->getActions());
    for (Case& c : cases)
        for (pgmActionList* list : c.lists)
        {
            ASSERT_NE(list, nullptr);
            talkTo(*list);
        }

    for (Case& c : cases)
    {
        SCOPED_TRACE(c.actor->getName());
        const size_t before = requested().size();
        c.actor->registerStreamingResources();
        EXPECT_EQ(requested().size() - before, c.lists.size() + c.offered) << "one voice bank per list";
        gcoGameActor::StreamingItemArray list;
        gcoGameActor::StreamingItemArray items;
        c.actor->collectStreamingItems(list, items);
        for (pgmActionList* commands : c.lists)
        {
            pgmActionListResources* item = commands->findResources();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getActor(), c.actor);
            EXPECT_TRUE(list.contains(item) || items.contains(item)) << "handed out with the actor's items";
            EXPECT_EQ(item->getHandles().getCount(), 1);
        }
    }
    for (const std::string& name : requested())
        EXPECT_EQ(name, "bk_voices_bob_intro.pgz");

    // The guard offers a copy of the camp's interaction; its list streams
    // for the guard, within the camp's own item.
    pgmGCoInteractionController* offered = guard->getInteractionController();
    ASSERT_NE(offered, nullptr);
    ASSERT_EQ(offered->getInteractionCount(), 1);
    pgmActionListResources* copy = offered->getInteraction(0)->getActions().findResources();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getActor(), guard);
    EXPECT_TRUE(point->getResources().getSubItems().contains(copy));

    // A spawn let go of polls its interactions' items once more.
    host.resources().clearItemCalls();
    point->release(false);
    const CommonCore::zdStreamingItem* polled = cases[0].lists[0]->findResources();
    bool asked = false;
    for (const auto& call : host.resources().itemCalls())
        asked |= call.kind == ZendelHost::ResourceService::ItemCall::GetState && call.item == polled;
    EXPECT_TRUE(asked);
}

// The level's resource context being filled (level event 3, the context's
// load in parameter 3): the cinematic manager has every command list of the
// world that may play a cutscene (event actions of spawns and squads, the
// three lists of static triggers, interactions) add its files to it.
TEST_F(ActionListResourcesTest, TheLevelsContextGetsTheCutscenesTheWorldsCommandsPlay)
{
    auto* point = gcoInstanceAs<pgmGAcSpawnCharacter>(spawn("camp", "SpawnCharacter"));
    auto* squad = gcoInstanceAs<pgmGAcSquad>(spawn("band", "PlaySquad"));
    auto* gate = gcoInstanceAs<pgmTriggerStatic>(spawn("gate", "TriggerStatic"));
    auto* chest = gcoInstanceAs<pgmGAcInteractiveObject>(spawn("chest", "InteractiveObject"));
    ASSERT_TRUE(point && squad && gate && chest);
    addComponents(chest, {"PlayActionController", "PlayEffectController", "InteractionController"});
    pgmGCoInteractionController* interactions = pgmGCoInteractionController::fromActor(chest);
    ASSERT_NE(interactions, nullptr);
    const int32_t interaction = interactions->addInteraction();
    ASSERT_GE(interaction, 0);
    ASSERT_EQ(point->getEventActionsLauncher().setEventType(0, pgmEventActionsKind_FIGHT_WON), 0);
    ASSERT_EQ(squad->getEventActionsLauncher().setEventType(0, pgmEventActionsKind_SQUAD_DEAD), 0);
    const std::vector<std::pair<pgmActionList*, const char*>> lists = {
        {&point->getEventActionsLauncher().getMatcher(0)->getActions(), "camp_won"},
        {&squad->getEventActionsLauncher().getMatcher(0)->getActions(), "band_dead"},
        {&gate->getActionsEnter(), "gate_enter"},
        {&gate->getActionsIn(), "gate_in"},
        {&gate->getActionsLeave(), "gate_leave"},
        {&interactions->getInteraction(interaction)->getActions(), "chest_open"},
    };
    for (const auto& [list, name] : lists)
    {
        auto* launch = static_cast<pliComAction_LaunchCutscene*>(
            list->setAction(0, pliComAction_LaunchCutscene::getStaticMetadata()));
        ASSERT_NE(launch, nullptr);
        launch->name.assign(name);
    }

    pciCinematicManager cinematics;
    const uint32_t context = host.resources().contexts().create("level");
    uint32_t load = 0;
    ASSERT_TRUE(host.resources().contexts().beginLoad(&load, context));
    gcoGameEvent event;
    event.kind = gcoGameEventKind::LEVEL;
    event.code = 3;
    event.param0 = reinterpret_cast<intptr_t>(static_cast<Zendel::zdiWorld*>(world));
    event.param2 = load;
    cinematics.onGameEvent(&event);
    host.resources().contexts().endLoad(load);
    ASSERT_NE(host.resources().contexts().find(context), nullptr);
    std::vector<std::string> files = host.resources().contexts().find(context)->files;
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"band_dead.pgz", "camp_won.pgz", "chest_open.pgz", "gate_enter.pgz",
                                               "gate_in.pgz", "gate_leave.pgz"}));
    host.resources().contexts().release(context);
}
