// The game interface's object-model, library and actor-manager operations
// over a game data object and a world: what each answers for a real object
// and for the edge cases of its row (null object, unknown name, wrong kind).
#include "PlayMain/GameDataFixture.h"
#include "support/BoundObjectTeardown.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoManagerContainer.h"
#include "Game/GameLibrary/gliGameActor.h"
#include "Interfaces/zdiPropertyInterface.h"
#include "Play/PlayMain/pmaGameInterface.h"
#include "Game/GameCore/gcoLibraryManager.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "hostArchive.h"
#include "hostLibraryWriter.h"

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// Each test calls game_interface and checks the answer against the host's engine objects, the
// class registry or the game's managers. The fixture starts the game, enters a world with its own
// instance list table and hands the interface a flags word that starts at zero. actor() supplies
// the actors, which stay attached to engine objects of that world and end with it. Out parameters
// are often pre-filled with junk or an earlier result, so that a cleared answer can be told from
// an untouched one. GameInterface adds nothing but an implicit public destructor, which lets the
// fixture hold one by value.
class GameInterface : public pmaGameInterface
{
};

// A manager of this test that counts the events it receives.
class CountingManager : public gcoManager
{
public:
    // Records the code alone and reads the event without a null check, so a sender must drop a
    // null event before it gets here.
    void onGameEvent(const gcoGameEvent* event) override { codes.push_back(event->code); }
    // Codes in order of arrival. The tests compare the whole vector, so a repeated or extra
    // delivery fails as surely as a lost one.
    std::vector<int32_t> codes;
};

class GameInterfaceOperationsTest : public ZendelTest::GameDataTest
{
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        // Start-up comes before the table and the actors because it builds the level-object class
        // table. The world then gets its instance list table before any actor is created in it.
        game->startUp();
        world = &enterWorld();
        table = gcoGameObjectDefinition::createInstanceListTable();
        // A fatal failure here makes gtest skip the test body, but TearDown still runs.
        ASSERT_NE(table, nullptr);
        world->setInstanceListTable(table);
        game_interface.setFlags(&flags);
        // Stays set until TearDown has destroyed the world, so that the end of the world's objects
        // still runs under this hook.
        host.scene().setDestroyHook(ZendelTest::destroyHeldGameObjects);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the world goes first because it still refers to the table, then
        // the hook, then the table. The base TearDown comes last because the steps before it still
        // use the host.
        host.scene().destroyWorld(*world);
        host.scene().setDestroyHook(nullptr);
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        GameDataTest::TearDown();
    }
    // An actor of the game state's class around a new engine object.
    gcoGameActor* actor(const char* name)
    {
        Zendel::zdiHandle handle = 0;
        // Creation answers with the handle of the new engine object, not with the actor, so the
        // actor has to be fetched through the scene below.
        game_interface.createActorForEngineObject(&handle, world, "Dummy", "SpawnCharacter", true);
        ZendelHost::EngineObject* object = host.scene().objectByHandle(handle);
        // If creation failed, the handle names no object and the helper returns null instead of
        // going on to rename it.
        if (!object)
            return nullptr;
        // This changes the engine object's name only. The game object keeps its class name, so
        // getObjectName on actor("A") still answers "SpawnCharacter".
        object->rename(name);
        // The returned pointer is borrowed: the engine object keeps the actor, and callers don't
        // destroy it themselves.
        return gcoInstanceAs<gcoGameActor>(object->getGameObject());
    }

    GameInterface game_interface;
    // A member and not a local of SetUp because the interface is given its address.
    uint32_t flags = 0;
    ZendelHost::World* world = nullptr;
    // Owned by the fixture: made in SetUp, lent to the world and destroyed in TearDown after the
    // world.
    gcoInstanceBucket* table = nullptr;
};

