// Level files of the stand-in host loaded into a world of the game: the game
// actors made for their objects, with their own components, the listed ones
// and those their library definitions give, linked into their class lists by
// the world event; and malformed files refused with nothing left behind.
#include "PlayMain/GameDataFixture.h"

#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameActorInstanciable.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoLibraryManager.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Game/GameLibrary/gliGameComponentClassNameHelper.h"
#include "Play/PlayGame/Camera/pgmCompass.h"
#include "Play/PlayGame/World/pgmGAcCrossObject.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayMain/pmaGameInterface.h"
#include "hostLevel.h"
#include "hostLibraryService.h"
#include "hostLibraryWriter.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

class GameInterface : public pmaGameInterface
{
};

// A component class of a later subsystem, registered here under its name.
class LightStandIn : public gcoGameComponent
{
    // The macro declares the static class definition and the registered-name function, which is
    // why both are defined by hand right after the class.
    GCO_DECLARE_CLASS()

public:
    using gcoGameComponent::gcoGameComponent;
    // SetUp hands this function to the class definition as its factory. The id arrives as a plain
    // integer and is cast back to an engine id for the inherited constructor.
    static gcoGameObject* createWithArg(uintptr_t id)
    {
        return CommonCore::create<LightStandIn>("PlayMainTest\\LightStandIn.h", __LINE__,
                                                static_cast<Zendel::zdiEngineId>(id));
    }
};
// Empty until SetUp fills it in with the parent definition, size, name and factory. TearDown
// unregisters it, so each test starts by registering it again.
gcoGameObjectDefinition LightStandIn::s_classDefinition;
// This must stay the same string that LightNames returns, because the name is the only link
// between a "light" definition and this class. The tests also expect it in the component lists.
const char* LightStandIn::getRegisteredName() { return "GameLight"; }

// Component definitions whose id begins with "light" are served by "GameLight".
class LightNames : public gliGameComponentClassNameHelper
{
public:
    // A null result means that no class serves the definition, so the actor simply gets no
    // component for it.
    const char* getComponentClassName(const gliGameComponent* definition) const override
    {
        // The null test has to come before the std::string is built, since constructing one from a
        // null pointer is undefined. Calling rfind with position 0 can match only at the very
        // start: "lightMain" gives 0 and so "GameLight", while "unknownPart" gives npos and so
        // null.
        const char* id = definition->getId();
        return (id && std::string(id).rfind("light", 0) == 0) ? "GameLight" : nullptr;
    }
};

// Four objects of which three become actors, as Rock has no "gameClass". Both lamps name the
// definition "Lamp", but Lamp02 also lists a component of its own, so the two show definition
// components alone and mixed with listed ones.
const char* const kLevel = R"({
  "level": "sample.zle",
  "objects": [
    {"name": "Rock", "class": "Mesh", "position": [1, 2, 3]},
    {"name": "GameState", "class": "Dummy", "gameClass": "GameState"},
    {"name": "Lamp01", "class": "Prop", "gameClass": "GameActorInstanciable",
     "parameters": {"GameActorDefinition": "Lamp", "Brightness": 0.5}},
    {"name": "Lamp02", "class": "Prop", "gameClass": "GameActorInstanciable", "rotation": [0, 90, 0],
     "parameters": {"GameActorDefinition": "Lamp"}, "components": ["Inventory"]}
  ]
})";

