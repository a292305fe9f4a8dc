// The actor manager base: actors created for engine objects and by name, a
// loaded world's objects linked into their class lists, and instanciable
// actors built from game-actor definitions, spawned, copied and rebuilt when
// their library reloads.
#include "GameCore/ActorWorldFixture.h"

#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameActorInstanciable.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Game/GameLibrary/gliGameComponentClassNameHelper.h"
#include "hostLibraryService.h"
#include "hostLibraryWriter.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// Shared by the actor and component classes below, which append to it in call order. Tests compare
// the whole vector, so a test that measures only a later step clears it just before that step.
std::vector<std::string> g_log;

// An actor that notes when its components are asked for.
class ManagedActor : public gcoGameActor
{
    // The static class record and registered name used by this class are defined after it, and the
    // registration call ties them to the factory.
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    // The factory argument is a plain integer so that one function type serves the registry. Here
    // it carries an engine handle, while in PartComponent it carries an engine id.
    static gcoGameObject* createWithArg(uintptr_t handle)
    {
        return createAroundHandle<ManagedActor>(handle, "GameCoreTest\\ManagedActor.h", __LINE__);
    }
    // Only notes the call and builds no components, so one log entry means the creator asked for
    // them exactly once.
    void initComponents() override { g_log.push_back("initComponents"); }
};
gcoGameObjectDefinition ManagedActor::s_classDefinition;
const char* ManagedActor::getRegisteredName() { return "ManagedTestActor"; }
// The variable exists only so that its initializer runs during static initialization, which puts
// the class in the registry before a test looks it up by name. Nothing reads it, hence
// maybe_unused.
[[maybe_unused]] const bool s_actorRegistered =
    ManagedActor::s_classDefinition.initWithArgFactory(&gcoGameActor::s_classDefinition, sizeof(ManagedActor),
                                                       &ManagedActor::getRegisteredName, &ManagedActor::createWithArg);

// Components built from definitions: each notes what it is told.
template <int N> class PartComponent : public gcoGameComponent
{
    // Each N gets its own class record and name, so one body yields two separate component
    // classes.
    GCO_DECLARE_CLASS()

public:
    using gcoGameComponent::gcoGameComponent;
    static gcoGameObject* createWithArg(uintptr_t id)
    {
        return CommonCore::create<PartComponent>("GameCoreTest\\PartComponent.h", __LINE__,
                                                 static_cast<Zendel::zdiEngineId>(id));
    }
    // Logs class, step and definition id, for example "TestPartA rebuild a1". One string thus
    // shows which class was picked, for which definition and in what order.
    void rebuild() override { g_log.push_back(std::string(getRegisteredName()) + " rebuild " + definitionId()); }
    void applyLibraryElement() override
    {
        g_log.push_back(std::string(getRegisteredName()) + " apply " + definitionId());
    }
    // Gives "-" when no library element is set, so a component notified without its definition
    // shows up in the log instead of dereferencing null.
    std::string definitionId() const { return getLibraryElement() ? getLibraryElement()->getId() : "-"; }
};
// The empty braces matter: an explicit specialization of a static data member without an
// initializer is only a declaration, and the record would then be undefined at link time.
template <> gcoGameObjectDefinition PartComponent<0>::s_classDefinition{};
template <> gcoGameObjectDefinition PartComponent<1>::s_classDefinition{};
template <> const char* PartComponent<0>::getRegisteredName() { return "TestPartA"; }
template <> const char* PartComponent<1>::getRegisteredName() { return "TestPartB"; }
// The && evaluates left to right and stops at the first false, so TestPartB is registered only if
// TestPartA was.
[[maybe_unused]] const bool s_partsRegistered =
    PartComponent<0>::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(PartComponent<0>), &PartComponent<0>::getRegisteredName,
        &PartComponent<0>::createWithArg) &&
    PartComponent<1>::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(PartComponent<1>), &PartComponent<1>::getRegisteredName,
        &PartComponent<1>::createWithArg);

