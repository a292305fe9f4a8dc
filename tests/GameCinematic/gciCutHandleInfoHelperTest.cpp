// A cutscene's handle table: handles added without duplicates for engine
// objects, components, parameters and game actors of the stand-in host's
// scene, resolved back in a world, copied to another cutscene, marked to be
// destroyed with the mark's spread, and removed with every index kept right.
#include "support/HostFixture.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutHandleInfoHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciTrackAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using Helper = gciCutHandleInfoHelper;

// Drives the handle helper's static routines against cutscenes built fresh for each test. The
// fixture makes one world with a lamp, a bulb attached to it as a component, and three float
// parameters, then two empty cutscenes. Handles refer to their parent by index in the same table,
// through EngineResID, with -1 for no parent, so the tests follow those indices up from parameter
// to component to object. The ToDestroy flags are read back as a string, and the last test checks
// that indices held by animated objects and tracks move with the table.
class gciCutHandleInfoHelperTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        ZendelTest::HostTest::SetUp();
        world = &host.scene().createWorld("castle.zle");
        lamp = &host.scene().createObject(*world, "Lamp");
        bulb = &host.scene().createObject(*world, "Bulb", lamp);
        host.scene().makeComponent(*bulb);
        // Without this attachment the bulb would have no parent object, and the tests that expect
        // its handle below the lamp's would not hold.
        ASSERT_TRUE(lamp->attachComponent(bulb->getId()));
        host.parameters().setFloat(lamp->getId(), "LIGHT\\Power", 2.0f);
        host.parameters().setFloat(lamp->getId(), "LIGHT\\Range", 5.0f);
        host.parameters().setFloat(bulb->getId(), "BULB\\Glow", 1.0f);
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        other = static_cast<gciCutscene*>(gciCutscene::create());
    }
    void TearDown() override
    {
        // Only the test that creates a game actor sets this; elsewhere it stays null and there is
        // nothing to release.
        if (master)
        {
            master->release(true);
            master->destroy(gcoGameObject::kDestroyFree);
        }
        // The cutscenes are destroyed while the world and the host still exist; the base fixture's
        // teardown comes last.
        cutscene->destroy(gcoGameObject::kDestroyFree);
        other->destroy(gcoGameObject::kDestroyFree);
        host.scene().destroyWorld(*world);
        ZendelTest::HostTest::TearDown();
    }
    Zendel::zdiWorld* zdiWorldOf() { return lamp->getWorld(); }
    // Gives one character per handle in index order, x for marked and a dot for unmarked, so
    // ".x..." means that only handle 1 of five is marked.
    std::string marks() const
    {
        std::string out;
        for (int32_t i = 0; i < cutscene->getHandleCount(); ++i)
            out += cutscene->getHandleInfo(i)->ToDestroy ? 'x' : '.';
        return out;
    }
    // Writes the flags directly instead of calling setToDestroy, so no spreading to parents or
    // children takes part in the reset.
    void clearMarks()
    {
        for (int32_t i = 0; i < cutscene->getHandleCount(); ++i)
            cutscene->getHandleInfo(i)->ToDestroy = false;
    }

    ZendelHost::World* world = nullptr;
    ZendelHost::EngineObject* lamp = nullptr;
    ZendelHost::EngineObject* bulb = nullptr;
    gciCutscene* cutscene = nullptr;
    gciCutscene* other = nullptr;
    gcoGameActor* master = nullptr;
};

