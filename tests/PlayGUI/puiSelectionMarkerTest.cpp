// The selection marker under a targeted actor, through the stand-in host's
// scene, parameter and animation services: made from its effect file at the
// current world's root, hidden until placed, shown and moved with the actor,
// hidden and released.
#include "support/CharacterTeardown.h"
#include "support/HostFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGUI/puiSelectionMarker.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "hostAnimation.h"
#include "hostParameters.h"

#include <variant>

namespace
{
using namespace ZendelGame;

// Sets up a current world with one actor in it for the marker to follow. The marker itself starts
// without an object, and each test calls create() when it needs one.
class SelectionMarkerTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The table goes to the world before the character is created by name on an object of that
        // world.
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        ZendelHost::EngineObject& object = host.scene().createObject(*world, "wolf");
        // The expected marker positions below are this position plus the offsets given to
        // placeAt().
        const float position[3] = {100.0f, 200.0f, 5.0f};
        object.setPosition(position);
        target = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        ASSERT_NE(target, nullptr);
    }
    void TearDown() override
    {
        // The marker is a member and outlives TearDown, so its object is released here while the
        // host is still up. The character goes before the instance table.
        marker.release();
        ZendelTest::destroyCharacter(target);
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        HostTest::TearDown();
    }

    // Looked up by handle on each call, so it is null once the object is gone. Tests that
    // dereference it need a live marker.
    ZendelHost::EngineObject* markerObject() { return host.scene().objectByHandle(marker.getHandle()); }
    // The marker object's "StopTraversal" as the module last wrote it.
    bool stopped()
    {
        // No value means the parameter was never written, which counts as not stopped. A true
        // result therefore proves that a write took place.
        const auto* value = host.parameters().value(markerObject()->getId(), "StopTraversal");
        return value && std::get<bool>(*value);
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    pgmGAcCharacter* target = nullptr;
    puiSelectionMarker marker;
};

// Needs no host, since the file name comes from a static function. The types 3 and -1 check both
// sides of the known range, which fall back to the first look.
TEST(SelectionMarkerFileTest, TypesOneAndTwoHaveTheSecondLook)
{
    const std::pair<int32_t, const char*> cases[] = {{0, "fxm_select01.pgz"},
                                                     {1, "fxm_select02.pgz"},
                                                     {2, "fxm_select02.pgz"},
                                                     {3, "fxm_select01.pgz"},
                                                     {-1, "fxm_select01.pgz"}};
    for (const auto& [type, file] : cases)
        EXPECT_STREQ(puiSelectionMarker::markerFileName(type), file) << type;
}

TEST_F(SelectionMarkerTest, CreatedAtTheWorldRootFromItsFileAndHiddenUntilPlaced)
{
    // A time other than zero, so that the start time checked below must have come from the host's
    // clock.
    host.setTime(3.0);
    ASSERT_TRUE(marker.create(2));
    ZendelHost::EngineObject* object = markerObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->sourceFile(), "fxm_select02.pgz");
    EXPECT_EQ(&object->world(), world);
    EXPECT_EQ(object->parent(), nullptr) << "at the world's root";
    const auto* effect = host.animation().effectAnimation(object->getId());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->index, 0);
    EXPECT_EQ(effect->startedAt, 3.0);
    // A fresh marker is not drawn until it is placed under an actor.
    EXPECT_FALSE(marker.isVisible());
    // Hiding is checked at three levels: the marker's own flag, the parameter written to the host,
    // and whether the host draws the object.
    EXPECT_TRUE(stopped());
    EXPECT_FALSE(object->isDrawn());
    marker.setVisible(false);
    EXPECT_FALSE(object->isDrawn()) << "hiding a hidden marker leaves it hidden";

    // Placing also shows the marker, without a call to setVisible(). The offsets are added to the
    // actor's position, so the height is 5 + 25 = 30.
    marker.placeAt(target, 0.0f, 0.0f, 25.0f);
    EXPECT_TRUE(marker.isVisible());
    EXPECT_TRUE(object->isDrawn());
    const float* at = object->getPosition();
    EXPECT_EQ((std::vector<float>(at, at + 3)), (std::vector<float>{100.0f, 200.0f, 30.0f}));
    // It follows the actor.
    const float moved[3] = {-50.0f, 10.0f, 0.0f};
    // The actor is moved through its engine object. The marker follows only at the next placeAt(),
    // which gives -50 + 1, 10 + 2 and 0 + 3.
    host.scene().objectByHandle(target->getEngineObject()->getHandle())->setPosition(moved);
    marker.placeAt(target, 1.0f, 2.0f, 3.0f);
    at = object->getPosition();
    EXPECT_EQ((std::vector<float>(at, at + 3)), (std::vector<float>{-49.0f, 12.0f, 3.0f}));
    marker.placeAt(nullptr, 0.0f, 0.0f, 0.0f);
    at = object->getPosition();
    EXPECT_EQ(at[0], -49.0f) << "no actor, no move";
}