// The class-name service of this test: a definition id "a..." is served by
// TestPartA, "b..." by TestPartB, anything else by no class.
class TestClassNames : public gliGameComponentClassNameHelper
{
public:
    // Only the first character decides: "a3" gives TestPartA, "b7" gives TestPartB and "none"
    // gives the empty name. A null id falls through to the empty name as well.
    const char* getComponentClassName(const gliGameComponent* definition) const override
    {
        const char* id = definition->getId();
        if (id && id[0] == 'a')
            return "TestPartA";
        if (id && id[0] == 'b')
            return "TestPartB";
        // The empty name means that no class serves the definition. The actor then skips it and
        // carries on with the next one, as the test with "none" checks.
        return "";
    }
};

// Adds nothing to the base, so the tests exercise the manager's own behaviour.
class TestActorManager : public gcoGameActorManager
{
public:
    ~TestActorManager() override = default;
};

// Holds what an instanciable actor needs: a library service to load definitions into and a
// class-name service that maps each definition to a component class. Tests send the manager its
// events by hand.
class ActorManagerTest : public ZendelTest::ActorWorldTest
{
protected:
    void SetUp() override
    {
        ActorWorldTest::SetUp();
        g_log.clear();
        // Built on the host's library state, so it must come after the base SetUp and be released
        // before the base TearDown.
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        names = CommonCore::create<TestClassNames>("GameCoreTest\\TestClassNames.h", __LINE__);
        gliGameComponentClassNameHelper::setInstance(names);
        scene().setComponentsOnDemand(true);
    }
    void TearDown() override
    {
        // The worlds go first, while the libraries are still loaded and the class-name service is
        // still installed, because actors in them may hold pointers to library elements.
        scene().destroyWorld(*world);
        scene().destroyWorld(*otherWorld);
        // The global pointer is cleared before the object behind it is destroyed, so it never
        // refers to freed memory.
        gliGameComponentClassNameHelper::setInstance(nullptr);
        names->destroy(gcoGameObject::kDestroyFree);
        libraries->unloadAll();
        libraries.reset();
        g_log.clear();
        ActorWorldTest::TearDown();
    }

    // Loads a game-actor library of definitions (tag, component ids; an
    // empty id stands for a null entry).
    bool loadDefinitions(const std::vector<std::pair<std::string, std::vector<std::string>>>& definitions)
    {
        // The builder's objects are only the source for the written image and end with this
        // function. Tests must therefore fetch definitions through findGameActor, not keep
        // pointers from here.
        ZendelHost::LibraryBuilder builder;
        auto* library = builder.create<gliGameActorLibrary>();
        auto* slots = builder.createSlots<CommonCore::zdLibPtr<gliGameActor>>(uint32_t(definitions.size()));
        for (size_t i = 0; i < definitions.size(); ++i)
        {
            auto* actor = builder.create<gliGameActor>();
            actor->tag.setName(builder.text(definitions[i].first));
            const auto& ids = definitions[i].second;
            auto* components = builder.createSlots<CommonCore::zdLibPtr<gliGameComponent>>(uint32_t(ids.size()));
            for (size_t k = 0; k < ids.size(); ++k)
            {
                // The slot is skipped but still counted: ids {"a1", "", "b1"} give an array of
                // three with nothing set in the middle.
                if (ids[k].empty())
                    continue;
                auto* component = builder.create<gliGameComponent>();
                component->id.setName(builder.text(ids[k]));
                components[k].set(component);
            }
            actor->gameComponents.set(components, uint32_t(ids.size()));
            slots[i].set(actor);
        }
        library->gameActors.getArray().set(slots, uint32_t(definitions.size()));
        // The list has to rebuild successfully after its array is set and before it is written. A
        // failure returns false without a message, so the caller's ASSERT_TRUE is what reports it.
        if (!library->gameActors.rebuild())
            return false;
        ZendelHost::LibraryWriter writer;
        writer.setNames({"library_gameactor.zli"});
        std::vector<uint8_t> file;
        // Writes the object graph to bytes as described by the library's static metadata. The
        // bytes are then loaded as an image, so the definitions reach the tests by way of the
        // library service.
        if (!writer.write(library, gliGameActorLibrary::getStaticMetadata(), file))
        {
            // Records the writer's message without ending the test; the false result lets the
            // caller's ASSERT_TRUE end it.
            ADD_FAILURE() << writer.error();
            return false;
        }
        const bool loaded = libraries->loadLibraryImage(file.data(), uint32_t(file.size()));
        EXPECT_TRUE(loaded) << int(libraries->getLastRefusal().code);
        return loaded;
    }