class LevelLoaderTest : public ZendelTest::GameDataTest
{
protected:
    void SetUp() override
    {
        // Registered before the base set-up and unregistered after the base tear-down, so the
        // class is known for the whole time the game exists.
        LightStandIn::s_classDefinition.initWithArgFactory(&gcoGameComponent::s_classDefinition, sizeof(LightStandIn),
                                                           &LightStandIn::getRegisteredName,
                                                           &LightStandIn::createWithArg);
        GameDataTest::SetUp();
        game->startUp();
        world = &host.scene().createWorld("level");
        host.scene().setCurrentWorld(world);
        // As an engine does: destroying an engine object ends the game
        // objects bound to it, through the game interface.
        host.scene().setDestroyHook(
            [this](ZendelHost::EngineObject& object)
            {
                // An engine object can be tied to a game object in two ways, through its component
                // record or directly, and either may be null. Both pointers are read before the
                // loop, so destroying the first cannot disturb the lookup of the second.
                gcoGameObject* bound[] = {object.componentRecord() ? object.componentRecord()->getGameObject()
                                                                   : nullptr,
                                          object.getGameObject()};
                for (gcoGameObject* each : bound)
                    if (each)
                    {
                        // Each object is released from the engine side before it is destroyed.
                        game_interface.releaseObject(each, true);
                        game_interface.destroyObject(each);
                    }
            });
        // The fixture creates this table and only lends it to the world, so TearDown has to
        // destroy it itself, after the world has been unloaded.
        table = gcoGameObjectDefinition::createInstanceListTable();
        world->setInstanceListTable(table);
        names = CommonCore::create<LightNames>("PlayMainTest\\LightNames.h", __LINE__);
        // The helper is a global instance, so the one in place before is remembered and put back
        // in TearDown. Ours must be installed before a level is loaded, or the lamps' "lightMain"
        // would find no class.
        previousNames = gliGameComponentClassNameHelper::getInstanceUnguarded();
        gliGameComponentClassNameHelper::setInstance(names);
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        // A fatal failure here makes the test framework skip the test body but still run TearDown.
        // This step comes last, so everything TearDown takes apart has been set by then.
        ASSERT_TRUE(loadLampLibrary());
    }
    void TearDown() override
    {
        // Unloading comes first because ending the level's objects still needs the destroy hook,
        // the name helper, the library and the instance table. On a world left empty by a refused
        // level there is nothing to end.
        ZendelHost::LevelLoader::unload(host, game_interface, *world);
        // The hook captures this fixture, so it must not stay in the host once the test is over.
        host.scene().setDestroyHook(nullptr);
        // The earlier helper is put back before ours is destroyed, so the global instance does not
        // point at a destroyed object in between.
        gliGameComponentClassNameHelper::setInstance(previousNames);
        names->destroy(gcoGameObject::kDestroyFree);
        // The manager was built on the host's library service, so it is emptied and dropped before
        // the base tear-down ends the host's part.
        libraries->unloadAll();
        libraries.reset();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        GameDataTest::TearDown();
        gcoGameObjectDefinition::unregisterDefinition(&LightStandIn::s_classDefinition);
    }

    // The game-actor library with one definition "Lamp" of `lights` light
    // components and one component no class serves.
    static std::vector<uint8_t> lampLibrary(uint32_t lights)
    {
        ZendelHost::LibraryBuilder builder;
        auto* library = builder.create<gliGameActorLibrary>();
        auto* slots = builder.createSlots<CommonCore::zdLibPtr<gliGameActor>>(1);
        auto* lamp = builder.create<gliGameActor>();
        lamp->tag.setName(builder.text("Lamp"));
        // One slot more than there are lights, which is why the loop below runs to i <= lights.
        // With lights = 3 the ids are "light0", "light1", "light2" and, at index 3, "unknownPart",
        // so an actor made from it ends up with three components.
        auto* components = builder.createSlots<CommonCore::zdLibPtr<gliGameComponent>>(lights + 1);
        for (uint32_t i = 0; i <= lights; ++i)
        {
            auto* component = builder.create<gliGameComponent>();
            component->id.setName(builder.text(i < lights ? "light" + std::to_string(i) : "unknownPart"));
            components[i].set(component);
        }
        lamp->gameComponents.set(components, lights + 1);
        slots[0].set(lamp);
        library->gameActors.getArray().set(slots, 1);
        std::vector<uint8_t> file;
        ZendelHost::LibraryWriter writer;
        writer.setNames({"library_gameactor.zli"});
        // The rebuild has to follow the filling of the array and precede the writing. If either
        // step fails the bytes are cleared, so the caller gets an empty vector and not a
        // half-written image.
        if (!library->gameActors.rebuild() || !writer.write(library, gliGameActorLibrary::getStaticMetadata(), file))
            file.clear();
        return file;
    }

