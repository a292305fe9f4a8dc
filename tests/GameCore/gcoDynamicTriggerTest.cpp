// Dynamic triggers: the volume below the carrier actor, the per-frame poll
// (enter, stay, leave and the two filters), actors dropping out when
// released, release and destruction, and events forwarded to the actors
// inside; with the component's attachment to engine actors.
#include "GameCore/ActorWorldFixture.h"

#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "hostArchive.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

std::vector<std::string> g_log;

class TriggerActor : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle)
    {
        return createAroundHandle<TriggerActor>(handle, "GameCoreTest\\TriggerActor.h", __LINE__);
    }
    void onGameEvent(const gcoGameEvent* event) override
    {
        g_log.push_back("event " + getLabel() + " " + std::to_string(event->kind));
    }
    std::string getLabel() const { return std::string(getEngineObject()->getName()); }
};
gcoGameObjectDefinition TriggerActor::s_classDefinition;
const char* TriggerActor::getRegisteredName() { return "TriggerTestActor"; }
[[maybe_unused]] const bool s_actorRegistered =
    TriggerActor::s_classDefinition.initWithArgFactory(&gcoGameActor::s_classDefinition, sizeof(TriggerActor),
                                                       &TriggerActor::getRegisteredName, &TriggerActor::createWithArg);

// Records every hook; the filters answer from two sets of refused actors.
class TestTrigger : public gcoDynamicTrigger
{
    GCO_DECLARE_CLASS()

public:
    using gcoDynamicTrigger::gcoDynamicTrigger;
    static gcoGameObject* createWithArg(uintptr_t id)
    {
        return CommonCore::create<TestTrigger>("GameCoreTest\\TestTrigger.h", __LINE__,
                                               static_cast<Zendel::zdiEngineId>(id));
    }
    bool acceptsObject(gcoGameActor* actor) override { return !refused.count(actor); }
    bool checkConditions(gcoGameActor* actor) override
    {
        g_log.push_back("check " + name(actor));
        return !failing.count(actor);
    }
    void onObjectEnter(gcoGameActor* actor) override
    {
        g_log.push_back("enter " + name(actor));
        if (enterHook)
            enterHook(actor);
    }
    void onObjectStay(gcoGameActor* actor) override { g_log.push_back("stay " + name(actor)); }
    void onObjectLeave(gcoGameActor* actor) override { g_log.push_back("leave " + name(actor)); }

    static std::string name(gcoGameActor* actor) { return actor->getEngineObject()->getName(); }

    std::set<gcoGameActor*> refused;
    std::set<gcoGameActor*> failing;
    std::function<void(gcoGameActor*)> enterHook;
};
gcoGameObjectDefinition TestTrigger::s_classDefinition;
const char* TestTrigger::getRegisteredName() { return "TriggerTestTrigger"; }
[[maybe_unused]] const bool s_triggerRegistered =
    TestTrigger::s_classDefinition.initWithArgFactory(&gcoDynamicTrigger::s_classDefinition, sizeof(TestTrigger),
                                                      &TestTrigger::getRegisteredName, &TestTrigger::createWithArg);

class DynamicTriggerTest : public ZendelTest::ActorWorldTest
{
protected:
    void SetUp() override
    {
        ActorWorldTest::SetUp();
        g_log.clear();
        carrier = actor("Carrier");
        ZendelHost::EngineObject& object = addComponentObject(carrier, "TriggerTestTrigger");
        trigger = static_cast<TestTrigger*>(gcoGameComponent::createByName("TriggerTestTrigger", object.getId()));
        ASSERT_NE(trigger, nullptr);
        trigger->setEventMask(gcoDynamicTrigger::kEventEnter | gcoDynamicTrigger::kEventStay |
                              gcoDynamicTrigger::kEventLeave);
    }
    void TearDown() override
    {
        // Destroying the world releases and destroys every bound game object.
        scene().destroyWorld(*world);
        g_log.clear();
        ActorWorldTest::TearDown();
    }
    TriggerActor* actor(const std::string& name) { return static_cast<TriggerActor*>(spawn(name, "TriggerTestActor")); }
    // Attaches the trigger to its carrier and answers the host's volume.
    ZendelHost::TriggerVolume* attach()
    {
        trigger->attachToEngineActor(engineOf(carrier)->getHandle(), 0);
        ZendelHost::EngineObject* object = scene().object(trigger->getTriggerId());
        return object ? object->triggerVolume() : nullptr;
    }
    void overlap(ZendelHost::TriggerVolume* volume, const std::vector<gcoGameActor*>& actors)
    {
        std::vector<Zendel::zdiEngineId> ids;
        for (gcoGameActor* a : actors)
            ids.push_back(a->getEngineId());
        volume->setOverlaps(ids);
    }
    std::vector<std::string> poll()
    {
        g_log.clear();
        trigger->update(nullptr);
        return g_log;
    }
    std::vector<gcoGameActor*> inside() const
    {
        std::vector<gcoGameActor*> out;
        for (int32_t i = 0; i < trigger->getInsideCount(); ++i)
            out.push_back(trigger->getInside(i));
        return out;
    }