    // Places the actor without building components; the caller runs initComponents. A null
    // definition leaves the library item unset. The cast is unchecked and relies on the class name
    // passed to spawn.
    gcoGameActorInstanciable* placeInstanciable(const std::string& name, const char* definition)
    {
        auto* actor = static_cast<gcoGameActorInstanciable*>(spawn(name, "GameActorInstanciable"));
        if (definition)
            actor->setLibraryItem(gliGameActorLibrary::findGameActor(definition));
        return actor;
    }

    // Fields other than these three keep the defaults of gcoGameEvent.
    static gcoGameEvent event(int32_t kind, int32_t code, intptr_t param0 = 0)
    {
        gcoGameEvent e;
        e.kind = kind;
        e.code = code;
        e.param0 = param0;
        return e;
    }

    // Collects the objects before returning, so a caller may unlink them afterwards without
    // disturbing a walk in progress. The cast selects the iterator's world-pointer constructor.
    std::vector<gcoGameLevelObject*> walk(const gcoGameObjectDefinition* definition)
    {
        std::vector<gcoGameLevelObject*> out;
        for (gcoGameActorClassIterator it(static_cast<Zendel::zdiWorld*>(world), definition); it.get(); it.next())
            out.push_back(it.get());
        return out;
    }

    TestActorManager manager;
    // Created in SetUp and destroyed by hand in TearDown, after the service pointer to it is
    // cleared.
    TestClassNames* names = nullptr;
    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
    using Log = std::vector<std::string>;
};

TEST_F(ActorManagerTest, CreatesActorsForNewEngineObjectsAndByName)
{
    // Starts at a value other than 0 so that the checks see what the call itself writes. The
    // return value is the address of this same variable.
    Zendel::zdiHandle handle = 1;
    EXPECT_EQ(manager.createActorForEngineObject(&handle, world, "Barrel", "ManagedTestActor", false), &handle);
    ASSERT_NE(handle, 0u);
    ZendelHost::EngineObject* made = scene().objectByHandle(handle);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->engineClass(), "Barrel");
    auto* actor = gcoInstanceAs<gcoGameActor>(made->getGameObject());
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(g_log, Log{"initComponents"});
    EXPECT_FALSE(actor->isEnabled()) << "enable false leaves it disabled";
    manager.createActorForEngineObject(&handle, world, "Barrel", "ManagedTestActor", true);
    EXPECT_TRUE(gcoInstanceAs<gcoGameActor>(scene().objectByHandle(handle)->getGameObject())->isEnabled());
    // The handle still holds the previous object's value here, so reading 0 afterwards shows that
    // the failing call overwrites it.
    manager.createActorForEngineObject(&handle, nullptr, "Barrel", "ManagedTestActor", true);
    EXPECT_EQ(handle, 0u) << "no world, no object";

    ZendelHost::EngineObject& bare = scene().createObject(*world, "Bare");
    // Both refusals must leave the engine object unbound, because the same object is used for the
    // successful creation below.
    EXPECT_EQ(manager.createActorByName("TestPartA", bare.getHandle()), nullptr) << "a component class";
    EXPECT_EQ(manager.createActorByName("NoSuchClass", bare.getHandle()), nullptr);
    EXPECT_EQ(bare.getGameObject(), nullptr);
    gcoGameActor* byName = manager.createActorByName("ManagedTestActor", bare.getHandle());
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(bare.getGameObject(), byName);
}