    // Puts the set-up's "Lamp" straight into the library manager as a memory image, without a file
    // in the host. Returns false if the rebuild, the write or the load fails.
    bool loadLampLibrary()
    {
        ZendelHost::LibraryBuilder builder;
        auto* library = builder.create<gliGameActorLibrary>();
        auto* slots = builder.createSlots<CommonCore::zdLibPtr<gliGameActor>>(1);
        auto* lamp = builder.create<gliGameActor>();
        lamp->tag.setName(builder.text("Lamp"));
        auto* components = builder.createSlots<CommonCore::zdLibPtr<gliGameComponent>>(2);
        // Only the first id is served by a class, so each lamp gets exactly one light from this
        // definition.
        const char* ids[] = {"lightMain", "unknownPart"};
        for (uint32_t i = 0; i < 2; ++i)
        {
            auto* component = builder.create<gliGameComponent>();
            component->id.setName(builder.text(ids[i]));
            components[i].set(component);
        }
        lamp->gameComponents.set(components, 2);
        slots[0].set(lamp);
        library->gameActors.getArray().set(slots, 1);
        if (!library->gameActors.rebuild())
            return false;
        ZendelHost::LibraryWriter writer;
        writer.setNames({"library_gameactor.zli"});
        std::vector<uint8_t> file;
        // The image is loaded only after a successful write, as the second operand is not
        // evaluated otherwise.
        return writer.write(library, gliGameActorLibrary::getStaticMetadata(), file) &&
               libraries->loadLibraryImage(file.data(), uint32_t(file.size()));
    }

    GameInterface game_interface;
    // Refers to the world that the scene created and handed out by reference; the fixture does not
    // delete it.
    ZendelHost::World* world = nullptr;
    gcoInstanceBucket* table = nullptr;
    LightNames* names = nullptr;
    gcoGameObject* previousNames = nullptr;
    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
    // Keeps the actors and the error text of its latest load, so a test reads them before it loads
    // again.
    ZendelHost::LevelLoader loader;
};

TEST_F(LevelLoaderTest, ALevelGetsItsActorsWithTheComponentsOfTheirDefinitions)
{
    ASSERT_TRUE(loader.loadText(host, game_interface, *world, kLevel, "sample.json")) << loader.error();
    EXPECT_STREQ(world->getFileName(), "sample.zle");
    // The list holds game actors only and follows the order of the file, so index 0 is GameState
    // and not Rock.
    ASSERT_EQ(loader.actors().size(), 3u);
    EXPECT_EQ(loader.actors()[0].name, "GameState");
    EXPECT_EQ(loader.actors()[0].className, "GameState");
    // The file lists no components for this object and names no definition, so these six come from
    // the actor class itself.
    EXPECT_EQ(loader.actors()[0].components,
              (std::vector<std::string>{"QuestController", "ObjectsStateController", "Inventory", "DiaryController",
                                        "CodexController", "ReputationController"}));
    EXPECT_EQ(loader.actors()[1].components, std::vector<std::string>{"GameLight"});
    // The components listed in the level file come first, followed by those of the definition. The
    // "unknownPart" entry leaves no trace in either lamp.
    EXPECT_EQ(loader.actors()[2].components, (std::vector<std::string>{"Inventory", "GameLight"}));

    // The world event linked everything into the class lists.
    std::vector<std::string> lamps;
    for (gcoGameActorClassIterator it(static_cast<Zendel::zdiWorld*>(world),
                                      &gcoGameActorInstanciable::s_classDefinition);
         it.get(); it.next())
        lamps.emplace_back(static_cast<gcoGameActor*>(it.get())->getName());
    EXPECT_EQ(lamps.size(), 2u);
    int lights = 0;
    for (gcoGameActorClassIterator it(static_cast<Zendel::zdiWorld*>(world), &LightStandIn::s_classDefinition);
         it.get(); it.next())
        ++lights;
    // One light for each of the two lamps.
    EXPECT_EQ(lights, 2);
    EXPECT_NE(pgmGAcGameState::findInWorld(world), nullptr);

    // An object without a game class still exists in the scene, with its position and engine
    // class, but no game object is bound to it.
    ZendelHost::EngineObject* rock = host.scene().find(*world, "Rock");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->getGameObject(), nullptr);
    EXPECT_FLOAT_EQ(rock->getPosition()[2], 3.0f);
    EXPECT_EQ(rock->engineClass(), "Mesh");
    float brightness = 0;
    EXPECT_TRUE(host.parameters().getFloat(host.scene().find(*world, "Lamp01")->getId(), "Brightness", &brightness));
    EXPECT_FLOAT_EQ(brightness, 0.5f);
}