    using Log = std::vector<std::string>;
    TriggerActor* carrier = nullptr;
    TestTrigger* trigger = nullptr;
};

TEST_F(DynamicTriggerTest, AttachingCreatesTheVolumeBelowTheCarrierAndShapesAndSwitchesIt)
{
    // No volume yet: the poll, the filter and the volume switch do nothing.
    trigger->setFilterMask(7);
    trigger->update(nullptr);
    trigger->setEnabled(true);
    EXPECT_EQ(trigger->getVolume(), nullptr);

    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(static_cast<Zendel::zdiTriggerVolume*>(volume), trigger->getVolume());
    EXPECT_TRUE(trigger->isAttached());
    EXPECT_EQ(trigger->getOwner(), carrier);
    const auto& attached = engineOf(carrier)->components();
    EXPECT_NE(std::find(attached.begin(), attached.end(), trigger->getTriggerId()), attached.end());
    // Attaching again neither creates a second volume nor attaches twice.
    Zendel::zdiEngineId id = trigger->getTriggerId();
    attach();
    EXPECT_EQ(trigger->getTriggerId(), id);

    trigger->setSquareShape(2.0f, -1.0f, 3.0f);
    EXPECT_EQ(volume->shape(), ZendelHost::TriggerVolume::Shape::Box);
    EXPECT_EQ(volume->boxMin(), (std::array<float, 4>{-2.0f, -2.0f, -1.0f, 0.0f}));
    EXPECT_EQ(volume->boxMax(), (std::array<float, 4>{2.0f, 2.0f, 3.0f, 0.0f}));
    trigger->setCylinderShape(1.5f, 0.0f, 4.0f);
    EXPECT_EQ(volume->shape(), ZendelHost::TriggerVolume::Shape::Cylinder);
    EXPECT_EQ(volume->highest(), 4.0f);
    trigger->setFilterMask(5);
    EXPECT_EQ(volume->filterMask(), 5u);

    trigger->setEnabled(true);
    EXPECT_TRUE(volume->isEnabled());
    trigger->setEnabled(false);
    EXPECT_FALSE(volume->isEnabled());
}

TEST_F(DynamicTriggerTest, AShapeSetterCreatesTheVolumeAndARefusedAttachIsRetried)
{
    trigger->setSphereShape(3.0f);
    ASSERT_NE(trigger->getVolume(), nullptr);
    ZendelHost::TriggerVolume* volume = scene().object(trigger->getTriggerId())->triggerVolume();
    EXPECT_EQ(volume->shape(), ZendelHost::TriggerVolume::Shape::Sphere);
    EXPECT_EQ(volume->radius(), 3.0f);

    engineOf(carrier)->setRefuseAttach(true);
    attach();
    EXPECT_FALSE(trigger->isAttached());
    engineOf(carrier)->setRefuseAttach(false);
    attach();
    EXPECT_TRUE(trigger->isAttached());
}