TEST_F(GameInterfaceOperationsTest, ObjectNamesKindsAndFlags)
{
    gcoGameActor* a = actor("A");
    ASSERT_NE(a, nullptr);
    // A real game object that is no actor, no component and no level object, which separates
    // "wrong kind" from "null" in the rows below.
    gcoGameObject* manager = gcoGameActorManager::getInstance();

    // One row per kind of object. isActor also decides whether a label and an engine id are
    // expected, and enabled is the answer expected of both flag getters.
    struct Case
    {
        const char* what;
        gcoGameObject* object;
        const char* name;
        bool isActor;
        bool isComponent;
        bool enabled;
    };
    const Case cases[] = {
        {"actor", a, "SpawnCharacter", true, false, true},
        {"manager", manager, "GameActorManager", false, false, false},
        {"null", nullptr, nullptr, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A null name in the row means the getter has to answer null; getObjectNameB is asked only
        // in the rows with a real object.
        if (c.name)
        {
            EXPECT_STREQ(game_interface.getObjectName(c.object), c.name);
            EXPECT_STREQ(game_interface.getObjectNameB(c.object), c.name);
        }
        else
        {
            EXPECT_EQ(game_interface.getObjectName(c.object), nullptr);
        }
        EXPECT_EQ(game_interface.isGameActor(c.object), c.isActor);
        EXPECT_EQ(game_interface.isGameComponent(c.object), c.isComponent);
        EXPECT_EQ(game_interface.getObjectFlagA(c.object), c.enabled);
        EXPECT_EQ(game_interface.getObjectFlagB(c.object), c.enabled);
        // The address 1 stands for no object. It only shows that the call writes null when there
        // is no owner, instead of leaving the variable alone.
        gcoGameObject* owner = reinterpret_cast<gcoGameObject*>(uintptr_t{1});
        game_interface.getObjectOwner(&owner, c.object);
        EXPECT_EQ(owner, nullptr);
        EXPECT_EQ(game_interface.getActorLabel(c.object) != nullptr, c.isActor);
        // Starts non-zero so that the manager and null rows prove the id is cleared: 7 has to
        // become 0.
        Zendel::zdiEngineId id = 7;
        game_interface.getActorEngineId(&id, c.object);
        EXPECT_EQ(id != 0, c.isActor);
        EXPECT_EQ(game_interface.getComponentName(c.object), nullptr);
        EXPECT_EQ(game_interface.getComponentOwnerName(c.object), nullptr);
        // In the actor row id still holds the actor's engine id at this point, so the zero below
        // must come from this call: an actor is not a component.
        game_interface.getComponentPosition(&id, c.object);
        EXPECT_EQ(id, 0u);
    }
    // Comes after the loop because the actor row expects both flags to be true.
    game_interface.setObjectEnabled(a, false);
    EXPECT_FALSE(game_interface.getObjectFlagA(a));
    game_interface.setObjectEnabled(manager, true); // not a level object: nothing
    game_interface.setObjectEnabled(nullptr, true);

    struct ClassCase
    {
        const char* name;
        bool isActor;
        bool isComponent;
    };
    // "spawncharacter" shows that class lookup ignores case. "GameActorManager" is the name of a
    // real object yet neither kind, while "Nobody" and null must answer false to both questions.
    const ClassCase classes[] = {{"SpawnCharacter", true, false}, {"Inventory", false, true},
                                 {"spawncharacter", true, false}, {"GameActorManager", false, false},
                                 {"Nobody", false, false},        {nullptr, false, false}};
    for (const ClassCase& c : classes)
    {
        SCOPED_TRACE(c.name ? c.name : "null");
        EXPECT_EQ(game_interface.isActorClass(c.name), c.isActor);
        EXPECT_EQ(game_interface.isComponentClass(c.name), c.isComponent);
    }
}

TEST_F(GameInterfaceOperationsTest, CreateCloneAndDestroy)
{
    gcoGameObject* made = reinterpret_cast<gcoGameObject*>(uintptr_t{1});
    game_interface.createObjectByName(&made, "Nobody");
    EXPECT_EQ(made, nullptr);
    game_interface.createObjectByName(&made, nullptr);
    EXPECT_EQ(made, nullptr);
    // An object of this class needs no engine object, so the name alone is enough to make it.
    game_interface.createObjectByName(&made, "InventoryItemUserData");
    ASSERT_NE(made, nullptr);
    // made dangles after this call and is not used again. Destroying null also counts as success,
    // unlike resetting or serializing null, which answer false.
    EXPECT_TRUE(game_interface.destroyObject(made));
    EXPECT_TRUE(game_interface.destroyObject(nullptr));

    gcoGameActor* a = actor("A");
    ASSERT_NE(a, nullptr);
    // An engine object with no game object yet. The two refused attempts below name it as their
    // target before the clone finally takes it.
    ZendelHost::EngineObject& spare = host.scene().createObject(*world, "Spare");
    gcoGameActor* byName = reinterpret_cast<gcoGameActor*>(uintptr_t{1});
    game_interface.createActorByName(&byName, "Inventory", spare.getHandle());
    EXPECT_EQ(byName, nullptr) << "a component class";
    // byName is already null here, so this checks that a null source yields no actor; the
    // overwriting of junk was shown by the call before.
    game_interface.cloneActor(&byName, nullptr, spare.getHandle());
    EXPECT_EQ(byName, nullptr);
    game_interface.cloneActor(&byName, a, spare.getHandle());
    ASSERT_NE(byName, nullptr);
    // The clone has the class of its source but sits on the spare object, and that object points
    // back to it.
    EXPECT_STREQ(byName->getClassName(), "SpawnCharacter");
    EXPECT_EQ(spare.getGameObject(), byName);

    // A component made on the actor, found by name, cloned and told apart.
    host.scene().setComponentsOnDemand(true);
    gcoGameComponent* component = nullptr;
    // Here the engine object is not passed: the actor given becomes the owner, as the check on
    // getOwner confirms.
    game_interface.createComponent(&component, a, "Inventory");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->getOwner(), a);
    gcoGameComponent* found = nullptr;
    game_interface.findActorComponent(&found, a, "Inventory");
    EXPECT_EQ(found, component);
    // found still holds the component from the search above, so null afterwards proves that a
    // failed search clears the result.
    game_interface.findActorComponent(&found, nullptr, "Inventory");
    EXPECT_EQ(found, nullptr);
    EXPECT_STREQ(game_interface.getComponentName(component), "Inventory");
    EXPECT_NE(game_interface.getComponentOwnerName(component), nullptr);
    Zendel::zdiEngineId position = 0;
    // Despite its name this yields an engine id, and for a component it is the id of the owning
    // actor.
    game_interface.getComponentPosition(&position, component);
    EXPECT_EQ(position, a->getEngineId());
    EXPECT_TRUE(game_interface.resetComponentState(component));
    EXPECT_FALSE(game_interface.resetComponentState(nullptr));
    gcoGameComponent* copy = nullptr;
    // The target is the actor cloned above, not the source's owner, so the owner check can tell a
    // real move to the new actor from a copied link.
    game_interface.cloneComponent(&copy, component, byName);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getOwner(), byName);
    // copy is non-null going in and has to be cleared. Only the pointer is lost: the clone itself
    // stays with byName.
    game_interface.cloneComponent(&copy, nullptr, byName);
    EXPECT_EQ(copy, nullptr);
    game_interface.createComponent(&copy, nullptr, "Inventory");
    EXPECT_EQ(copy, nullptr);
    // There is no result to check; the call only has to return when given null.
    game_interface.destroyComponent(nullptr);
}