// An object's design values are its design data, read before it makes its
// components: a cross object takes its tag and its autosave switch.
TEST_F(LevelLoaderTest, AnObjectsDesignValuesAreItsDesignData)
{
    const char* const level = R"({"objects": [
      {"name": "Window", "class": "Prop", "gameClass": "CrossObject",
       "design": {"CrossObjectClassVersion": 2, "AutosaveOnCross": false, "InteractiveObjectClassVersion": 1,
                  "tag": "NoSuchWindow"}},
      {"name": "Door", "class": "Prop", "gameClass": "CrossObject"},
      {"name": "North", "class": "Dummy", "gameClass": "Compass",
       "design": {"HasCameraData": true, "CameraPosition": [1.5, -2.0, 3.0], "DistCamEye": 800.0,
                  "CameraOrthoViewport": [-8.0, 4.5, 8.0, -4.5]}}
    ]})";
    ASSERT_TRUE(loader.loadText(host, game_interface, *world, level, "design.json")) << loader.error();
    auto* window = gcoInstanceAs<pgmGAcCrossObject>(host.scene().find(*world, "Window")->getGameObject());
    // Door has no "design" block and shows the defaults, an empty tag and autosave on, so Window's
    // values must have come from its block.
    auto* plain = gcoInstanceAs<pgmGAcCrossObject>(host.scene().find(*world, "Door")->getGameObject());
    ASSERT_TRUE(window && plain);
    EXPECT_STREQ(window->getTag().c_str(), "NoSuchWindow");
    EXPECT_FALSE(window->getAutosaveOnCross());
    EXPECT_TRUE(plain->getTag().isEmpty());
    EXPECT_TRUE(plain->getAutosaveOnCross());
    // A list of numbers is a vector: its elements in order under one key.
    auto* compass = gcoInstanceAs<pgmCompass>(host.scene().find(*world, "North")->getGameObject());
    ASSERT_NE(compass, nullptr);
    EXPECT_TRUE(compass->hasCameraData());
    EXPECT_EQ(compass->getCameraPosition(), CommonCore::zdVec3(1.5f, -2.0f, 3.0f));
    EXPECT_EQ(compass->getDistCamEye(), 800.0f);
    // Indexes 1 and 3 differ only in sign, so a list read in the wrong order would show here.
    EXPECT_EQ(compass->getCameraOrthoViewport()[1], 4.5f);
    EXPECT_EQ(compass->getCameraOrthoViewport()[3], -4.5f);
}