TEST_F(DynamicTriggerTest, PollEntersOnceLeavesFromTheBackAndKeepsTheArrayWithoutGaps)
{
    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    TriggerActor* a = actor("A");
    TriggerActor* b = actor("B");
    TriggerActor* c = actor("C");
    ZendelHost::EngineObject& bare = scene().createObject(*world, "Rock"); // no game actor

    // Listed twice: entered once; a newcomer gets enter then stay.
    volume->setOverlaps({a->getEngineId(), bare.getId(), b->getEngineId(), a->getEngineId(), c->getEngineId()});
    EXPECT_EQ(poll(),
              (Log{"check A", "enter A", "stay A", "check B", "enter B", "stay B", "check C", "enter C", "stay C"}));
    EXPECT_EQ(inside(), (std::vector<gcoGameActor*>{a, b, c}));
    EXPECT_TRUE(a->hasObserver(trigger));

    // Kept actors only stay; two leaving in one poll go from the back.
    overlap(volume, {b});
    EXPECT_EQ(poll(), (Log{"stay B", "leave C", "leave A"}));
    EXPECT_EQ(inside(), (std::vector<gcoGameActor*>{b}));
    EXPECT_FALSE(a->hasObserver(trigger));
    EXPECT_FALSE(c->hasObserver(trigger));

    // A leaver's place goes to the last element, newcomers of the same poll included.
    overlap(volume, {a, c});
    EXPECT_EQ(poll(), (Log{"check A", "enter A", "stay A", "check C", "enter C", "stay C", "leave B"}));
    EXPECT_EQ(inside(), (std::vector<gcoGameActor*>{c, a}));
    overlap(volume, {c, b});
    EXPECT_EQ(poll(), (Log{"stay C", "check B", "enter B", "stay B", "leave A"}));
    EXPECT_EQ(inside(), (std::vector<gcoGameActor*>{c, b}));
}

// A callback that destroys an actor (its engine object goes with it) in the
// middle of a poll: the destroyed one drops out silently, nobody else is told
// the wrong thing, and its entry of the overlap list is not read again.
TEST_F(DynamicTriggerTest, PollStaysRightWhateverAnEnterCallbackDestroys)
{
    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    TriggerActor* a = actor("A");
    TriggerActor* b = actor("B");
    TriggerActor* c = actor("C");
    TriggerActor* n = actor("N");
    overlap(volume, {a, b, c});
    poll();
    ASSERT_EQ(inside(), (std::vector<gcoGameActor*>{a, b, c}));

    // A still overlaps but is destroyed by N's arrival; B and C have gone.
    const Zendel::zdiEngineId aId = a->getEngineId();
    trigger->enterHook = [&](gcoGameActor* entered)
    {
        if (entered == n)
            scene().destroyObject(aId);
    };
    overlap(volume, {a, n});
    EXPECT_EQ(poll(), (Log{"stay A", "check N", "enter N", "stay N", "leave C", "leave B"}));
    EXPECT_EQ(inside(), (std::vector<gcoGameActor*>{n}));
    EXPECT_FALSE(b->hasObserver(trigger));
    EXPECT_FALSE(c->hasObserver(trigger));

    // The destroyed actor listed after the newcomer that destroys it.
    TriggerActor* m = actor("M");
    overlap(volume, {n, m, b});
    poll();
    ASSERT_EQ(inside(), (std::vector<gcoGameActor*>{n, m, b}));
    const Zendel::zdiEngineId nId = n->getEngineId();
    TriggerActor* d = actor("D");
    trigger->enterHook = [&](gcoGameActor* entered)
    {
        if (entered == d)
            scene().destroyObject(nId);
    };
    volume->setOverlaps({d->getEngineId(), nId, m->getEngineId(), nId});
    EXPECT_EQ(poll(), (Log{"check D", "enter D", "stay D", "stay M", "leave B"}));
    EXPECT_EQ(inside(), (std::vector<gcoGameActor*>{d, m}));
    trigger->enterHook = nullptr;
}

TEST_F(DynamicTriggerTest, InsideListGrowsByWholeSteps)
{
    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    overlap(volume, {actor("A"), actor("B")});
    poll();
    ASSERT_EQ(trigger->getInsideCount(), 2);
    EXPECT_EQ(trigger->getInsideCapacity(), CommonCore::zdVector<gcoGameActor*>::kGrowth);
}

// The inside list's room comes with the volume: actors that hold room for
// their observers walk in during play without a block being asked.
TEST_F(DynamicTriggerTest, ActorsEnteringAVolumeAskForNoBlock)
{
    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    TriggerActor* a = actor("A");
    TriggerActor* b = actor("B");
    ASSERT_TRUE(a->reserveObservers(1));
    ASSERT_TRUE(b->reserveObservers(1));
    overlap(volume, {a, b});
    const uint64_t allocations = memory().allocationCount();
    poll();
    ASSERT_EQ(trigger->getInsideCount(), 2);
    EXPECT_EQ(memory().allocationCount(), allocations);
}

