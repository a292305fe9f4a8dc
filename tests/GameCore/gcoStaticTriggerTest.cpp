// Static triggers and their targets: the trigger's volume and filter, and the
// target's per-frame poll telling the triggers it overlaps of its owner
// entering, staying and leaving.
#include "GameCore/ActorWorldFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoStaticTrigger.h"
#include "Game/GameCore/gcoStaticTriggerTarget.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "hostArchive.h"

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// Shared by all hatches, because the class factory makes them from a handle alone and has no way
// to pass a log in.
std::vector<std::string> g_log;

class Mover : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    // The factory receives the engine object's handle as a plain integer and builds the actor
    // around it.
    static gcoGameObject* createWithArg(uintptr_t handle)
    {
        return createAroundHandle<Mover>(handle, "GameCoreTest\\Mover.h", __LINE__);
    }
};
// The statics declared by GCO_DECLARE_CLASS are defined here. The record must come before the flag
// below, whose initialiser registers it under the name that spawn() asks for.
gcoGameObjectDefinition Mover::s_classDefinition;
const char* Mover::getRegisteredName() { return "StaticTestMover"; }
[[maybe_unused]] const bool s_moverRegistered = Mover::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(Mover), &Mover::getRegisteredName, &Mover::createWithArg);

// A trigger that writes each notification to g_log and can be told to refuse a target or to
// destroy itself during a leave.
class Hatch : public gcoStaticTrigger
{
    GCO_DECLARE_CLASS()

public:
    using gcoStaticTrigger::gcoStaticTrigger;
    static gcoGameObject* createWithArg(uintptr_t handle)
    {
        return createAroundHandle<Hatch>(handle, "GameCoreTest\\Hatch.h", __LINE__);
    }
    // While this returns false the target does not take the trigger in, so there is no enter, no
    // stay and later no leave.
    bool checkConditions() override { return !refuse; }
    void onTargetEnter(gcoGameActor* owner) override { note("enter", owner); }
    void onTargetStay(gcoGameActor* owner) override { note("stay", owner); }
    void onTargetLeave(gcoGameActor* owner) override
    {
        // The note is written first, because destroying the engine object may take this trigger
        // with it; no member may be used after that call.
        note("leave", owner);
        if (selfDestroyOnLeave)
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService)->destroyObject(getEngineId());
    }
    void note(const char* what, gcoGameActor* owner)
    {
        // Gives lines such as "HatchA enter Mover", with "-" for a missing owner.
        g_log.push_back(std::string(getName()) + " " + what + " " + (owner ? owner->getName() : "-"));
    }
    bool refuse = false;
    bool selfDestroyOnLeave = false;
};
gcoGameObjectDefinition Hatch::s_classDefinition;
const char* Hatch::getRegisteredName() { return "StaticTestHatch"; }
[[maybe_unused]] const bool s_hatchRegistered = Hatch::s_classDefinition.initWithArgFactory(
    &gcoStaticTrigger::s_classDefinition, sizeof(Hatch), &Hatch::getRegisteredName, &Hatch::createWithArg);

class StaticTriggerTest : public ZendelTest::ActorWorldTest
{
protected:
    void SetUp() override
    {
        ActorWorldTest::SetUp();
        g_log.clear();
        mover = spawn("Mover", "StaticTestMover");
        mover->setEnabled(true);
        // The component's engine object has to exist first, since createByName() is given its id.
        ZendelHost::EngineObject& object = addComponentObject(mover, "StaticTriggerTarget");
        target =
            static_cast<gcoStaticTriggerTarget*>(gcoGameComponent::createByName("StaticTriggerTarget", object.getId()));
        ASSERT_NE(target, nullptr);
        // Attaching is what makes the mover the owner, the actor named in the notifications.
        target->attachToEngineActor(mover->getHandle(), 0);
        ASSERT_EQ(target->getOwner(), mover);
        // Overlaps are set on the volume of the target's own engine object, found through its id;
        // the tests use it to decide what the next poll sees.
        ZendelHost::EngineObject* volumeObject = scene().object(target->getTargetId());
        ASSERT_NE(volumeObject, nullptr);
        volume = volumeObject->triggerVolume();
        ASSERT_NE(volume, nullptr);
        // The target acts only when time has passed, so the frame needs a duration above zero.
        frame.durations[0] = 1.0f / 30.0f;
    }
    void TearDown() override
    {
        // The world goes first, so that whatever its triggers still log is cleared and does not
        // reach the next test.
        scene().destroyWorld(*world);
        g_log.clear();
        ActorWorldTest::TearDown();
    }
    // The default mask of 7 lets enter, stay and leave through. Masks are set before
    // initComponents(), which sets up the trigger's volume.
    Hatch* hatch(const char* name, uint32_t events = 7)
    {
        auto* made = static_cast<Hatch*>(spawn(name, "StaticTestHatch"));
        made->setEventMask(events);
        made->initComponents();
        return made;
    }
    // Runs one frame and returns only what that frame logged.
    std::vector<std::string> poll()
    {
        g_log.clear();
        target->update(&frame);
        return g_log;
    }
    using Log = std::vector<std::string>;
    gcoGameActor* mover = nullptr;
    gcoStaticTriggerTarget* target = nullptr;
    ZendelHost::TriggerVolume* volume = nullptr;
    gcoFrameData frame;
};