// A JSON object's keys carry no order: a level rewritten with sorted keys, or
// with the base class's section before the derived one's, is the same level.
TEST_F(LevelLoaderTest, ADesignBlockReadsTheSameWhateverTheOrderOfItsKeys)
{
    const char* const level = R"({"objects": [
      {"name": "Sorted", "class": "Prop", "gameClass": "CrossObject",
       "design": {"AutosaveOnCross": false, "CrossObjectClassVersion": 2, "InteractiveObjectClassVersion": 1,
                  "tag": "NoSuchWindow"}},
      {"name": "Reversed", "class": "Prop", "gameClass": "CrossObject",
       "design": {"tag": "NoSuchWindow", "InteractiveObjectClassVersion": 1, "AutosaveOnCross": false,
                  "CrossObjectClassVersion": 2}},
      {"name": "North", "class": "Dummy", "gameClass": "Compass",
       "design": {"CameraOrthoViewport": [-8.0, 4.5, 8.0, -4.5], "CameraPosition": [1.5, -2.0, 3.0],
                  "DistCamEye": 800.0, "HasCameraData": true}}
    ]})";
    ASSERT_TRUE(loader.loadText(host, game_interface, *world, level, "sorted.json")) << loader.error();
    // One block puts AutosaveOnCross ahead of its version key, the other puts the tag ahead of
    // both version keys. Each must give the same values as the block in the test above.
    for (const char* name : {"Sorted", "Reversed"})
    {
        SCOPED_TRACE(name);
        auto* window = gcoInstanceAs<pgmGAcCrossObject>(host.scene().find(*world, name)->getGameObject());
        ASSERT_NE(window, nullptr);
        EXPECT_STREQ(window->getTag().c_str(), "NoSuchWindow");
        EXPECT_FALSE(window->getAutosaveOnCross());
    }
    auto* compass = gcoInstanceAs<pgmCompass>(host.scene().find(*world, "North")->getGameObject());
    ASSERT_NE(compass, nullptr);
    EXPECT_TRUE(compass->hasCameraData());
    EXPECT_EQ(compass->getCameraPosition(), CommonCore::zdVec3(1.5f, -2.0f, 3.0f));
    EXPECT_EQ(compass->getDistCamEye(), 800.0f);
    EXPECT_EQ(compass->getCameraOrthoViewport()[0], -8.0f);
    EXPECT_EQ(compass->getCameraOrthoViewport()[3], -4.5f);
}

// The level's static geometry reaches the world's physics: boxes and meshes
// placed at their positions, carrying the engine object they name.
TEST_F(LevelLoaderTest, ALevelsCollisionGeometryAnswersTheWorldsQueries)
{
    // The box is centred at z = -0.5 with a half height of 0.5, so its top lies at z = 0. The
    // triangle's corners are relative to its position and land at (9, -1, 2), (11, -1, 2) and (10,
    // 1, 2), which puts the point x = 10, y = 0 inside it.
    const char* const level = R"({
      "objects": [{"name": "Ramp", "class": "Mesh"}],
      "collision": [
        {"position": [0, 0, -0.5], "halfExtents": [50, 50, 0.5], "group": 1, "material": "grass"},
        {"position": [10, 0, 2], "group": 2, "object": "Ramp", "material": "wood",
         "vertices": [[-1, -1, 0], [1, -1, 0], [0, 1, 0]], "triangles": [[0, 1, 2]]}
      ]
    })";
    ASSERT_TRUE(loader.loadText(host, game_interface, *world, level, "walls.json")) << loader.error();
    EXPECT_EQ(host.physics().staticCount(world), 2u);
    const float down[3] = {0, 0, -1};
    const float aboveRamp[3] = {10, 0, 10};
    Zendel::zdiPhysicsHit hit;
    ASSERT_TRUE(host.physics().rayCast(world, &hit, aboveRamp, down, 100, 0, 0x3));
    EXPECT_EQ(hit.object, host.scene().find(*world, "Ramp")->getId());
    EXPECT_NEAR(hit.position[2], 2, 1e-4f);
    EXPECT_EQ(hit.material, ZendelHost::PhysicsService::materialId("wood"));
    // The same ray with the ramp's id passed as the object to leave out, so it goes on to the top
    // of the box at z = 0. The mask 0x3 lets both shapes be hit.
    ASSERT_TRUE(host.physics().rayCast(world, &hit, aboveRamp, down, 100, hit.object, 0x3));
    EXPECT_EQ(hit.position[2], 0.0f);
    EXPECT_EQ(hit.material, 1) << "grass";

    // Unloading a world takes its geometry with it; other worlds keep theirs.
    ZendelHost::World& other = host.scene().createWorld("other");
    // The same text loads again although "Ramp" exists in the first world, because names have to
    // be unique only within one world.
    ASSERT_TRUE(loader.loadText(host, game_interface, other, level, "walls.json")) << loader.error();
    EXPECT_EQ(host.physics().staticCount(&other), 2u);
    // Only the address is kept, to ask for the count after the unload; the test does not read
    // through it.
    const Zendel::zdiWorld* gone = &other;
    ZendelHost::LevelLoader::unload(host, game_interface, other);
    EXPECT_EQ(host.physics().staticCount(gone), 0u);
    EXPECT_EQ(host.physics().staticCount(world), 2u);
}