TEST_F(DynamicTriggerTest, FiltersDecideWhoEntersAndWhoStays)
{
    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    TriggerActor* a = actor("A");
    TriggerActor* b = actor("B");
    overlap(volume, {a, b});

    // A newcomer failing its conditions is asked again next poll and never leaves.
    trigger->failing.insert(a);
    EXPECT_EQ(poll(), (Log{"check A", "check B", "enter B", "stay B"}));
    overlap(volume, {b});
    EXPECT_EQ(poll(), (Log{"stay B"}));
    overlap(volume, {a, b});
    EXPECT_EQ(poll(), (Log{"check A", "stay B"}));
    EXPECT_FALSE(a->hasObserver(trigger));

    // An actor inside that stops being accepted leaves while still overlapping;
    // a refused newcomer is not even checked.
    trigger->failing.clear();
    trigger->refused = {a, b};
    EXPECT_EQ(poll(), (Log{"leave B"}));
    EXPECT_TRUE(inside().empty());
}

TEST_F(DynamicTriggerTest, EventMaskChoosesTheNotifications)
{
    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    TriggerActor* a = actor("A");
    struct Case
    {
        uint32_t mask;
        Log entering;
        Log leaving;
    };
    const std::vector<Case> cases = {
        {gcoDynamicTrigger::kEventStay, {"check A", "stay A"}, {}},
        {gcoDynamicTrigger::kEventEnter, {"check A", "enter A"}, {}},
        {gcoDynamicTrigger::kEventLeave, {"check A"}, {"leave A"}},
        {0, {"check A"}, {}},
    };
    for (const Case& c : cases)
    {
        trigger->setEventMask(c.mask);
        overlap(volume, {a});
        EXPECT_EQ(poll(), c.entering) << c.mask;
        EXPECT_EQ(trigger->getInsideCount(), 1);
        overlap(volume, {});
        EXPECT_EQ(poll(), c.leaving) << c.mask;
        EXPECT_EQ(trigger->getInsideCount(), 0);
    }
}

TEST_F(DynamicTriggerTest, EventsReachTheActorsInsideExceptLibraryEvents)
{
    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    TriggerActor* a = actor("A");
    TriggerActor* b = actor("B");
    overlap(volume, {b, a});
    poll();

    g_log.clear();
    gcoGameEvent library;
    library.kind = gcoGameEventKind::LIBRARY;
    trigger->onGameEvent(&library);
    EXPECT_TRUE(g_log.empty());
    gcoGameEvent gameplay;
    gameplay.kind = gcoGameEventKind::GAMEPLAY;
    trigger->onGameEvent(&gameplay);
    EXPECT_EQ(g_log, (Log{"event B 5", "event A 5"}));
}

TEST_F(DynamicTriggerTest, ReleasedActorsDropOutSilentlyAndReleaseTellsTheRestTheyLeave)
{
    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    TriggerActor* a = actor("A");
    TriggerActor* b = actor("B");
    TriggerActor* c = actor("C");
    overlap(volume, {a, b, c});
    poll();

    // Released while inside: removed, the last taking its place, no leave.
    g_log.clear();
    scene().destroyObject(a->getEngineId());
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(inside(), (std::vector<gcoGameActor*>{c, b}));
    overlap(volume, {b, c});
    EXPECT_EQ(poll(), (Log{"stay B", "stay C"}));

    // Release tells every actor inside, in order, stops observing and empties.
    g_log.clear();
    trigger->release(true);
    EXPECT_EQ(g_log, (Log{"leave C", "leave B"}));
    EXPECT_EQ(trigger->getInsideCount(), 0);
    EXPECT_FALSE(b->hasObserver(trigger));
    EXPECT_FALSE(c->hasObserver(trigger));
}

