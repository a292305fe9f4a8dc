// Game actors: binding to engine objects and the world's instance lists,
// labels, observers, components, enabling and events, transforms and angles,
// serialisation and debug drawing, on the stand-in host's scene.
#include "GameCore/ActorWorldFixture.h"

#include "Common/CommonCore/zdAngles.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "hostArchive.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using CommonCore::zdMatrix44;
using CommonCore::zdVec3;

// Actors, components and observers append here in the order they are called, so comparing the
// whole vector checks the order of calls as well as their number. ActorTest::SetUp empties it, and
// tests clear it again before a step whose entries they compare.
std::vector<std::string> g_log;

// The actor class under test. It is registered as ActorTestActor, the name spawnActor asks for,
// and adds to gcoGameActor only a log entry for animation events.
class TestActor : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle)
    {
        // The path given here is recorded with the block: the first test reads it back from the
        // host's memory as the block's sourcePath.
        return createAroundHandle<TestActor>(handle, "GameCoreTest\\TestActor.h", __LINE__);
    }
    void onAnimationEvent(const gcoGameEvent* event) override
    {
        g_log.push_back("animation " + std::to_string(event->code));
    }
};
gcoGameObjectDefinition TestActor::s_classDefinition;
const char* TestActor::getRegisteredName() { return "ActorTestActor"; }
// The bool exists only so that the registration runs during static initialisation, before a test
// can ask for the class by name. It must stay below the definition of s_classDefinition, since
// objects of one source file are initialised from top to bottom.
[[maybe_unused]] const bool s_actorRegistered = TestActor::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(TestActor), &TestActor::getRegisteredName, &TestActor::createWithArg);

// Logs attaching, detaching and events, so that tests can see what the actor passes on to its
// components and in which order.
class TestComponent : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameComponent::gcoGameComponent;
    static gcoGameObject* createWithArg(uintptr_t id)
    {
        // The factory signature carries the argument as a uintptr_t. For components it is the
        // engine id of the component object, where the actor's factory takes a handle.
        return CommonCore::create<TestComponent>("GameCoreTest\\TestComponent.h", __LINE__,
                                                 static_cast<Zendel::zdiEngineId>(id));
    }
    void onGameEvent(const gcoGameEvent* event) override
    {
        // The entry begins with the name in the engine record, which tells two components of one
        // actor apart. A component without a record logs "?" instead of reading through a null
        // pointer.
        g_log.push_back(std::string(getEngineRecord() ? getEngineRecord()->getName() : "?") + " event " +
                        std::to_string(event->code));
        // Calling an empty std::function throws, hence the test. The hook runs after the entry is
        // logged, so a hook that detaches the component cannot lose the entry or its name.
        if (onEvent)
            onEvent();
    }
    void onDetach() override { g_log.push_back("detach"); }
    void onAttach() override { g_log.push_back("attach"); }
    std::function<void()> onEvent;
};
gcoGameObjectDefinition TestComponent::s_classDefinition;
const char* TestComponent::getRegisteredName() { return "ActorTestComponent"; }
[[maybe_unused]] const bool s_componentRegistered = TestComponent::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(TestComponent), &TestComponent::getRegisteredName,
    &TestComponent::createWithArg);

// A second class below TestComponent. It inherits the logging and lets the tests tell a search by
// class, which also matches derived classes, from a search by registered name.
class OtherComponent : public TestComponent
{
    GCO_DECLARE_CLASS()

public:
    using TestComponent::TestComponent;
    static gcoGameObject* createWithArg(uintptr_t id)
    {
        return CommonCore::create<OtherComponent>("GameCoreTest\\OtherComponent.h", __LINE__,
                                                  static_cast<Zendel::zdiEngineId>(id));
    }
};
gcoGameObjectDefinition OtherComponent::s_classDefinition;
const char* OtherComponent::getRegisteredName() { return "ActorTestOtherComponent"; }
// The parent given here is TestComponent's definition, not gcoGameComponent's. That link is what
// makes collectComponentsOfClass with TestComponent return objects of this class too.
[[maybe_unused]] const bool s_otherRegistered = OtherComponent::s_classDefinition.initWithArgFactory(
    &TestComponent::s_classDefinition, sizeof(OtherComponent), &OtherComponent::getRegisteredName,
    &OtherComponent::createWithArg);

// Logs its name when its actor is released and then runs an optional action, through which a test
// can change the actor's observer list in the middle of the notification.
class Observer : public gcoGameActorObserver
{
public:
    // Inside the initialiser's parentheses the name means the parameter, outside them the member,
    // so the argument is moved into the member.
    explicit Observer(std::string name) : name(std::move(name)) {}
    void onActorDestroyed(gcoGameActor* actor) override
    {
        g_log.push_back(name);
        // The name is logged before the action runs, so the log keeps the order of the
        // notifications whatever the action does to the list.
        if (then)
            then(actor);
    }
    std::string name;
    std::function<void(gcoGameActor*)> then;
};