// The host's routes run across the level's static geometry: a route between
// the two sides of a box goes round it.
TEST_F(LevelLoaderTest, ARouteAcrossALevelGoesRoundItsBox)
{
    // The first box is a floor with its top at z = 0. The second spans x from -100 to 100, y from
    // -600 to 600 and z from 0 to 300, so the straight line between the two ends, at y = 0 and
    // height 200, would pass through it.
    const char* const level = R"({
      "objects": [],
      "collision": [
        {"position": [0, 0, -50], "halfExtents": [3000, 3000, 50], "group": 1},
        {"position": [0, 0, 150], "halfExtents": [100, 600, 150], "group": 1}
      ]
    })";
    ASSERT_TRUE(loader.loadText(host, game_interface, *world, level, "box.json")) << loader.error();
    Zendel::zdiPathQuery query;
    const float from[3] = {-800, 0, 200};
    const float to[3] = {800, 0, 200};
    std::copy(from, from + 3, query.start);
    std::copy(to, to + 3, query.end);
    const Zendel::zdiPathHandle handle = host.paths().startQuery(query);
    // The query is only started above; ending the frame gives the path service its turn to answer
    // it.
    host.endFrame();
    ASSERT_EQ(host.paths().getQueryStatus(handle), Zendel::zdiPathService::kQueryDone);
    // The start and the end are added around the returned nodes, so the first and last legs are
    // checked as well.
    std::vector<std::array<float, 3>> points{{from[0], from[1], 0}};
    for (int32_t i = 0; i < host.paths().getNodeCount(handle); ++i)
    {
        std::array<float, 3> p;
        ASSERT_TRUE(host.paths().getNodePosition(host.paths().getNode(handle, i), p.data()));
        points.push_back(p);
    }
    points.push_back({to[0], to[1], 0});
    // Two points would be the straight line through the box, so there must be at least one node
    // between them.
    ASSERT_GE(points.size(), 3u);
    // Each leg is sampled at 51 points, t running from 0 to 1. The comparisons are strict, so a
    // route that touches a face or a corner of the box, such as x = 100, still counts as going
    // round it.
    for (size_t i = 1; i < points.size(); ++i)
        for (int s = 0; s <= 50; ++s)
        {
            const float t = float(s) / 50.0f;
            const float x = points[i - 1][0] + (points[i][0] - points[i - 1][0]) * t;
            const float y = points[i - 1][1] + (points[i][1] - points[i - 1][1]) * t;
            EXPECT_FALSE(x > -100 && x < 100 && y > -600 && y < 600) << x << ", " << y;
        }
    // The nodes belong to the query, so it is released only after they have been read.
    host.paths().releaseQuery(handle);
}