TEST_F(DynamicTriggerTest, DestroyedWithoutReleaseLeavesNoActorObservingIt)
{
    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    TriggerActor* a = actor("A");
    overlap(volume, {a});
    poll();
    ASSERT_TRUE(a->hasObserver(trigger));

    auto* record = static_cast<ZendelHost::EngineComponent*>(scene().getComponentList(trigger->getEngineComponent()));
    ASSERT_NE(record, nullptr);
    gcoDynamicTrigger* doomed = trigger;
    doomed->destroy(gcoGameObject::kDestroyFree);
    trigger = nullptr;
    EXPECT_EQ(record->getGameObject(), nullptr);
    // Releasing the actor now must not call into the freed trigger.
    g_log.clear();
    scene().destroyObject(a->getEngineId());
    EXPECT_TRUE(g_log.empty());
}

class ComponentAttachTest : public ZendelTest::ActorWorldTest
{
protected:
    void TearDown() override
    {
        scene().destroyWorld(*world);
        ActorWorldTest::TearDown();
    }
};

TEST_F(ComponentAttachTest, AttachingFollowsTheEngineActorAndItsEnabledState)
{
    gcoGameActor* hero = spawn("Hero", "TriggerTestActor");
    ZendelHost::EngineObject& object = addComponentObject(hero, "TriggerTestTrigger");
    gcoGameComponent* component = gcoGameComponent::createByName("TriggerTestTrigger", object.getId());
    ASSERT_NE(component, nullptr);
    Zendel::zdiHandle heroHandle = engineOf(hero)->getHandle();

    // A disabled actor: attached, not enabled.
    component->attachToEngineActor(heroHandle, 0);
    EXPECT_EQ(component->getOwner(), hero);
    EXPECT_FALSE(component->isEnabled());

    // An enabled actor enables the component.
    hero->setEnabled(true);
    component->attachToEngineActor(heroHandle, 0);
    EXPECT_TRUE(component->isEnabled());

    // An engine object without actor: no owner, enabled state unchanged.
    ZendelHost::EngineObject& rock = scene().createObject(*world, "Rock");
    component->attachToEngineActor(rock.getHandle(), 0);
    EXPECT_EQ(component->getOwner(), nullptr);
    EXPECT_TRUE(component->isEnabled());

    // Handle 0 detaches and disables.
    component->attachToEngineActor(heroHandle, 0);
    component->attachToEngineActor(0, 0);
    EXPECT_EQ(component->getOwner(), nullptr);
    EXPECT_FALSE(component->isEnabled());
}

// The component's own operations: its engine name, its definition, enabling
// refreshed only while enabled, and its archive section.
TEST_F(ComponentAttachTest, EngineNameDefinitionRefreshAndSection)
{
    gcoGameActor* hero = spawn("Hero", "TriggerTestActor");
    ZendelHost::EngineObject& object = addComponentObject(hero, "TriggerTestTrigger");
    gcoGameComponent* component = gcoGameComponent::createByName("TriggerTestTrigger", object.getId());
    ASSERT_NE(component, nullptr);

    EXPECT_STREQ(component->getEngineName(), object.getName());
    component->setEngineName("Sensor");
    EXPECT_STREQ(component->getEngineName(), "Sensor");
    EXPECT_EQ(component->getLibraryElement(), nullptr);
    EXPECT_TRUE(component->resetState());

    // Refreshing a disabled component applies nothing.
    ASSERT_FALSE(component->isEnabled());
    component->refreshEnabled(true);
    EXPECT_FALSE(component->isApplied());
    component->setEnabled(true);
    component->refreshEnabled(false);
    EXPECT_FALSE(component->isApplied());
    component->refreshEnabled(true);
    EXPECT_TRUE(component->isApplied());

    // Reading the section enables the component.
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(component->serialize(archive));
    EXPECT_NE(archive.findValue("GameComponentClassVersion"), nullptr);
    component->setEnabled(false);
    archive.startReading();
    ASSERT_TRUE(component->serialize(archive));
    EXPECT_TRUE(component->isEnabled());

    // Unbound: no name, renaming does nothing.
    component->setEngineComponent(0);
    EXPECT_EQ(component->getEngineName(), nullptr);
    component->setEngineName("Other");
    EXPECT_STREQ(object.getName(), "Sensor");
    component->destroy(gcoGameObject::kDestroyFree);
}
} // namespace