class ActorTest : public ZendelTest::ActorWorldTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that anything it logs is dropped and each test starts
        // with an empty log.
        ActorWorldTest::SetUp();
        g_log.clear();
    }
    TestActor* spawnActor(const std::string& name, ZendelHost::World* in = nullptr)
    {
        // The cast is unchecked. It holds because ActorTestActor is registered with TestActor's
        // factory; a null result stays null.
        return static_cast<TestActor*>(spawn(name, "ActorTestActor", in));
    }
    // The actors of the test class in a world's list, in list order.
    static std::vector<gcoGameLevelObject*> listed(Zendel::zdiWorld* in)
    {
        std::vector<gcoGameLevelObject*> out;
        // The walk ends when get() returns null. New actors are linked at the front, so the result
        // runs from the newest to the oldest: spawning A, B, C gives C, B, A.
        for (gcoGameActorClassIterator it(in, &TestActor::s_classDefinition); it.get(); it.next())
            out.push_back(it.get());
        return out;
    }
    gcoGameComponent* makeComponent(TestActor* actor, const char* className, bool savable = false)
    {
        // The engine object has to exist first: getOrCreateComponent looks for one with the
        // composed name below the actor and returns null without it.
        addComponentObject(actor, className);
        return actor->getOrCreateComponent(className, savable, true);
    }
};

// Follows one binding from creation through a move to another world to unbinding. At each step
// both directions are checked, the actor's view of the engine object and the engine object's
// pointer to the actor, since the two must change together.
TEST_F(ActorTest, CreationLabelsBindsAndLinksTheActorAndRebindingMovesIt)
{
    TestActor* hero = spawnActor("Hero");
    ASSERT_NE(hero, nullptr);
    // The label is the engine object's name followed by the registered class name in brackets.
    EXPECT_STREQ(hero->getLabel().c_str(), "Hero(ActorTestActor)");
    const ZendelHost::BlockInfo* block = memory().find(hero);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->sourcePath, "GameCoreTest\\TestActor.h");
    ZendelHost::EngineObject* engine = engineOf(hero);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->getGameObject(), hero);
    EXPECT_EQ(hero->getWorld(), world);
    EXPECT_STREQ(hero->getName(), "Hero");
    Zendel::zdiHandle handle = 0;
    EXPECT_EQ(*hero->getEngineHandle(&handle), engine->getHandle());
    EXPECT_EQ(listed(world), std::vector<gcoGameLevelObject*>{hero});

    // Rebinding to an object of another world moves the actor between lists.
    ZendelHost::EngineObject& elsewhere = scene().createObject(*otherWorld, "Elsewhere");
    // The old engine object must drop its pointer when the new one receives it, otherwise two
    // engine objects would claim the same actor. The actor also leaves the first world's list for
    // the second's.
    hero->bindEngineObject(elsewhere.getHandle());
    EXPECT_EQ(engine->getGameObject(), nullptr);
    EXPECT_EQ(elsewhere.getGameObject(), hero);
    EXPECT_TRUE(listed(world).empty());
    EXPECT_EQ(listed(otherWorld), std::vector<gcoGameLevelObject*>{hero});

    // Handle 0 unbinds. The actor stays alive without an engine object, and its queries answer
    // with null or 0 instead of failing.
    hero->bindEngineObject(0);
    EXPECT_EQ(elsewhere.getGameObject(), nullptr);
    EXPECT_FALSE(hero->isInstanceLinked());
    EXPECT_EQ(hero->getWorld(), nullptr);
    EXPECT_EQ(hero->getEngineComponent(3), 0u);
    EXPECT_EQ(*hero->getEngineHandle(&handle), 0u);
    ZendelTest::releaseAndFree(hero);

    // An unknown handle or a refused block gives no actor and leaves nothing behind.
    EXPECT_EQ(gcoGameObjectDefinition::createByNameWithArg("ActorTestActor", 12345), nullptr);
    ZendelHost::EngineObject& spare = scene().createObject(*world, "Spare");
    // Making an actor takes two blocks, one for the actor and one for its label. Refusing the
    // first tests a creation that never starts, refusing the second one that fails halfway and has
    // to be undone.
    for (uint64_t refused : {1u, 2u})
    {
        memory().refuseNth(refused);
        EXPECT_EQ(gcoGameObjectDefinition::createByNameWithArg("ActorTestActor", spare.getHandle()), nullptr);
        memory().clearRefusals();
    }
    // Checked after both failures: the engine object must not keep a pointer to an actor that was
    // given up.
    EXPECT_EQ(spare.getGameObject(), nullptr);
}

TEST_F(ActorTest, AnActorMadeAroundAHandleAsksForItsBlockAndItsLabelOnly)
{
    // Actors are made in play for cutscenes and dialogues: the label is
    // formed without a block of its own, and a long one is cut as before.
    const std::string longName(1100, 'n');
    for (const std::string& name : {std::string("Sentry"), longName})
    {
        ZendelHost::EngineObject& engine = scene().createObject(*world, name);
        // Counted after the engine object is made, so that only the blocks of the actor's own
        // creation are in the difference.
        const uint64_t before = memory().allocationCount();
        auto* made =
            static_cast<TestActor*>(gcoGameObjectDefinition::createByNameWithArg("ActorTestActor", engine.getHandle()));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(memory().allocationCount(), before + 2) << "the actor's block and its label's";
        const std::string label = made->getLabel().c_str();
        // The label keeps at most 1023 characters. "Sentry" gives 22 and stays whole; 1100 letters
        // plus the 16 of "(ActorTestActor)" make 1116, so the cut label is 1023 letters n with no
        // class name left.
        EXPECT_EQ(label, (name + "(ActorTestActor)").substr(0, 1023));
        ZendelTest::releaseAndFree(made);
    }
}