TEST_F(LevelLoaderTest, MalformedLevelsAreRefusedWithNothingLeft)
{
    struct Case
    {
        const char* text;
        // A fragment that must occur in the error message, enough to tell which rule refused the
        // level.
        const char* errorPart;
    };
    // Most entries break a single rule. Where B is a valid GameState and A names an unknown
    // component, a good object precedes the bad one, so B must not survive either. In the "index"
    // entry there is one vertex, so 0 is the only valid index and the 1 is refused.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"objects\": 3}", "\"objects\" must be a list"},
        {"{\"objects\": [{\"class\": \"Mesh\"}]}", "\"name\""},
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"Mesh\"}, {\"name\": \"A\", \"class\": \"Mesh\"}]}", "taken"},
        {"{\"objects\": [{\"name\": \"A\"}]}", "\"class\""},
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"position\": [1, 2]}]}", "[x, y, z]"},
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"parameters\": {\"p\": {}}}]}", "parameter \"p\""},
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"components\": [\"Inventory\"]}]}", "game class"},
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"gameClass\": \"Nobody\"}]}", "no actor class"},
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"gameClass\": \"Chest\", \"design\": 3}]}", "\"design\""},
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"design\": {}}]}", "\"design\""},
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"gameClass\": \"Chest\", \"design\": {\"tag\": []}}]}",
         "design value \"tag\""},
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"gameClass\": \"Compass\", \"design\": {\"DistCamEye\": "
         "[1, \"x\"]}}]}",
         "design value \"DistCamEye\""},
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"gameClass\": \"Inventory\"}]}", "no actor class"},
        {"{\"objects\": [{\"name\": \"B\", \"class\": \"M\", \"gameClass\": \"GameState\"}, {\"name\": \"A\", "
         "\"class\": \"M\", \"gameClass\": \"GameState\", \"components\": [\"Nobody\"]}]}",
         "no component class"},
        {"{\"objects\": [", "not a JSON object"},
        {"{\"objects\": [], \"collision\": {}}", "\"collision\" must be a list"},
        {"{\"objects\": [], \"collision\": [{\"halfExtents\": [1, 1, 1]}]}", "\"group\""},
        {"{\"objects\": [], \"collision\": [{\"halfExtents\": [1, 0, 1], \"group\": 1}]}", "above 0"},
        {"{\"objects\": [], \"collision\": [{\"group\": 1}]}", "either"},
        {"{\"objects\": [], \"collision\": [{\"group\": 1, \"material\": \"lava\", \"halfExtents\": [1, 1, 1]}]}",
         "\"material\""},
        {"{\"objects\": [], \"collision\": [{\"group\": 1, \"object\": \"Nobody\", \"halfExtents\": [1, 1, 1]}]}",
         "\"object\""},
        {"{\"objects\": [], \"collision\": [{\"group\": 1, \"vertices\": [[0, 0, 0]], \"triangles\": [[0, 0, 1]]}]}",
         "index"},
        {"{\"objects\": [], \"sounds\": {}}", "\"sounds\" must be a list"},
        {"{\"objects\": [], \"sounds\": [{\"bank\": \"b.pgz\", \"length\": 1}]}", "\"event\""},
        {"{\"objects\": [], \"sounds\": [{\"bank\": \"b.pgz\", \"event\": \"e\", \"length\": -1}]}", "\"length\""},
        {"{\"objects\": [], \"sounds\": [{\"bank\": \"b.pgz\", \"event\": \"e\", \"length\": 1, "
         "\"looping\": 1}]}",
         "\"looping\""},
        {"{\"objects\": [], \"nightDayCutscenes\": \"day.pgz\"}", "\"nightDayCutscenes\" must be a list"},
        {"{\"objects\": [], \"nightDayCutscenes\": [\"day.pgz\", \"\"]}", "night-and-day cutscene"},
        {"{\"objects\": [], \"nightDayCutscenes\": [3]}", "night-and-day cutscene"},
        // Nor are the sounds of a level that fails later.
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"gameClass\": \"Nobody\"}], "
         "\"sounds\": [{\"bank\": \"b.pgz\", \"event\": \"e\", \"length\": 1}]}",
         "no actor class"},
        // Geometry of a level that fails later is not left in the world.
        {"{\"objects\": [{\"name\": \"A\", \"class\": \"M\", \"gameClass\": \"Nobody\"}], "
         "\"collision\": [{\"group\": 1, \"halfExtents\": [1, 1, 1]}]}",
         "no actor class"},
    };
    // The cases share one world and one loader, so a leftover would also upset later ones: an "A"
    // that stayed behind would turn the next "A" into a taken name. The checks are non-fatal so
    // that the remaining cases still run.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(loader.loadText(host, game_interface, *world, c.text, "bad.json"));
        EXPECT_NE(loader.error().find("bad.json"), std::string::npos) << loader.error();
        EXPECT_NE(loader.error().find(c.errorPart), std::string::npos) << loader.error();
        EXPECT_TRUE(world->objects().empty());
        EXPECT_TRUE(loader.actors().empty());
        EXPECT_EQ(host.physics().staticCount(world), 0u);
        EXPECT_EQ(world->getNightDayCutsceneCount(), 0);
    }
    EXPECT_FALSE(loader.loadFile(host, game_interface, *world, "/nonexistent/level.json"));
    // One check after the loop is enough, because the sound entries that name both a bank and an
    // event use this same pair.
    EXPECT_FALSE(host.sound().hasEvent("b.pgz", "e")) << "a refused level gives the host no sound";
}