TEST_F(GameInterfaceOperationsTest, SerializeObjectWritesSavedClassesStateAndOthersDesignData)
{
    gcoGameActor* a = actor("A");
    host.scene().setComponentsOnDemand(true);
    gcoGameComponent* inventory = nullptr;
    game_interface.createComponent(&inventory, a, "Inventory");
    ASSERT_NE(inventory, nullptr);
    // The two classes must differ in this setting, since it decides which data is written. If a
    // class changed it, these asserts would fail before the misleading archive checks.
    ASSERT_TRUE(inventory->getClassDefinition()->getSaveState());
    ASSERT_FALSE(a->getClassDefinition()->getSaveState());

    ZendelHost::Archive archive;
    // Writing starts anew for each of the two objects, so each set of lookups follows its own
    // startWriting.
    archive.startWriting();
    EXPECT_TRUE(game_interface.serializeObject(a, &archive));
    EXPECT_NE(archive.findValue("GameActorClassVersion"), nullptr);
    // The actor already carries the inventory component, yet no component version appears: an
    // actor's design data doesn't include its components.
    EXPECT_EQ(archive.findValue("GameComponentClassVersion"), nullptr);
    archive.startWriting();
    EXPECT_TRUE(game_interface.serializeComponent(inventory, &archive));
    // The component's class saves state, so the level-object version is what shows that the state
    // was written.
    EXPECT_NE(archive.findValue("GameLevelObjectClassVersion"), nullptr);
    EXPECT_EQ(archive.findValue("GameComponentClassVersion"), nullptr) << "the state, not the design data";
    EXPECT_FALSE(game_interface.serializeObject(nullptr, &archive));
    EXPECT_FALSE(game_interface.serializeObject(a, nullptr));
}