// Takes actors out of the world's list in three ways: freeing one, despawning one through the
// host, and releasing one without destroying it. The list is read after each step to see that the
// remaining links hold.
TEST_F(ActorTest, DestroyingAndDespawningUnlinkTheActor)
{
    TestActor* a = spawnActor("A");
    TestActor* b = spawnActor("B");
    TestActor* c = spawnActor("C");
    EXPECT_EQ(listed(world), (std::vector<gcoGameLevelObject*>{c, b, a}));
    // The id is read while the actor still exists, as it is needed afterwards to find the engine
    // object.
    Zendel::zdiEngineId bId = b->getEngineId();
    ZendelTest::releaseAndFree(b);
    EXPECT_EQ(scene().object(bId)->getGameObject(), nullptr) << "the engine object forgets the actor";
    // B stood between the other two, so this also shows that its neighbours were joined to each
    // other.
    EXPECT_EQ(listed(world), (std::vector<gcoGameLevelObject*>{c, a}));

    a->setEnabled(true);
    // Saved beforehand because despawn destroys the actor, after which a may no longer be used.
    Zendel::zdiEngineId aId = a->getEngineId();
    a->despawn(); // the host destroys the object and, through the hook, the actor
    EXPECT_EQ(scene().object(aId), nullptr);
    EXPECT_EQ(scene().destroyRequests().back(), aId);
    EXPECT_EQ(listed(world), std::vector<gcoGameLevelObject*>{c});
    c->release(false); // released, not yet destroyed: no longer walked
    EXPECT_TRUE(listed(world).empty());
    // Releasing takes the actor out of the list but leaves the binding, so the engine object still
    // leads to it until it is destroyed.
    EXPECT_EQ(engineOf(c)->getGameObject(), c);
    // A component the host reaches after its actor went keeps no pointer to it.
    gcoGameComponent* component = makeComponent(c, "ActorTestComponent");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->getOwner(), c);
    c->release(true);
    EXPECT_EQ(component->getOwner(), nullptr);
    ZendelTest::releaseAndFree(c);
    // The component is released and freed after its actor is gone, which works only because the
    // actor's release cleared the owner pointer.
    component->release(true);
    component->destroy(gcoGameObject::kDestroyFree);
}

// The engine may destroy an actor before the component objects below it: its
// components must not point at it any more once it is released.
TEST_F(ActorTest, ReleasingAnActorLeavesItsComponentsWithoutOwner)
{
    TestActor* hero = spawnActor("Hero");
    gcoGameComponent* component = makeComponent(hero, "ActorTestComponent");
    ASSERT_NE(component, nullptr);
    ASSERT_EQ(component->getOwner(), hero);
    // Released here but not yet freed, so that the component can be examined between the two
    // steps.
    hero->release(true);
    EXPECT_EQ(component->getOwner(), nullptr);
    ZendelTest::releaseAndFree(hero);
    ZendelTest::releaseAndFree(component);
}

// The observer list changes while it is being walked: one observer removes itself, one removes
// another still waiting, and one registers again. Each must still be told exactly once per
// release, and the walk must end.
TEST_F(ActorTest, ReleaseTellsEveryObserverOnceWhateverTheyDoMeanwhile)
{
    TestActor* hero = spawnActor("Hero");
    Observer first("first"), leaver("leaver"), joiner("joiner"), late("late"), remover("remover");
    leaver.then = [&](gcoGameActor* actor) { actor->removeObserver(&leaver); };
    // Removing one that is yet to be told does not keep it from being told.
    remover.then = [&](gcoGameActor* actor) { actor->removeObserver(&late); };
    // Registering again from inside the notification would tell the joiner twice, or without end,
    // if the walk followed the growing list.
    joiner.then = [&](gcoGameActor* actor) { EXPECT_TRUE(actor->addObserver(&joiner)); };
    for (Observer* o : {&first, &remover, &leaver, &joiner, &late})
        ASSERT_TRUE(hero->addObserver(o));
    // Leaving and registering again puts an observer at the end, so "first" is expected last
    // although it was added first.
    hero->removeObserver(&first);
    ASSERT_TRUE(hero->addObserver(&first));

    hero->release(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"remover", "leaver", "joiner", "late", "first"}));
    // What registered during the call stays registered, for a later release.
    EXPECT_TRUE(hero->hasObserver(&joiner));
    // An observer that has been told is no longer registered; only the joiner, which registered
    // anew during the call, is left.
    EXPECT_FALSE(hero->hasObserver(&first));
    g_log.clear();
    // Without its action the joiner does not register again, so the second release empties the
    // list.
    joiner.then = nullptr;
    hero->release(false);
    EXPECT_EQ(g_log, std::vector<std::string>{"joiner"});

    // With the host refusing every block, every observer is still told.
    for (Observer* o : {&first, &late})
        ASSERT_TRUE(hero->addObserver(o));
    g_log.clear();
    memory().refuseFrom(1);
    // With no block to be had, registering fails and says so, and the leaver must be absent from
    // the log below. The release itself has to manage without asking for memory.
    EXPECT_FALSE(hero->addObserver(&leaver));
    hero->release(true);
    memory().clearRefusals();
    EXPECT_EQ(g_log, (std::vector<std::string>{"first", "late"}));
    ZendelTest::releaseAndFree(hero);
}