TEST_F(ActorManagerTest, ALoadedWorldLinksEveryObjectAndComponentIntoItsClassList)
{
    gcoGameActor* a = spawn("A", "ManagedTestActor");
    gcoGameActor* b = spawn("B", "ManagedTestActor");
    ZendelHost::EngineObject& part = addComponentObject(a, "TestPartA");
    gcoGameComponent* component = gcoGameComponent::createByName("TestPartA", part.getId());
    ASSERT_NE(component, nullptr);
    ASSERT_TRUE(engineOf(a)->attachComponent(part.getId()));
    // As the host's loading leaves them: bound, but in no list.
    a->unlinkInstance();
    b->unlinkInstance();
    // Confirms the starting state; without it, the count after the event could come from links
    // made by spawn.
    ASSERT_TRUE(walk(&gcoGameActor::s_classDefinition).empty());

    // Code 2 of the level family is the one that links, and param0 carries the world. The pointer
    // is converted to zdiWorld before it becomes an integer, since a base pointer may have a
    // different address from the derived one.
    gcoGameEvent loaded =
        event(gcoGameEventKind::LEVEL, 2, reinterpret_cast<intptr_t>(static_cast<Zendel::zdiWorld*>(world)));
    manager.onGameEvent(&loaded);
    std::vector<gcoGameLevelObject*> actors = walk(&gcoGameActor::s_classDefinition);
    EXPECT_EQ(actors.size(), 2u);
    // Comparing with a one-element vector also rules out the component being listed twice.
    EXPECT_EQ(walk(&PartComponent<0>::s_classDefinition), std::vector<gcoGameLevelObject*>{component});

    // Another code of the level family links nothing.
    a->unlinkInstance();
    // Same world, different code. Of the two linked actors a has just left, so 1 remains; a count
    // of 2 would mean that this code links too.
    gcoGameEvent other = event(gcoGameEventKind::LEVEL, 1, loaded.param0);
    manager.onGameEvent(&other);
    EXPECT_EQ(walk(&gcoGameActor::s_classDefinition).size(), 1u);
}

TEST_F(ActorManagerTest, InstanciableActorBuildsOneComponentPerServedDefinition)
{
    // Three definitions, two of them served: "none" starts with neither 'a' nor 'b', so it gets no
    // class.
    ASSERT_TRUE(loadDefinitions({{"Barrel", {"a1", "none", "b1"}}}));
    gcoGameActorInstanciable* barrel = placeInstanciable("Barrel", "Barrel");
    barrel->initComponents();
    barrel->applyLibraryToComponents();
    // Every component is rebuilt before the first one has its library element applied, and both
    // passes follow the order of the definitions.
    EXPECT_EQ(g_log, (Log{"TestPartA rebuild a1", "TestPartB rebuild b1", "TestPartA apply a1", "TestPartB apply b1"}));
    // Skipped definitions leave no gap in the numbering: "b1" is the third definition but its
    // component has index 1.
    ASSERT_EQ(barrel->getComponentCount(), 2);
    EXPECT_EQ(barrel->getComponent(0)->getOwner(), barrel);
    EXPECT_STREQ(barrel->getComponent(1)->getClassName(), "TestPartB");
    EXPECT_EQ(barrel->findComponentByName("TestPartA"), barrel->getComponent(0));
}

TEST_F(ActorManagerTest, APlacedInstanciableActorTakesTheDefinitionItsEngineObjectNames)
{
    ASSERT_TRUE(loadDefinitions({{"Crate", {"b7"}}}));
    gcoGameActorInstanciable* crate = placeInstanciable("Crate01", nullptr);
    // Must be set before initComponents, which reads the name and resolves it to a library
    // element. The 5 is the length of "Crate".
    host.parameters().setString(crate->getEngineId(), gcoGameActorInstanciable::kDefinitionParameter, "Crate", 5);
    crate->initComponents();
    EXPECT_TRUE(crate->getLibraryItem().isElement());
    EXPECT_EQ(crate->getComponentCount(), 1);
}