TEST_F(GameInterfaceOperationsTest, ClassListDebugAndBounds)
{
    // The list is one array of count + 1 nodes that are also linked both ways; the last node,
    // list[count], only marks the end.
    ginGameClassNode* list = game_interface.listGameClasses();
    ASSERT_NE(list, nullptr);
    const uint32_t count = gcoGameObjectDefinition::getLevelObjectClassCount();
    ASSERT_GT(count, 0u);
    EXPECT_EQ(list[0].previous, nullptr);
    EXPECT_EQ(list[0].value, 0u) << "the level-object root has depth 0";
    // The end node has value 0, just like the root, so a walk has to stop at a null next and not
    // at a zero value.
    EXPECT_EQ(list[count].value, 0u);
    EXPECT_EQ(list[count].next, nullptr);
    EXPECT_EQ(list[count].previous, &list[count - 1]);
    EXPECT_EQ(list[count - 1].next, &list[count]);
    game_interface.freeGameClassList(list);
    game_interface.freeGameClassList(nullptr);

    gcoGameActor* a = actor("A");
    // Filled with 5 so that the zeros expected below must have been written by the call.
    float box[3] = {5, 5, 5};
    float transform[3] = {5, 5, 5};
    // Mode 0 without the debug flag: both cleared.
    EXPECT_EQ(game_interface.getObjectBounds(a, box, transform, 0), box);
    EXPECT_EQ(box[0], 0.0f);
    EXPECT_EQ(transform[2], 0.0f);
    // Mode 1 always asks the object: the actor's mode-1 bounds are zero corners.
    box[0] = 5;
    EXPECT_EQ(game_interface.getObjectBounds(a, box, transform, 1), box);
    EXPECT_EQ(box[0], 0.0f);
    // With an object the call returns the box it was given; with a null object it returns null, so
    // the result doubles as a success answer.
    EXPECT_EQ(game_interface.getObjectBounds(nullptr, box, transform, 1), nullptr);
    // Both the actor class's static switch and the flags word are off here, and the same question
    // is asked again below with both on.
    EXPECT_FALSE(game_interface.isObjectDebugDisplayed(a));
    EXPECT_FALSE(game_interface.drawObjectDebugDetails(a, nullptr));
    EXPECT_FALSE(game_interface.drawObjectDebug(nullptr, nullptr));
    EXPECT_FALSE(game_interface.drawObjectDebugVolume(nullptr, nullptr));
    EXPECT_FALSE(game_interface.hasObjectDebugVolume(nullptr));
    // A static shared by all actors, so it outlasts this test unless it is reset at the end. The
    // checks in between are EXPECTs, which don't leave the function and so can't skip that reset.
    gcoGameActor::s_debugDisplay = true;
    flags = 1;
    game_interface.setFlags(&flags);
    EXPECT_TRUE(game_interface.isObjectDebugDisplayed(a));
    box[0] = 5;
    game_interface.getObjectBounds(a, box, transform, 0);
    // A 60-unit cube centred on the origin has its low corner at -60 / 2 = -30. The same call gave
    // 0 while the debug display was off.
    EXPECT_EQ(box[0], -30.0f) << "mode 0 asks the actor: its 60-unit cube";
    gcoGameActor::s_debugDisplay = false;
}

TEST_F(GameInterfaceOperationsTest, ManagerMessagesContainerAndActorManagerProperties)
{
    // Nothing here registers the manager explicitly, yet the broadcast below reaches it: being
    // constructed is enough to be listed.
    CountingManager counting;
    gcoGameEvent event;
    event.kind = 9;
    event.code = 3;
    game_interface.sendManagerMessage(&counting, &event);
    EXPECT_EQ(counting.codes, std::vector<int32_t>{3});
    event.code = 4;
    // A null target means all listed managers, so code 4 arrives after the 3 that was sent
    // directly.
    game_interface.sendManagerMessage(nullptr, &event);
    EXPECT_EQ(counting.codes, (std::vector<int32_t>{3, 4})) << "a broadcast reaches every listed manager";
    // Has to return without delivering anything, because CountingManager reads event->code
    // unchecked.
    game_interface.sendManagerMessage(&counting, nullptr);

    gcoManager* container = nullptr;
    game_interface.getManagerContainer(&container);
    EXPECT_EQ(container, gcoManagerContainer::getInstance());
    EXPECT_NE(container, nullptr);
    // container is non-null from the call above, so the null below shows that an invalid host
    // clears the result. The host is then made valid again because the rows below need the
    // container.
    host.setValid(false);
    game_interface.getManagerContainer(&container);
    EXPECT_EQ(container, nullptr);
    host.setValid(true);
    game_interface.getManagerContainer(&container);

    // The container names every manager; the name after "@" finds it.
    Zendel::zdiPropertyInterface* properties = game_interface.getPropertyInterface();
    struct Row
    {
        const char* property;
        const char* value;
    };
    // The spelling after "MANAGER\\" and the one after "@" can differ, as with GUIManager and
    // GuiManager; the lookup below uses the second.
    const Row rows[] = {{"MANAGER\\GUIManager", "@GuiManager"},
                        {"MANAGER\\GameActorManager", "@GameActorManager"},
                        {"MANAGER\\MixerSnapshotManager", "@MixerSnapshotManager"},
                        {"MANAGER\\GameManager", "@GameManager"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.property);
        char text[64] = "";
        ASSERT_TRUE(properties->getText(text, sizeof(text), container, row.property));
        EXPECT_STREQ(text, row.value);
        gcoManager* found = nullptr;
        // Adding 1 skips the "@", so "@GuiManager" is looked up as "GuiManager".
        game_interface.getManagerByName(&found, row.value + 1);
        EXPECT_NE(found, nullptr);
    }
    EXPECT_FALSE(properties->setFromText(container, "MANAGER\\GUIManager", "x", 1)) << "read-only";

    EXPECT_FALSE(game_interface.getActorManagerBoolA(nullptr));
    game_interface.setActorManagerBoolA(nullptr, true);
    EXPECT_FALSE(game_interface.getActorManagerBoolB("DEBUG\\NoSuchSwitch"));
}