// Observers come and go many times a second (movers observe their
// targets): a node an observer leaves serves the next one.
TEST_F(ActorTest, AnObserverThatLeavesLeavesItsNodeForTheNext)
{
    TestActor* hero = spawnActor("Hero");
    Observer first("first"), second("second");
    ASSERT_TRUE(hero->addObserver(&first));
    ASSERT_TRUE(hero->addObserver(&second));
    // Taken once both observers hold their nodes, so any later increase would come from the
    // leaving and returning in the loop.
    const uint64_t allocations = memory().allocationCount();
    for (int i = 0; i < 4; ++i)
    {
        hero->removeObserver(&first);
        EXPECT_FALSE(hero->hasObserver(&first));
        ASSERT_TRUE(hero->addObserver(&first));
    }
    EXPECT_EQ(memory().allocationCount(), allocations);
    hero->release(false);
    // Reusing a node does not bring back the old place: "first" returns behind "second".
    EXPECT_EQ(g_log, (std::vector<std::string>{"second", "first"}));
    g_log.clear();
    ZendelTest::releaseAndFree(hero);
}

// Room is made once (a character's at its set-up) for observers in all:
// asking again for the same room while some hold nodes asks for nothing, and
// only the observers past it ask the host.
TEST_F(ActorTest, ObserverRoomCountsTheObserversAlreadyHeld)
{
    TestActor* hero = spawnActor("Hero");
    Observer a("a"), b("b"), c("c"), d("d"), e("e");
    ASSERT_TRUE(hero->addObserver(&a));
    ASSERT_TRUE(hero->addObserver(&b));
    uint64_t allocations = memory().allocationCount();
    // The number is a total, not an addition. Two of the four are already held, so two nodes are
    // made, each in a block of its own.
    ASSERT_TRUE(hero->reserveObservers(4));
    EXPECT_EQ(memory().allocationCount(), allocations + 2) << "two held, two more made";
    allocations = memory().allocationCount();
    ASSERT_TRUE(hero->reserveObservers(4));
    ASSERT_TRUE(hero->addObserver(&c));
    ASSERT_TRUE(hero->addObserver(&d));
    // Now four observers are held and none of the room is spare, yet the request is already met
    // and must not allocate.
    ASSERT_TRUE(hero->reserveObservers(4));
    EXPECT_EQ(memory().allocationCount(), allocations);
    ASSERT_TRUE(hero->addObserver(&e));
    EXPECT_EQ(memory().allocationCount(), allocations + 1) << "the fifth is past the room";
    g_log.clear();
    hero->release(false);
    // The order is that of registration, whether a node was made on demand or reserved beforehand.
    // Release also drops the local observers before they go out of scope.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    g_log.clear();
    ZendelTest::releaseAndFree(hero);
}

// An observer can be a second base of a larger object. Destroying it through the observer pointer
// must still reach the full destructor and free the block from its real start.
TEST_F(ActorTest, ObserverDestroyFreesTheWholeObjectWhenMixedIn)
{
    struct Base
    {
        // The virtual destructor and the data member give this base a size of its own, which
        // pushes the observer part behind it, away from the start of the object.
        virtual ~Base() = default;
        int word = 1;
    };
    struct Mixed : Base, gcoGameActorObserver
    {
    };
    Mixed* mixed = CommonCore::create<Mixed>("GameCoreTest\\Mixed", __LINE__);
    ASSERT_NE(mixed, nullptr);
    gcoGameActorObserver* observer = mixed;
    // Compared as void pointers because comparing the typed ones would convert the derived pointer
    // to its base first and find them equal. If the addresses matched, the destroy below would
    // prove nothing.
    ASSERT_NE(static_cast<void*>(observer), static_cast<void*>(mixed));
    observer->destroy(1); // a free of the inner part would be a fault of the host's allocator
}