TEST_F(ActorManagerTest, LibraryReloadRebuildsInstanciableActorsFromTheNewDefinitions)
{
    ASSERT_TRUE(loadDefinitions({{"Barrel", {"a1"}}}));
    gcoGameActorInstanciable* barrel = placeInstanciable("Barrel", "Barrel");
    barrel->initComponents();
    barrel->setEnabled(true);
    ASSERT_EQ(barrel->getComponentCount(), 1);
    // Drops the entries of the first build, so the later comparison covers only what the reload
    // causes.
    g_log.clear();

    // Before the library goes: the name is kept, the components destroyed.
    gcoGameEvent before = event(gcoGameEventKind::LIBRARY, 0);
    manager.onGameEvent(&before);
    // The item falls back from an element to a name, so the actor keeps no pointer into a library
    // about to be unloaded and can look the definition up again later.
    EXPECT_EQ(barrel->getLibraryItem().getState(), gliLibraryItem::NAME);
    EXPECT_STREQ(barrel->getLibraryItem().getName(), "Barrel");
    EXPECT_EQ(barrel->getComponentCount(), 0);
    EXPECT_EQ(barrel->findComponentByName("TestPartA"), nullptr);
    EXPECT_FALSE(barrel->isEnabled());
    manager.onGameEvent(&before); // twice: the name stays
    EXPECT_STREQ(barrel->getLibraryItem().getName(), "Barrel");

    ASSERT_TRUE(loadDefinitions({{"Barrel", {"b2", "a3"}}}));
    gcoGameEvent after = event(gcoGameEventKind::LIBRARY, 1);
    manager.onGameEvent(&after);
    EXPECT_TRUE(barrel->getLibraryItem().isElement());
    // Compared with a fresh lookup, which shows that the item points into the newly loaded
    // library.
    EXPECT_EQ(barrel->getLibraryItem().getElement(), gliGameActorLibrary::findGameActor("Barrel"));
    // The order is that of the new definitions, "b2" before "a3", with nothing left over from the
    // old "a1".
    EXPECT_EQ(g_log, (Log{"TestPartB rebuild b2", "TestPartA rebuild a3", "TestPartB apply b2", "TestPartA apply a3"}));
    EXPECT_TRUE(barrel->isEnabled());

    // A reload that no longer holds the definition: enabled, name kept, no components.
    manager.onGameEvent(&before);
    ASSERT_TRUE(loadDefinitions({{"Other", {"a1"}}}));
    manager.onGameEvent(&after);
    EXPECT_TRUE(barrel->isEnabled());
    EXPECT_STREQ(barrel->getLibraryItem().getName(), "Barrel");
    EXPECT_EQ(barrel->getComponentCount(), 0);
}

TEST_F(ActorManagerTest, SpawningCopiesTheSourceOrOnlyMakesANamedEngineObject)
{
    ASSERT_TRUE(loadDefinitions({{"Barrel", {"a1"}}}));
    gcoGameActorInstanciable* barrel = placeInstanciable("Barrel", "Barrel");
    barrel->initComponents();
    // Baseline for the count below: the first named spawn adds one engine object and the second,
    // with the same name, adds none.
    const size_t objects = scene().objectCount();

    // With a name: the engine object only, once.
    EXPECT_EQ(manager.spawnInstanciableActor(world, barrel, "Spare"), nullptr);
    ZendelHost::EngineObject* spare = scene().find(*world, "Spare");
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->getGameObject(), nullptr);
    EXPECT_EQ(manager.spawnInstanciableActor(world, barrel, "Spare"), nullptr);
    EXPECT_EQ(scene().objectCount(), objects + 1);

    g_log.clear();
    // With a null name the result is a complete copy: it shares the source's definition and
    // already has its components rebuilt and applied, with no initComponents call by the caller.
    auto* copy = gcoInstanceAs<gcoGameActorInstanciable>(manager.spawnInstanciableActor(world, barrel, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, barrel);
    EXPECT_EQ(copy->getLibraryItem().getElement(), barrel->getLibraryItem().getElement());
    EXPECT_EQ(copy->getComponentCount(), 1);
    EXPECT_EQ(g_log, (Log{"TestPartA rebuild a1", "TestPartA apply a1"}));
    EXPECT_EQ(manager.spawnInstanciableActor(nullptr, barrel, nullptr), nullptr);
}

TEST_F(ActorManagerTest, CopyIntoGivesTheDefinitionOrThePendingNameWithoutComponents)
{
    ASSERT_TRUE(loadDefinitions({{"Barrel", {"a1"}}}));
    gcoGameActorInstanciable* barrel = placeInstanciable("Barrel", "Barrel");
    gcoGameActorInstanciable* other = placeInstanciable("Other", nullptr);
    ASSERT_TRUE(barrel->copyInto(other));
    EXPECT_EQ(other->getLibraryItem().getElement(), barrel->getLibraryItem().getElement());
    // Unlike a spawn, copyInto transfers only the definition; the target has no components yet.
    EXPECT_EQ(other->getComponentCount(), 0);

    gcoGameEvent before = event(gcoGameEventKind::LIBRARY, 0);
    // Sent straight to the one actor, not through the manager, which leaves it holding only the
    // name "Barrel". The copy below must then pass on that name, as there is no element to give.
    barrel->onGameEvent(&before);
    gcoGameActorInstanciable* third = placeInstanciable("Third", nullptr);
    ASSERT_TRUE(barrel->copyInto(third));
    EXPECT_STREQ(third->getLibraryItem().getName(), "Barrel");
}
} // namespace