namespace
{
// A volume below the actor that stands for it with the flags.
ZendelHost::TriggerVolume* standFor(ZendelHost::Scene& scene, gcoGameActor* actor, uint32_t flags)
{
    Zendel::zdiEngineId id = 0;
    Zendel::zdiTriggerVolume* volume = nullptr;
    if (!scene.createTriggerShape(&id, actor->getHandle(), &volume) || !volume)
        return nullptr;
    volume->setFlags(flags);
    return static_cast<ZendelHost::TriggerVolume*>(volume);
}
} // namespace

// Without a list of its own, the host's volume reports what stands in it:
// each shape, turned with its carrier, reports an actor walking through it
// on the frames it is inside, so that the trigger hears one enter and one
// leave per crossing; an actor whose flags the filter does not name, or
// whose own volume is off, is never reported.
TEST_F(DynamicTriggerTest, TheHostReportsAnActorCrossingEachShapeOnceByWhereItStands)
{
    ZendelHost::TriggerVolume* volume = attach();
    ASSERT_NE(volume, nullptr);
    trigger->setFilterMask(4);
    TriggerActor* walker = actor("Walker");
    TriggerActor* stranger = actor("Stranger");
    TriggerActor* hidden = actor("Hidden");
    ASSERT_NE(standFor(scene(), walker, 4 | 1), nullptr);
    ASSERT_NE(standFor(scene(), stranger, 1), nullptr);
    ZendelHost::TriggerVolume* off = standFor(scene(), hidden, 4);
    ASSERT_NE(off, nullptr);
    off->setEnabled(false);
    // The carrier at (1000, 0, 0) turned a quarter about z: a box long on
    // its own x lies along the world's y.
    const float at[3] = {1000.0f, 0.0f, 0.0f};
    const float turned[3] = {0.0f, 0.0f, 90.0f};
    engineOf(carrier)->setPosition(at);
    engineOf(carrier)->setRotation(turned);
    const float boxMin[3] = {-400.0f, -100.0f, -100.0f};
    const float boxMax[3] = {400.0f, 100.0f, 100.0f};
    struct Shape
    {
        const char* name;
        std::function<void()> set;
    };
    const Shape shapes[] = {
        {"sphere", [&] { trigger->setSphereShape(100.0f); }},
        {"box", [&] { trigger->setBoxShape(boxMin, boxMax); }},
        {"cylinder", [&] { trigger->setCylinderShape(100.0f, -50.0f, 50.0f); }},
        {"capsule", [&] { volume->setCapsule(100.0f, -50.0f, 50.0f); }},
    };
    for (const Shape& shape : shapes)
    {
        SCOPED_TRACE(shape.name);
        shape.set();
        int enters = 0, leaves = 0;
        // Along the world's x through the carrier, there and back, at the
        // carrier's height and then 400 above it (out of every shape).
        for (float height : {0.0f, 400.0f})
            for (int pass = 0; pass < 2; ++pass)
                for (int step = 0; step <= 24; ++step)
                {
                    const float x = 1000.0f + (pass == 0 ? -600.0f + 50.0f * step : 600.0f - 50.0f * step);
                    const float where[3] = {x, 0.0f, height};
                    for (TriggerActor* a : {walker, stranger, hidden})
                        engineOf(a)->setPosition(where);
                    for (const std::string& line : poll())
                    {
                        enters += line == "enter Walker";
                        leaves += line == "leave Walker";
                        EXPECT_EQ(line.find("Stranger"), std::string::npos) << line;
                        EXPECT_EQ(line.find("Hidden"), std::string::npos) << line;
                    }
                }
        // A last step far away: whoever is inside leaves.
        const float away[3] = {5000.0f, 0.0f, 0.0f};
        engineOf(walker)->setPosition(away);
        for (const std::string& line : poll())
            leaves += line == "leave Walker";
        EXPECT_EQ(enters, 2);
        EXPECT_EQ(leaves, 2);
    }
    // The turned box: 400 along the world's y from its centre is inside,
    // 150 along x is not.
    trigger->setBoxShape(boxMin, boxMax);
    const float alongY[3] = {1000.0f, 390.0f, 0.0f};
    engineOf(walker)->setPosition(alongY);
    const Log entering = poll();
    EXPECT_NE(std::find(entering.begin(), entering.end(), "enter Walker"), entering.end());
    const float alongX[3] = {1150.0f, 0.0f, 0.0f};
    engineOf(walker)->setPosition(alongX);
    EXPECT_EQ(poll(), (Log{"leave Walker"}));
}