TEST_F(StaticTriggerTest, TargetTellsTriggersOfItsOwnerEnteringStayingAndLeaving)
{
    Hatch* a = hatch("HatchA");
    Hatch* b = hatch("HatchB", gcoStaticTrigger::kEventLeave);
    ZendelHost::EngineObject& rock = scene().createObject(*world, "Rock");
    // The rock is no trigger and the mover is the owner itself; both ids must be passed over
    // without a trace in the log or the count.
    volume->setOverlaps({a->getEngineId(), rock.getId(), b->getEngineId(), mover->getEngineId()});
    EXPECT_EQ(poll(), (Log{"HatchA enter Mover", "HatchA stay Mover"}));
    // HatchB is inside as well, although its mask kept the enter and the stay silent. The mask
    // filters the notifications, not the membership.
    EXPECT_EQ(target->getInsideCount(), 2);
    EXPECT_TRUE(a->hasObserver(target));

    volume->setOverlaps({a->getEngineId()});
    // Stays are told while the overlaps are read, leaves afterwards for the triggers that were not
    // among them.
    EXPECT_EQ(poll(), (Log{"HatchA stay Mover", "HatchB leave Mover"}));
    EXPECT_EQ(target->getInsideCount(), 1);
    EXPECT_FALSE(b->hasObserver(target));

    // A frame without elapsed time changes nothing.
    volume->setOverlaps({});
    frame.durations[0] = 0.0f;
    // The overlaps are empty, so HatchA would have left if the frame had counted; it is still
    // inside and its leave comes in the next poll.
    EXPECT_TRUE(poll().empty());
    EXPECT_EQ(target->getInsideCount(), 1);

    // Reported twice: entered once, stays twice.
    frame.durations[0] = 0.1f;
    volume->setOverlaps({b->getEngineId(), b->getEngineId()});
    // HatchB listened for leaves only until now; with 7 its enter and stays become visible.
    b->setEventMask(7);
    EXPECT_EQ(poll(), (Log{"HatchB enter Mover", "HatchB stay Mover", "HatchB stay Mover", "HatchA leave Mover"}));
}