TEST_F(SelectionMarkerTest, HiddenWithoutATargetAndShownAgainWithoutASecondObject)
{
    ASSERT_TRUE(marker.create(0));
    const Zendel::zdiHandle handle = marker.getHandle();
    const size_t objects = host.scene().objectCount();
    marker.placeAt(target, 0.0f, 0.0f, 25.0f);
    // Counted after placing, which has already shown the marker, so the setVisible(true) that
    // follows has nothing to change.
    const size_t writes = host.parameters().writes().size();
    marker.setVisible(true);
    EXPECT_EQ(host.parameters().writes().size(), writes) << "nothing written when unchanged";
    marker.setVisible(false);
    EXPECT_TRUE(stopped());
    EXPECT_FALSE(markerObject()->isDrawn());
    // The marker comes back on the same object: the handle and the object count stay as they were
    // after create().
    marker.placeAt(target, 0.0f, 0.0f, 25.0f);
    EXPECT_TRUE(markerObject()->isDrawn());
    EXPECT_EQ(marker.getHandle(), handle);
    EXPECT_EQ(host.scene().objectCount(), objects);

    // Made again (a new screen opening): the old object does not stay behind.
    ASSERT_TRUE(marker.create(1));
    // One object was destroyed and one made, so the old handle finds nothing and the count is
    // unchanged.
    EXPECT_EQ(host.scene().objectByHandle(handle), nullptr);
    EXPECT_EQ(host.scene().objectCount(), objects);
    EXPECT_FALSE(markerObject()->isDrawn()) << "shown before, hidden again when made anew";

    marker.release();
    EXPECT_EQ(marker.getHandle(), 0u);
    // The count was taken with the marker's object included, hence one less after the release.
    EXPECT_EQ(host.scene().objectCount(), objects - 1);
    marker.placeAt(target, 0.0f, 0.0f, 0.0f); // no object: nothing
    marker.setVisible(true);
    // Releasing twice is allowed; TearDown releases once more after this.
    marker.release();
}

TEST_F(SelectionMarkerTest, NoWorldNoMarkerAndAWorldGoneLeavesNothingToTouch)
{
    // Without a current world create() fails and leaves the handle at 0, and the same marker can
    // still be created once a world is set.
    host.scene().setCurrentWorld(nullptr);
    EXPECT_FALSE(marker.create(0));
    EXPECT_EQ(marker.getHandle(), 0u);
    host.scene().setCurrentWorld(world);
    ASSERT_TRUE(marker.create(0));
    // The level goes away with the marker in it.
    host.scene().destroyObject(markerObject()->getId());
    // The object was destroyed through the scene and not by release(), so the marker has to cope
    // with a handle that no longer finds anything. Placing, hiding and releasing must all pass
    // without an object, and release() still resets the handle to 0.
    marker.placeAt(target, 0.0f, 0.0f, 25.0f);
    marker.setVisible(false);
    marker.release();
    EXPECT_EQ(marker.getHandle(), 0u);
}
} // namespace