// The game-actor library reloaded through the game interface: the host hands
// the two library events back to the game, and the level's instanciable
// actors rebuild from the new definitions.
TEST_F(LevelLoaderTest, ReloadingTheGameActorLibraryRebuildsTheLevelsActors)
{
    // This definition has a single light, like the one loaded in SetUp, so the lamp starts with
    // one component and the later count of three can only come from the reload.
    host.libraries().addFile("library_gameactor.zlb", lampLibrary(1));
    ASSERT_TRUE(game_interface.loadLibraryFile("library_gameactor.zli"));
    // Ties the .json source to the .zli library, as the reload below is asked for by the .json
    // name.
    gcoLibraryManager::getInstance()->addSource(CommonCore::zdFileName("library_gameactor.zli"),
                                                CommonCore::zdFileName("library_gameactor.json"));
    ASSERT_TRUE(loader.loadText(host, game_interface, *world, kLevel, "sample.json")) << loader.error();
    auto* lamp = gcoInstanceAs<gcoGameActorInstanciable>(host.scene().find(*world, "Lamp01")->getGameObject());
    ASSERT_NE(lamp, nullptr);
    ASSERT_EQ(lamp->getComponentCount(), 1);

    // The relay is in place only for the reload and is cleared right after it, since the lambda
    // refers to this test's scope.
    host.setEventRelay([&](const gcoGameEvent& event) { game_interface.sendManagerMessage(nullptr, &event); });
    host.scene().setComponentsOnDemand(true);
    // The new image takes the place of the old one under the same name, and has to be there before
    // the reload is asked for.
    host.libraries().addFile("library_gameactor.zlb", lampLibrary(3));
    game_interface.reloadLibraryFile("library_gameactor.json");
    host.setEventRelay(nullptr);
    host.scene().setComponentsOnDemand(false);
    // The pointer from before the reload is still used: the actor itself stays and only its
    // components are replaced, from one to three.
    EXPECT_EQ(lamp->getComponentCount(), 3);
    EXPECT_TRUE(lamp->isEnabled());
    // The actor must refer to the definition in the reloaded library, not to the one it was first
    // made from.
    EXPECT_EQ(lamp->getLibraryItem().getElement(), gliGameActorLibrary::findGameActor("Lamp"));
}
} // namespace