// Covers the ways a request for a component can end: no engine object, a new component, an
// existing one, and failures at different stages. Failures have to free what they made and leave
// the engine record without a pointer.
TEST_F(ActorTest, GetOrCreateComponentFindsCreatesOrLeavesNothingBehind)
{
    TestActor* hero = spawnActor("Hero");
    ZendelHost::EngineObject* heroEngine = engineOf(hero);

    // No engine object of the composed name: nothing.
    EXPECT_EQ(hero->getOrCreateComponent("ActorTestComponent", false, false), nullptr);

    // Created around the engine object below the actor, attached, owned, linked.
    ZendelHost::EngineObject& object = addComponentObject(hero, "ActorTestComponent");
    // The composed name is the component's class name, an underscore, and the actor's label in
    // brackets. It depends on the label, so it holds both the actor's name and its class.
    EXPECT_EQ(object.name(), "ActorTestComponent_(Hero(ActorTestActor))");
    gcoGameComponent* component = hero->getOrCreateComponent("ActorTestComponent", true, false);
    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(component->isKindOf(&TestComponent::s_classDefinition));
    EXPECT_EQ(component->getOwner(), hero);
    EXPECT_EQ(object.componentRecord()->getGameObject(), component);
    EXPECT_TRUE(object.componentRecord()->isSavable());
    EXPECT_EQ(heroEngine->firstComponent(), object.getId());
    EXPECT_EQ(component->getWorld(), world);
    EXPECT_TRUE(component->isInstanceLinked());
    // A detach is logged before the attach even for a component that was just made.
    EXPECT_EQ(g_log, (std::vector<std::string>{"detach", "attach"}));

    // Found again by name and only re-owned, although the engine still holds
    // an object of the composed name.
    g_log.clear();
    EXPECT_EQ(hero->getOrCreateComponent("ActorTestComponent", false, false), component);
    EXPECT_EQ(g_log, (std::vector<std::string>{"detach", "attach"}));
    // The second request passed false for savable, but the count stays at one: an existing
    // component keeps the setting it was created with.
    EXPECT_EQ(object.componentRecord()->savableCalls(), 1);
    EXPECT_EQ(hero->findComponent(&gcoGameComponent::s_classDefinition), component);
    EXPECT_EQ(hero->findComponentByName("actortestcomponent"), nullptr) << "names compare case-sensitively";

    // The number of blocks before the failing requests. It must be the same after them, which
    // shows that nothing was left allocated.
    size_t before = blocksSinceStart();

    // Refusals: an unknown class, a refused block, a refused attachment.
    addComponentObject(hero, "ActorTestOtherComponent");
    EXPECT_EQ(hero->getOrCreateComponent("NoSuchComponent", false, true), nullptr);
    EXPECT_TRUE(host.errors().empty()) << "an unknown class is no failure of the host";
    memory().refuseFrom(1);
    EXPECT_EQ(hero->getOrCreateComponent("ActorTestOtherComponent", false, true), nullptr);
    memory().clearRefusals();
    // The actor goes on without a part it asked for: the host hears of it.
    ASSERT_EQ(host.errors().size(), 1u);
    EXPECT_EQ(host.errors()[0].type, Zendel::zdErrorError);
    EXPECT_NE(host.errors()[0].message.find("component ActorTestOtherComponent of Hero(ActorTestActor)"),
              std::string::npos)
        << host.errors()[0].message;
    // Here the class is known and memory is available, so the failure comes late, when the engine
    // declines to attach the object and the finished component has to be taken back.
    heroEngine->setRefuseAttach(true);
    EXPECT_EQ(hero->getOrCreateComponent("ActorTestOtherComponent", false, true), nullptr);
    ZendelHost::EngineObject* otherObject = scene().object(
        scene().findObjectByPath(heroEngine->getHandle(), "ActorTestOtherComponent_(Hero(ActorTestActor))"));
    ASSERT_NE(otherObject, nullptr);
    EXPECT_EQ(otherObject->componentRecord()->getGameObject(), nullptr) << "no pointer to a freed component";
    EXPECT_EQ(blocksSinceStart(), before);
    heroEngine->setRefuseAttach(false);

    // The same request now succeeds, so the failed attempts left nothing behind that blocks a
    // later one.
    gcoGameComponent* other = hero->getOrCreateComponent("ActorTestOtherComponent", false, true);
    ASSERT_NE(other, nullptr);
    CommonCore::zdVector<gcoGameComponent*> found;
    EXPECT_TRUE(hero->collectComponentsOfClass(&TestComponent::s_classDefinition, found));
    EXPECT_TRUE(hero->collectComponentsByName("ActorTestOtherComponent", found));
    // Both calls append to the same vector without clearing it or dropping duplicates: the class
    // search adds two, the name search adds the second of them again.
    ASSERT_EQ(found.getCount(), 3);
    EXPECT_EQ(found[0], component);
    EXPECT_EQ(found[1], other);
    EXPECT_EQ(found[2], other);
    EXPECT_EQ(hero->findComponentByName("ActorTestOtherComponent"), other);

    // destroyComponent detaches and has the engine destroy the object (and, the
    // host's way, the component).
    Zendel::zdiEngineId otherId = other->getEngineComponent();
    hero->destroyComponent(other);
    EXPECT_EQ(scene().object(otherId), nullptr);
    // Zero marks the end of the engine's chain, so only the first component is still linked below
    // the actor.
    EXPECT_EQ(heroEngine->nextComponent(object.getId()), 0u);
    EXPECT_EQ(hero->findComponentByName("ActorTestOtherComponent"), nullptr);

    scene().destroyObject(hero->getEngineId()); // the actor and its component go with it
}

// Separates being enabled, which is the actor's own state, from being applied, which also needs an
// active world. It then follows events from the actor to its components.
TEST_F(ActorTest, EnablingAndEventsReachTheNodeAndTheComponents)
{
    TestActor* hero = spawnActor("Hero");
    // The cast to TestComponent fits both lines, because OtherComponent derives from it.
    auto* first = static_cast<TestComponent*>(makeComponent(hero, "ActorTestComponent"));
    auto* second = static_cast<TestComponent*>(makeComponent(hero, "ActorTestOtherComponent"));
    ASSERT_TRUE(first && second);
    const ZendelHost::SceneNode* node = scene().node(hero->getSceneNode());

    world->setActive(false);
    hero->setEnabled(true);
    // Enabling reaches the components even though the inactive world keeps the actor from being
    // applied.
    EXPECT_TRUE(first->isEnabled() && second->isEnabled());
    EXPECT_FALSE(hero->isApplied()) << "an inactive world applies nothing";
    // Activating makes the scene node visible although the world is still inactive.
    hero->activate();
    EXPECT_TRUE(node->visible);
    hero->deactivate();
    EXPECT_FALSE(hero->isEnabled() || first->isEnabled());
    // The actor was disabled by deactivate, and after this call its node is still hidden.
    hero->reactivate(7);
    EXPECT_FALSE(node->visible);

    world->setActive(true);
    hero->setEnabled(true);
    EXPECT_TRUE(hero->isApplied());
    EXPECT_TRUE(node->visible);

    // Animation events go to the actor first; disabled components get nothing;
    // a component that destroys its own object during the walk does not end it.
    second->setEnabled(false);
    g_log.clear();
    // The second value is the code that appears in the log, 5 here. The actor's own entry comes
    // from onAnimationEvent, before the component's.
    gcoGameEvent animation{1, 5, 0, 0, 0};
    hero->onGameEvent(&animation);
    EXPECT_EQ(g_log, (std::vector<std::string>{"animation 5", "ActorTestComponent_(Hero(ActorTestActor)) event 5"}));

    second->setEnabled(true);
    // The first component detaches itself while the actor is walking its components, so the walk
    // must not depend on that component still being linked when it moves on.
    first->onEvent = [&] { hero->getEngineObject()->detachComponent(first->getEngineComponent()); };
    g_log.clear();
    gcoGameEvent plain{5, 9, 0, 0, 0};
    // This event produces no "animation" entry: it goes only to the two components.
    hero->onGameEvent(&plain);
    ASSERT_EQ(g_log.size(), 2u) << "a component leaving during the walk does not end it";
    EXPECT_EQ(g_log[0], "ActorTestComponent_(Hero(ActorTestActor)) event 9");
    EXPECT_EQ(g_log[1], "ActorTestOtherComponent_(Hero(ActorTestActor)) event 9");
    EXPECT_EQ(hero->findComponentByName("ActorTestComponent"), nullptr);
    // Once detached, the object no longer hangs below the actor and has to be destroyed by itself.
    scene().destroyObject(first->getEngineComponent());

    scene().destroyObject(hero->getEngineId());
}