TEST_F(StaticTriggerTest, RefusedTriggersAndReleases)
{
    Hatch* a = hatch("HatchA");
    a->refuse = true;
    volume->setOverlaps({a->getEngineId()});
    EXPECT_TRUE(poll().empty());
    volume->setOverlaps({});
    EXPECT_TRUE(poll().empty()) << "never taken in: no leave";

    a->refuse = false;
    volume->setOverlaps({a->getEngineId()});
    poll();
    g_log.clear();
    // With false the release is silent and keeps the list; with true it sends the leaves and
    // empties it.
    target->release(false);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(target->getInsideCount(), 1);
    target->release(true);
    EXPECT_EQ(g_log, Log{"HatchA leave Mover"});
    EXPECT_EQ(target->getInsideCount(), 0);
    EXPECT_FALSE(a->hasObserver(target));

    // A destroyed trigger drops out without a leave.
    poll();
    ASSERT_EQ(target->getInsideCount(), 1);
    g_log.clear();
    // The target observes the triggers it is inside of, and so learns of the destruction without
    // another poll.
    scene().destroyObject(a->getEngineId());
    EXPECT_EQ(target->getInsideCount(), 0);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(StaticTriggerTest, FilterMaskIsReadAndPassedToTheVolume)
{
    // Spawned directly, not through hatch(), because that would run initComponents() before the
    // mask is there.
    auto* a = static_cast<Hatch*>(spawn("HatchA", "StaticTestHatch"));
    ZendelHost::Archive archive;
    archive.startWriting();
    a->setFilterMask(6);
    ASSERT_TRUE(a->serialize(archive));
    auto* b = static_cast<Hatch*>(spawn("HatchB", "StaticTestHatch"));
    archive.startReading();
    ASSERT_TRUE(b->serialize(archive));
    EXPECT_EQ(b->getFilterMask(), 6u);
    // Has to follow the read: this is where the mask reaches the volume. The 6 travels from HatchA
    // through the archive to HatchB and on to its volume.
    b->initComponents();
    ASSERT_NE(b->getVolume(), nullptr);
    auto* hostVolume = static_cast<ZendelHost::TriggerVolume*>(b->getVolume());
    EXPECT_EQ(hostVolume->filterMask(), 6u);
    EXPECT_TRUE(b->isEnabled()) << "reading design data enables";
    EXPECT_TRUE(hostVolume->isEnabled());
    b->setEnabled(false);
    EXPECT_FALSE(hostVolume->isEnabled());
    target->setFilterMask(2);
    EXPECT_EQ(volume->filterMask(), 2u);
}
TEST_F(StaticTriggerTest, TheEngineShowsTheTriggerAndAVolumeItCarriesIsTakenAsItsOwn)
{
    // Activation gives the trigger's node its display box.
    Hatch* a = hatch("HatchA");
    a->activate();
    const Zendel::zdiSceneNode node = a->getSceneNode();
    ASSERT_NE(node, 0u);
    ASSERT_NE(scene().node(node), nullptr);
    EXPECT_EQ(scene().node(node)->triggerBox, (std::vector<float>{20.0f, 20.0f, 220.0f, 30.0f}));
    // A second activation must reuse the node, not make another.
    a->activate();
    EXPECT_EQ(a->getSceneNode(), node);
    EXPECT_TRUE(a->drawDebugDetails(nullptr, nullptr));
    EXPECT_TRUE(a->drawDebug(nullptr, nullptr));
    // The flag tells the two draws apart: true came from drawDebugDetails(), false from
    // drawDebug().
    EXPECT_EQ(scene().triggerNodeDraws(),
              (std::vector<std::pair<Zendel::zdiSceneNode, bool>>{{node, true}, {node, false}}));

    // An engine object that already carries a trigger shape keeps it.
    auto* b = static_cast<Hatch*>(spawn("HatchB", "StaticTestHatch"));
    ZendelHost::EngineObject* carrier = scene().object(b->getEngineId());
    Zendel::zdiEngineId shapeId = 0;
    Zendel::zdiTriggerVolume* carried = nullptr;
    ASSERT_TRUE(scene().createTriggerShape(&shapeId, b->getHandle(), &carried));
    ZendelHost::EngineObject* shape = scene().object(shapeId);
    ASSERT_TRUE(carrier && shape);
    // The shape must hang on the carrier before initComponents() runs, since that call looks for
    // an existing one before using its own.
    carrier->setSubObject(gcoStaticTrigger::kTriggerShapeKind, shape->getHandle());
    b->setFilterMask(4);
    b->setEventMask(7);
    b->initComponents();
    EXPECT_EQ(b->getVolume(), carried);
    EXPECT_EQ(static_cast<ZendelHost::TriggerVolume*>(carried)->filterMask(), 4u);
    // Seen by a target through that volume.
    volume->setOverlaps({b->getEngineId()});
    EXPECT_EQ(poll(), (Log{"HatchB enter Mover", "HatchB stay Mover"}));
}

TEST_F(StaticTriggerTest, ReleasingTellsEveryTriggerOnceWhenOneDestroysItselfOnTheLeave)
{
    Hatch* a = hatch("HatchA");
    Hatch* b = hatch("HatchB");
    Hatch* c = hatch("HatchC");
    volume->setOverlaps({a->getEngineId(), b->getEngineId(), c->getEngineId()});
    poll();
    ASSERT_EQ(target->getInsideCount(), 3);
    // The first one goes with its engine object while it is told; the list
    // must neither skip the others nor touch it afterwards.
    a->selfDestroyOnLeave = true;
    g_log.clear();
    target->release(true);
    // All three leaves come in the order of entering, although HatchA is gone before HatchB is
    // told.
    EXPECT_EQ(g_log, (Log{"HatchA leave Mover", "HatchB leave Mover", "HatchC leave Mover"}));
    EXPECT_EQ(target->getInsideCount(), 0);
    // Only the two survivors are asked; the pointer to HatchA must not be used any more.
    EXPECT_FALSE(b->hasObserver(target));
    EXPECT_FALSE(c->hasObserver(target));
}
} // namespace