TEST_F(gciCutHandleInfoHelperTest, HandlesAreAddedOnceAndResolveBackInTheWorld)
{
    // Adding a parameter also adds the object that owns it, which is why one call leaves two
    // handles in the table.
    const int32_t power = Helper::addEnginePropertyHandle(*cutscene, lamp->getHandle(), "LIGHT\\Power");
    EXPECT_EQ(Helper::addEnginePropertyHandle(*cutscene, lamp->getHandle(), "LIGHT\\Power"), power);
    EXPECT_EQ(cutscene->getHandleCount(), 2); // the lamp and its parameter
    const int32_t lampIndex = Helper::addObjectHandle(*cutscene, lamp->getHandle());
    EXPECT_EQ(cutscene->getHandleInfo(power)->EngineResID, lampIndex);

    // A component object goes below the object it is attached to.
    const int32_t glow = Helper::addEnginePropertyHandle(*cutscene, bulb->getHandle(), "BULB\\Glow");
    // The bulb was not added by a call of its own; its handle came in as the parent of the glow
    // parameter.
    const int32_t bulbIndex = cutscene->getHandleInfo(glow)->EngineResID;
    EXPECT_EQ(cutscene->getHandleInfo(bulbIndex)->HandleType, gciHandleInfo::ENGINE_COMPONENT);
    EXPECT_EQ(cutscene->getHandleInfo(bulbIndex)->EngineResID, lampIndex);
    EXPECT_EQ(Helper::addEngineObjectHandle(*cutscene, bulb->getHandle()), -1) << "a component is no object";
    EXPECT_EQ(Helper::addEngineComponentHandle(*cutscene, lamp->getHandle()), -1) << "an object is no component";

    // A game actor below its engine object, and a game parameter below it.
    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Master");
    // The actor is bound to the engine object whose handle is passed in, and that object becomes
    // the parent of the actor's handle.
    master = gcoInstanceAs<gcoGameActor>(gciGacCutMaster::createWithArg(engine.getHandle()));
    ASSERT_NE(master, nullptr);
    // The value is stored under the engine object's id, not under the actor, and has to exist
    // before its handle is added.
    host.cutscenes().gameParameters().setFloat(engine.getId(), "M\\Speed", 1.0f);
    const int32_t speed = Helper::addGamePropertyHandleFor(*cutscene, master, "M\\Speed");
    ASSERT_GE(speed, 0);
    const int32_t actorIndex = cutscene->getHandleInfo(speed)->EngineResID;
    EXPECT_EQ(cutscene->getHandleInfo(actorIndex)->HandleType, gciHandleInfo::GAME_ACTOR);
    EXPECT_EQ(Helper::addGameObjectHandle(*cutscene, cutscene), -1) << "a cutscene is no actor";
    // With -1 as the owner there is nothing to put the parameter below, so the add is refused.
    EXPECT_EQ(Helper::addGamePropertyHandle(*cutscene, -1, "M\\Speed"), -1);

    // Resolution from the world.
    Zendel::zdiWorld* in = zdiWorldOf();
    EXPECT_EQ(Helper::resolveHandleIndex(*cutscene, in, lampIndex), lamp->getHandle());
    // A parameter has no object of its own to return, so 1 only says that it was found, and 0 that
    // it was not.
    EXPECT_EQ(Helper::resolveHandleIndex(*cutscene, in, power), 1u);
    EXPECT_EQ(Helper::resolveHandleIndex(*cutscene, in, bulbIndex), bulb->getHandle());
    EXPECT_EQ(Helper::resolveHandleIndex(*cutscene, in, glow), 1u);
    // A game actor resolves to its own address, unlike engine objects, which resolve to their
    // engine handle.
    EXPECT_EQ(Helper::resolveHandleIndex(*cutscene, in, actorIndex), reinterpret_cast<gciBoundObject>(master));
    EXPECT_EQ(Helper::resolveHandleIndex(*cutscene, in, speed), 1u);
    EXPECT_EQ(Helper::resolveHandleIndex(*cutscene, in, -1), 0u);
    // Handles keep names, so renaming the object breaks the lookup of everything below it. This
    // comes after the other world lookups because they need the old name.
    lamp->rename("Gone");
    EXPECT_EQ(Helper::resolveHandleIndex(*cutscene, in, power), 0u) << "its object is not found by name";

    // The engine object up a chain, from the player's bound objects.
    CommonCore::zdVector<gciBoundObject> bound;
    for (int32_t i = 0; i < cutscene->getHandleCount(); ++i)
        bound.pushBack(static_cast<gciBoundObject>(100 + i));
    // The bound values are made up as 100 plus the index, so the result tells which entry was
    // picked. The walk goes from glow to bulb to lamp, and the lamp at index 0 gives 100.
    EXPECT_EQ(Helper::resolveToEngineObject(*cutscene, glow, bound), 100u + uint32_t(lampIndex));
    EXPECT_EQ(Helper::getBoundObject(-1, bound), 0u);

    // A copy brings the parent chain along, once.
    const int32_t copied = Helper::copyHandleInto(*cutscene, cutscene->getHandleInfo(glow), *other);
    // Glow, bulb and lamp make three; the lamp's power parameter is not on the parent chain and
    // stays behind.
    EXPECT_EQ(other->getHandleCount(), 3);
    EXPECT_EQ(Helper::copyHandleInto(*cutscene, cutscene->getHandleInfo(glow), *other), copied);
    EXPECT_STREQ(other->getHandleInfo(other->getHandleInfo(copied)->EngineResID)->Str1.c_str(), "Bulb");
}