// The two conversions wrap into different ranges: degrees for the engine into (-180, 180], radians
// for the game into [0, 2 pi). Most cases sit on or just beside a limit, where a wrong comparison
// would show.
TEST_F(ActorTest, AngleConversionsWrapAsTheEngineAndTheGameExpect)
{
    const float pi = CommonCore::kPi;
    struct Case
    {
        // Minus pi must give 180 and not -180, as the lower limit is excluded. 1.5 pi is 270
        // degrees and wraps to -90; 4 pi + 0.1 loses two full turns and leaves 0.1 radians, about
        // 5.73 degrees.
        float radians, degrees;
    } toDegrees[] = {{pi, 180.0f}, {-pi, 180.0f},        {1.5f * pi, -90.0f},
                     {0.0f, 0.0f}, {-0.5f * pi, -90.0f}, {4.0f * pi + 0.1f, 5.7295776f}};
    for (const Case& c : toDegrees)
    {
        float d = gcoGameActor::toWrappedDegrees(c.radians);
        EXPECT_NEAR(d, c.degrees, 1e-3f) << c.radians;
        EXPECT_TRUE(d > -180.0f && d <= 180.0f) << c.radians;
    }
    struct RadiansCase
    {
        // 450 degrees loses one turn and leaves 90, or half pi. The tiny negative angle is the
        // hard case: adding 2 pi to it in float rounds to 2 pi itself, which is outside the range,
        // so 0 is expected.
        float degrees, radians;
    } toRadians[] = {{-90.0f, 1.5f * pi}, {0.0f, 0.0f},        {360.0f, 0.0f},
                     {-720.0f, 0.0f},     {450.0f, 0.5f * pi}, {-1e-6f, 0.0f}};
    for (const RadiansCase& c : toRadians)
    {
        float r = gcoGameActor::toWrappedRadians(c.degrees);
        EXPECT_NEAR(r, c.radians, 1e-5f) << c.degrees;
        EXPECT_TRUE(r >= 0.0f && r < CommonCore::kTwoPi) << c.degrees;
    }

    TestActor* hero = spawnActor("Hero");
    ZendelHost::EngineObject* engine = engineOf(hero);
    // Written as -90 and 270, the first two angles are the same direction. The engine receives -90
    // for both, while reading back through the actor gives 270 for both.
    hero->setRotationDegrees({-90.0f, 270.0f, 45.0f});
    EXPECT_NEAR(engine->rotationDegrees()[0], -90.0f, 1e-3f);
    EXPECT_NEAR(engine->rotationDegrees()[1], -90.0f, 1e-3f) << "the engine gets (-180, 180]";
    zdVec3 back = hero->getRotationDegrees();
    EXPECT_NEAR(back.x, 270.0f, 1e-3f);
    EXPECT_NEAR(back.y, 270.0f, 1e-3f);
    EXPECT_NEAR(back.z, 45.0f, 1e-3f);
    ZendelTest::releaseAndFree(hero);
}