TEST_F(GameInterfaceOperationsTest, ElementTagsAndLibraryFiles)
{
    EXPECT_EQ(game_interface.getElementTag(nullptr), nullptr);
    EXPECT_FALSE(game_interface.loadLibraryFile(nullptr));
    EXPECT_FALSE(game_interface.loadLibraryFile("missing.zli"));
    // Drops what was posted earlier, so that an empty list below speaks for this call alone.
    host.clearPostedEvents();
    game_interface.reloadLibraryFile("never_built.json");
    EXPECT_TRUE(host.postedEvents().empty()) << "a source no library was built from";

    // A game-actor library in the host's service, built from a source.
    ZendelHost::LibraryBuilder builder;
    auto* library = builder.create<gliGameActorLibrary>();
    auto* slots = builder.createSlots<CommonCore::zdLibPtr<gliGameActor>>(1);
    auto* barrel = builder.create<gliGameActor>();
    // The text is made by the builder, like the library and the actor that refer to it, since they
    // are all written out as one image.
    barrel->tag.setName(builder.text("Barrel"));
    slots[0].set(barrel);
    library->gameActors.getArray().set(slots, 1);
    // Done once the array is filled, so that the rebuild sees the new element; the library is
    // written only after that.
    ASSERT_TRUE(library->gameActors.rebuild());
    ZendelHost::LibraryWriter writer;
    writer.setNames({"library_gameactor.zli"});
    std::vector<uint8_t> file;
    ASSERT_TRUE(writer.write(library, gliGameActorLibrary::getStaticMetadata(), file));
    // The file is stored under the compiled .zlb name although loading asks for the .zli name: the
    // host reads the compiled file for it.
    host.libraries().addFile("library_gameactor.zlb", file);
    // Ties the library to its source. Without this entry the reload below would find no library
    // for the .json, as with "never_built.json" above.
    gcoLibraryManager::getInstance()->addSource(CommonCore::zdFileName("library_gameactor.zli"),
                                                CommonCore::zdFileName("library_gameactor.json"));

    EXPECT_TRUE(game_interface.loadLibraryFile("library_gameactor.zli"));
    const gliGameActor* found = gliGameActorLibrary::findGameActor("Barrel");
    ASSERT_NE(found, nullptr);
    // The tag is the name of the element's type, not the name "Barrel" the element was given.
    EXPECT_STREQ(game_interface.getElementTag(const_cast<gliGameActor*>(found)), "gliGameActor");

    host.clearPostedEvents();
    game_interface.reloadLibraryFile("library_gameactor.json");
    // An ASSERT because the loop indexes both events. Code 0 is expected first and code 1 second,
    // so the index equals the code.
    ASSERT_EQ(host.postedEvents().size(), 2u);
    for (int32_t code : {0, 1})
    {
        const gcoGameEvent& posted = host.postedEvents()[size_t(code)];
        EXPECT_EQ(posted.kind, gcoGameEventKind::LIBRARY);
        EXPECT_EQ(posted.code, code);
    }
    EXPECT_NE(gliGameActorLibrary::findGameActor("Barrel"), nullptr) << "loaded again";
    // The source is still known, so only the invalid host can explain that nothing is posted. It
    // is made valid again before TearDown uses it.
    host.setValid(false);
    host.clearPostedEvents();
    game_interface.reloadLibraryFile("library_gameactor.json");
    EXPECT_TRUE(host.postedEvents().empty());
    host.setValid(true);
}
} // namespace