TEST_F(gciCutHandleInfoHelperTest, DestroyMarksSpreadToChildrenAndToParentsLeftWithoutChildren)
{
    // The table becomes lamp 0, power 1, range 2, bulb 3, glow 4, which is the order of the
    // characters in each expected string.
    const int32_t power = Helper::addEnginePropertyHandle(*cutscene, lamp->getHandle(), "LIGHT\\Power"); // 1
    const int32_t range = Helper::addEnginePropertyHandle(*cutscene, lamp->getHandle(), "LIGHT\\Range"); // 2
    const int32_t glow = Helper::addEnginePropertyHandle(*cutscene, bulb->getHandle(), "BULB\\Glow");    // 4
    ASSERT_EQ(marks(), ".....");

    Helper::setToDestroy(*cutscene, power, true);
    EXPECT_EQ(marks(), ".x...") << "the lamp keeps its other children";
    Helper::setToDestroy(*cutscene, range, true);
    EXPECT_EQ(marks(), ".xx..") << "the lamp keeps its component";
    // The bulb's only parameter goes, so does the bulb, and with it the
    // lamp's last child.
    Helper::setToDestroy(*cutscene, glow, true);
    EXPECT_EQ(marks(), "xxxxx");
    EXPECT_TRUE(Helper::isMarkedToDestroy(*cutscene, cutscene->getHandleInfo(glow)));

    // Adding a marked handle again gives it and its ancestors back.
    clearMarks();
    // Marking the root shows the downward spread: lamp 0 takes power, range and bulb, and the bulb
    // takes glow.
    Helper::setToDestroy(*cutscene, 0, true);
    EXPECT_EQ(marks(), "xxxxx");
    EXPECT_EQ(Helper::addEnginePropertyHandle(*cutscene, bulb->getHandle(), "BULB\\Glow"), glow);
    // Glow 4, bulb 3 and lamp 0 are cleared, while power and range keep their marks because they
    // are not ancestors of glow.
    EXPECT_EQ(marks(), ".xx..");
    EXPECT_FALSE(Helper::isMarkedToDestroy(*cutscene, cutscene->getHandleInfo(glow)));
    EXPECT_TRUE(Helper::isSelfOrAncestor(*cutscene, 0, glow));
    // Power and glow share the lamp as an ancestor, but neither lies above the other.
    EXPECT_FALSE(Helper::isSelfOrAncestor(*cutscene, power, glow));

    // Only the only child of a parent takes its parent along.
    clearMarks();
    Helper::setToDestroy(*cutscene, glow, true);
    // The bulb loses its last unmarked child and is marked too; the spread stops at the lamp,
    // which still has power and range.
    EXPECT_EQ(marks(), "...xx");
}

TEST_F(gciCutHandleInfoHelperTest, RemovingAHandleRenumbersEverythingAfterIt)
{
    // Five engine objects in a chain 0 <- 1 <- 2 <- 3 <- 4 of parents.
    for (int32_t i = 0; i < 5; ++i)
    {
        gciHandleInfo info;
        info.HandleType = gciHandleInfo::ENGINE_PROPERTY;
        // The first handle gets parent -1 and so is the root of the chain.
        info.EngineResID = i - 1;
        info.Str1 = ("p" + std::to_string(i)).c_str();
        ASSERT_EQ(Helper::addHandleInfo(*cutscene, info), i);
    }
    auto* object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
    object->ResCutObjID = 2;
    // The four tracks cover the removed index 2, two indices after it and one before it, so every
    // way an index can change is seen.
    for (int32_t i : {2, 3, 4, 1})
        object->addTrack(CommonCore::create<gciTrackAction>("tests", 1, i, object, nullptr));
    // The object must belong to the cutscene before the removal, since its indices are to be
    // corrected along with the table.
    cutscene->addAnimatedObject(object);

    Helper::removeHandleInfo(*cutscene, 2, -1);
    ASSERT_EQ(cutscene->getHandleCount(), 4);
    EXPECT_EQ(cutscene->getHandleInfo(2)->EngineResID, -1) << "p3 lost its parent";
    // Old handle 4 now sits at 3, and its parent index went from 3 to 2 because p3 moved down one
    // place.
    EXPECT_EQ(cutscene->getHandleInfo(3)->EngineResID, 2) << "p4 follows p3 down";
    EXPECT_EQ(object->ResCutObjID, -1);
    std::vector<int32_t> tracks;
    for (const gciTrack* track : object->getTracks())
        tracks.push_back(track->ResCutObjID);
    // Read in track order: 2 was removed and becomes -1, 3 becomes 2, 4 becomes 3, and 1 lies
    // before the gap and stays.
    EXPECT_EQ(tracks, (std::vector<int32_t>{-1, 2, 3, 1}));

    // Camera filters.
    cutscene->getHandleInfo(0)->Str2 = "CutCamera";
    // A filter of -1 accepts handle 3 although its class name is not a camera's.
    EXPECT_TRUE(Helper::isCameraHandle(-1, *cutscene, 3));
    EXPECT_TRUE(Helper::isCameraHandle(1, *cutscene, 0));
    EXPECT_FALSE(Helper::isCameraHandle(2, *cutscene, 0));
    EXPECT_FALSE(Helper::isCameraHandle(1, *cutscene, 1));
    // Only four handles are left, so index 9 is out of range and yields false instead of a read
    // past the table.
    EXPECT_FALSE(Helper::isCameraHandle(1, *cutscene, 9));
}
} // namespace