// Places, turns and scales one actor, then reads the result through the different accessors,
// including the cases of a flattened scale and of no engine object.
TEST_F(ActorTest, TransformAccessorsAxesBoundsAndContainment)
{
    TestActor* hero = spawnActor("Hero");
    hero->setPosition({10.0f, 0.0f, 0.0f});
    hero->setRotationDegrees({0.0f, 0.0f, 90.0f});
    hero->setScale({2.0f, 2.0f, 2.0f});
    EXPECT_EQ(hero->getPosition(), zdVec3(10.0f, 0.0f, 0.0f));
    // A quarter turn about Z carries X to (0, 1, 0) and Y to (-1, 0, 0). The scale of 2 must not
    // show in them.
    zdVec3 x = hero->getAxisX(), y = hero->getAxisY(), forward;
    EXPECT_NEAR(x.y, 1.0f, 1e-5f) << "unit length whatever the scale";
    EXPECT_NEAR(y.x, -1.0f, 1e-5f);
    hero->getForwardAxis(forward);
    // The forward axis is the X axis, compared exactly because both should come from the same
    // calculation.
    EXPECT_EQ(forward, x);
    zdMatrix44 copy;
    hero->getTransformCopy(copy);
    EXPECT_EQ(copy, hero->getWorldMatrix());

    // Bounds -1..1 scaled by 2 around (10, 0, 0); limits included.
    struct Case
    {
        zdVec3 point;
        bool inside;
    } cases[] = {
        {{10, 0, 0}, true}, {{12, 2, 2}, true}, {{12.01f, 0, 0}, false}, {{8, -2, -2}, true}, {{0, 0, 0}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(hero->containsPoint(c.point), c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;

    // A flattened object: no NaN axis, contains nothing.
    hero->setScale({0.0f, 1.0f, 1.0f});
    // An axis scaled to nothing has no length to divide by, so a zero vector is returned. The
    // flattened box does not even contain its own centre.
    EXPECT_EQ(hero->getAxisX(), zdVec3());
    EXPECT_FALSE(hero->containsPoint({10, 0, 0}));

    float lo[3], hi[3];
    EXPECT_TRUE(hero->getBounds(0, lo, hi));
    EXPECT_EQ(lo[2], -30.0f);
    EXPECT_EQ(hi[0], 30.0f);
    EXPECT_TRUE(hero->getBounds(1, lo, hi));
    EXPECT_EQ(hi[0], 0.0f);
    // An index of 2 is refused, and the limits read as zero afterwards.
    EXPECT_FALSE(hero->getBounds(2, lo, hi));
    EXPECT_EQ(lo[1], 0.0f);

    zdVec3 bmin, bmax;
    zdMatrix44 transform;
    EXPECT_TRUE(hero->getBoundsAndTransform(bmin, bmax, transform));
    // The box is given in the object's own space: it still reaches to 1 in X although the scale
    // there is 0. Scale and position are in the transform returned beside it.
    EXPECT_EQ(bmax, zdVec3(1, 1, 1));
    EXPECT_EQ(transform.getTranslation(), zdVec3(10, 0, 0));
    hero->bindEngineObject(0);
    // On failure the outputs are reset to an empty box and the identity matrix, so a caller does
    // not go on with the values of the earlier call.
    EXPECT_FALSE(hero->getBoundsAndTransform(bmin, bmax, transform));
    EXPECT_EQ(bmax, zdVec3());
    EXPECT_EQ(transform, zdMatrix44::identity());
    EXPECT_EQ(hero->getPosition(), zdVec3());
    EXPECT_FALSE(hero->containsPoint({0, 0, 0}));
    ZendelTest::releaseAndFree(hero);
}

// The name and the associated object are reached in three ways: by the actor's methods, by the raw
// property callbacks and by the property interface. Each way must end in the same state, with the
// label following the name.
TEST_F(ActorTest, EngineNameAndPropertiesFollowTheEngine)
{
    TestActor* hero = spawnActor("Hero");
    TestActor* taken = spawnActor("Taken");
    EXPECT_TRUE(hero->setEngineName("Champion"));
    EXPECT_STREQ(hero->getName(), "Champion");
    EXPECT_STREQ(hero->getLabel().c_str(), "Champion(ActorTestActor)");
    // A refused name must leave the label alone, or label and engine would disagree about the
    // actor's name.
    EXPECT_FALSE(hero->setEngineName("Taken")) << "the engine refuses a name in use";
    EXPECT_STREQ(hero->getLabel().c_str(), "Champion(ActorTestActor)");

    // The search starts at TestActor's definition, which declares no properties here, so it finds
    // those inherited along the parent link given at registration.
    gcoPropertyDescriptor* name = gcoGameObjectDefinition::findProperty(&TestActor::s_classDefinition, "GENERAL\\Name");
    gcoPropertyDescriptor* associated =
        gcoGameObjectDefinition::findProperty(&TestActor::s_classDefinition, "GENERAL\\AssociatedObject");
    ASSERT_TRUE(name && associated);
    EXPECT_EQ(name->type, gcoPropertyType::TEXT);
    // Text getters fill a text pointer; text setters take the text itself.
    auto get = gcoPropertyEnumInfo::callbackAs<gcoPropertyGetter<const char*>>(name->value.getter);
    // The callbacks are stored without their type, so the type named here has to match the stored
    // function. Getter and setter differ: one is typed with const char*, the other with char.
    auto set = gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<char>>(name->value.setter);
    // The callbacks take the address of a gcoGameObject pointer. The address of hero would be a
    // pointer to a TestActor pointer, which does not convert, hence this variable.
    gcoGameObject* object = hero;
    const char* text = nullptr;
    EXPECT_TRUE(set(&object, "Hero", 0));
    EXPECT_TRUE(get(&text, &object, 0));
    EXPECT_STREQ(text, "Hero");
    auto setAssociated = gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<char>>(associated->value.setter);
    EXPECT_TRUE(setAssociated(&object, "Door", 0));
    EXPECT_STREQ(hero->getAssociatedObject().c_str(), "Door");

    // The way the host's editor reaches them: through the property interface.
    gcoPropertyInterface properties;
    EXPECT_TRUE(properties.setFromText(hero, "GENERAL\\Name", "Knight", 0));
    EXPECT_STREQ(hero->getName(), "Knight");
    EXPECT_STREQ(hero->getLabel().c_str(), "Knight(ActorTestActor)");
    // The engine's refusal of a name in use comes back through the interface as false, and the
    // name read below is still "Knight".
    EXPECT_FALSE(properties.setFromText(hero, "GENERAL\\Name", "Taken", 0));
    EXPECT_TRUE(properties.setFromText(hero, "GENERAL\\AssociatedObject", "Gate", 0));
    char buffer[32];
    ASSERT_TRUE(properties.getText(buffer, sizeof buffer, hero, "GENERAL\\AssociatedObject"));
    EXPECT_STREQ(buffer, "Gate");
    ASSERT_TRUE(properties.getText(buffer, sizeof buffer, hero, "GENERAL\\Name"));
    EXPECT_STREQ(buffer, "Knight");
    EXPECT_TRUE(properties.isWritableByName(hero, "GENERAL\\Name"));
    ZendelTest::releaseAndFree(hero);
    ZendelTest::releaseAndFree(taken);
}

// Design data and state are written by separate methods with separate version numbers, 2 and 1,
// under the same key. Reading must decide by the version found in the archive, not by which values
// happen to be there.
TEST_F(ActorTest, SerializeWritesVersionTwoAndOlderDataKeepsTheAssociatedObject)
{
    TestActor* hero = spawnActor("Hero");
    ASSERT_TRUE(hero->setAssociatedObject("Door"));
    ZendelHost::Archive archive;
    archive.startWriting();
    EXPECT_TRUE(hero->serialize(archive));
    ASSERT_NE(archive.findValue("GameActorClassVersion"), nullptr);
    EXPECT_EQ(archive.findValue("GameActorClassVersion")->integer, 2);
    ASSERT_NE(archive.findValue("associatedObject"), nullptr);

    TestActor* copy = spawnActor("Copy");
    // The same archive is turned round, so the second actor reads exactly what the first one
    // wrote.
    archive.startReading();
    EXPECT_TRUE(copy->serialize(archive));
    EXPECT_STREQ(copy->getAssociatedObject().c_str(), "Door");
    EXPECT_TRUE(copy->isEnabled()) << "reading design data enables";

    // Data of version 1 has no associated object: the current one stays.
    ZendelHost::Archive old;
    old.startWriting();
    // The serialise calls take variables by reference, as the same call fills them when reading,
    // so the values to write need names.
    int32_t one = 1;
    CommonCore::zdString stale("Stale");
    old.serializeInt("GameActorClassVersion", one);
    // A value is stored on purpose although version 1 does not define it. If the reader looked at
    // the key and not at the version, "Stale" would replace "Door".
    old.serializeString("associatedObject", stale);
    old.startReading();
    EXPECT_TRUE(copy->serialize(old));
    EXPECT_STREQ(copy->getAssociatedObject().c_str(), "Door");

    ZendelHost::Archive state;
    state.startWriting();
    EXPECT_TRUE(hero->serializeState(state));
    EXPECT_EQ(state.findValue("GameActorClassVersion")->integer, 1);
    // State data leaves the associated object out, as that belongs to the design data.
    EXPECT_EQ(state.findValue("associatedObject"), nullptr);

    // The chained copy carries the associated object.
    ASSERT_TRUE(copy->setAssociatedObject(nullptr));
    EXPECT_TRUE(hero->copyInto(copy));
    EXPECT_STREQ(copy->getAssociatedObject().c_str(), "Door");
    ZendelTest::releaseAndFree(hero);
    ZendelTest::releaseAndFree(copy);
}

// drawDebug draws the gizmo and drawDebugDetails the line to the associated object. The host
// records both, and the test reads the records instead of a picture.
TEST_F(ActorTest, DebugDrawingShowsTheGizmoAndTheLinkToTheAssociatedObject)
{
    TestActor* hero = spawnActor("Hero");
    TestActor* door = spawnActor("Door");
    door->setPosition({5, 6, 7});
    hero->setPosition({1, 2, 3});
    zdMatrix44 transform = hero->getWorldMatrix();

    EXPECT_FALSE(hero->drawDebug(transform.getRow(0), nullptr));
    ASSERT_EQ(host.debugDraw().gizmos().size(), 1u);
    EXPECT_EQ(host.debugDraw().gizmos()[0].size, 20.0f);
    EXPECT_EQ(host.debugDraw().gizmos()[0].layer, 1);
    // Element 12 is the X part of the translation, 1 for an actor at (1, 2, 3), which shows that
    // the gizmo stands at the actor.
    EXPECT_EQ(host.debugDraw().gizmos()[0].matrix[12], 1.0f);

    EXPECT_FALSE(hero->drawDebugDetails(transform.getRow(0), nullptr));
    EXPECT_TRUE(host.debugDraw().lines().empty()) << "no associated object";
    // The name is accepted without a check that such an object exists. The search happens when
    // drawing, and finding nothing draws nothing.
    ASSERT_TRUE(hero->setAssociatedObject("Nowhere"));
    EXPECT_FALSE(hero->drawDebugDetails(transform.getRow(0), nullptr));
    EXPECT_TRUE(host.debugDraw().lines().empty());
    ASSERT_TRUE(hero->setAssociatedObject("Door"));
    EXPECT_FALSE(hero->drawDebugDetails(transform.getRow(0), nullptr));
    // One line in total, so the two earlier calls added none. It runs from the actor's position to
    // that of the object found by name.
    ASSERT_EQ(host.debugDraw().lines().size(), 1u);
    const auto& line = host.debugDraw().lines()[0];
    EXPECT_EQ(line.from, (ZendelHost::Vec3{1, 2, 3}));
    EXPECT_EQ(line.to, (ZendelHost::Vec3{5, 6, 7}));
    EXPECT_EQ(line.red, 110);
    EXPECT_EQ(line.green, 80);
    EXPECT_EQ(line.blue, 0);
    EXPECT_EQ(line.alpha, 255);
    EXPECT_EQ(line.layer, 0);
    ZendelTest::releaseAndFree(hero);
    ZendelTest::releaseAndFree(door);
}
} // namespace
