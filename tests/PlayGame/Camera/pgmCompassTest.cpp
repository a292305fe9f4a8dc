// The compass: its two editor buttons copying the host's shooting camera in
// and out, its level data, its picking box and activation, and its overlay.
#include "support/HostFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Camera/pgmCompass.h"
#include "hostArchive.h"
#include "hostZendel.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Drives a compass actor that sits on an engine object in a host world, and checks what each of
// its operations leaves behind in the host. The fixture builds the chain table, world, object,
// compass, and takes down the compass before the table. Camera data flows from the host's shooting
// camera into the compass, then back to the host, into a copy, or through an archive into a second
// compass. The remaining tests read the picking box, the engine object's state and the shapes
// recorded by the debug draw service.
class CompassTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        object = &host.scene().createObject(*world, "north");
        compass =
            gcoInstanceAs<pgmCompass>(gcoGameObjectDefinition::createByNameWithArg("Compass", object->getHandle()));
        ASSERT_NE(compass, nullptr);
    }
    void TearDown() override
    {
        // The test framework runs TearDown even after a fatal failure in SetUp, so the compass may
        // still be null here.
        if (compass)
        {
            compass->release(true);
            compass->destroy(gcoGameObject::kDestroyFree);
        }
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        HostTest::TearDown();
    }
    // The values are filled in even when the camera is absent, so the flag alone marks it as
    // missing. The four rectangle values all differ, which makes a swapped or shifted element show
    // up in the comparisons.
    void setHostCamera(bool present)
    {
        ZendelHost::Host::ShootingCamera& camera = host.shootingCamera();
        camera.present = present;
        camera.position = {10.0f, -20.0f, 30.0f};
        camera.scalar = 1500.0f;
        camera.rect = {-4.0f, 3.0f, 4.0f, -3.0f};
    }

    ZendelGame::gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    ZendelHost::EngineObject* object = nullptr;
    pgmCompass* compass = nullptr;
};

TEST_F(CompassTest, ButtonsCopyTheShootingCameraInAndOutOnlyWhenThereIsOne)
{
    gcoPropertyInterface properties;
    gcoGameObject* target = compass;
    // Nothing captured yet: applying leaves the host alone.
    ASSERT_TRUE(properties.setBool(target, "COMPASS\\SetCameraAsShooting", true));
    EXPECT_EQ(host.shootingCamera().useCount, 0);
    EXPECT_EQ(host.shootingCamera().setCount, 0);
    // No shooting camera: capturing captures nothing.
    setHostCamera(false);
    // The return value is true although nothing is captured, so it can't stand for success;
    // hasCameraData() is what tells.
    ASSERT_TRUE(properties.setBool(target, "COMPASS\\CaptureCameraShooting", true));
    EXPECT_FALSE(compass->hasCameraData());
    // Written false, neither button does anything.
    setHostCamera(true);
    ASSERT_TRUE(properties.setBool(target, "COMPASS\\CaptureCameraShooting", false));
    EXPECT_FALSE(compass->hasCameraData());

    ASSERT_TRUE(properties.setBool(target, "COMPASS\\CaptureCameraShooting", true));
    EXPECT_TRUE(compass->hasCameraData());
    EXPECT_EQ(compass->getCameraPosition(), CommonCore::zdVec3(10.0f, -20.0f, 30.0f));
    EXPECT_EQ(compass->getDistCamEye(), 1500.0f);
    const float* viewport = compass->getCameraOrthoViewport();
    EXPECT_EQ(std::vector<float>(viewport, viewport + 4), (std::vector<float>{-4.0f, 3.0f, 4.0f, -3.0f}));
    // Both buttons read back false even though the capture has just been written true: they
    // trigger an action and do not hold a state.
    for (const char* name : {"COMPASS\\SetCameraAsShooting", "COMPASS\\CaptureCameraShooting"})
        EXPECT_FALSE(properties.getBool(target, name)) << name;

    // The editor moved the camera; applying puts the captured set-up back.
    host.shootingCamera().position = {0.0f, 0.0f, 0.0f};
    host.shootingCamera().scalar = 1.0f;
    host.shootingCamera().rect = {};
    // Data is captured by now, so an unchanged use count here is due to the written false and not
    // to an empty compass.
    ASSERT_TRUE(properties.setBool(target, "COMPASS\\SetCameraAsShooting", false));
    EXPECT_EQ(host.shootingCamera().useCount, 0);
    ASSERT_TRUE(properties.setBool(target, "COMPASS\\SetCameraAsShooting", true));
    EXPECT_EQ(host.shootingCamera().useCount, 1);
    EXPECT_EQ(host.shootingCamera().position, (ZendelHost::Vec3{10.0f, -20.0f, 30.0f}));
    EXPECT_EQ(host.shootingCamera().scalar, 1500.0f);
    EXPECT_EQ(host.shootingCamera().rect, (std::array<float, 4>{-4.0f, 3.0f, 4.0f, -3.0f}));

    // A copy carries the set-up.
    pgmCompass copy;
    // The copy is a plain local without an engine object, so the set-up it answers with can come
    // only from copyInto().
    ASSERT_TRUE(compass->copyInto(&copy));
    EXPECT_TRUE(copy.hasCameraData());
    EXPECT_EQ(copy.getDistCamEye(), 1500.0f);
    EXPECT_EQ(copy.getCameraOrthoViewport()[3], -3.0f);
}

TEST_F(CompassTest, TheCameraSetUpTravelsWithTheLevelData)
{
    setHostCamera(true);
    compass->captureShootingCamera(true);
    ZendelHost::Archive written;
    written.startWriting();
    ASSERT_TRUE(compass->serialize(written));
    // The fields come first, unversioned, in their order.
    std::vector<std::string> keys;
    // Nine entries cover the camera fields: one flag, three position components, one distance and
    // four viewport values. Whatever follows them is not pinned down here.
    for (const ZendelHost::Archive::Entry& entry : written.entries())
        if (keys.size() < 9)
            keys.push_back(entry.key);
    // Components of one field share the same key, so only their order tells them apart; reordering
    // the writes would mix up the values on reading.
    EXPECT_EQ(keys, (std::vector<std::string>{"HasCameraData", "CameraPosition", "CameraPosition", "CameraPosition",
                                              "DistCamEye", "CameraOrthoViewport", "CameraOrthoViewport",
                                              "CameraOrthoViewport", "CameraOrthoViewport"}));

    // Reading uses a fresh archive and a fresh compass, so no value can survive from the writing
    // side.
    ZendelHost::Archive archive;
    archive.assign(written.entries());
    archive.startReading();
    pgmCompass read;
    ASSERT_TRUE(read.serialize(archive));
    EXPECT_TRUE(read.hasCameraData());
    EXPECT_EQ(read.getCameraPosition(), CommonCore::zdVec3(10.0f, -20.0f, 30.0f));
    EXPECT_EQ(read.getDistCamEye(), 1500.0f);
    EXPECT_EQ(read.getCameraOrthoViewport()[0], -4.0f);
    EXPECT_EQ(read.getCameraOrthoViewport()[2], 4.0f);
}

TEST_F(CompassTest, PicksByAFixedBoxAndActivatesItsEngineObject)
{
    // If the object's scale counted, a factor of 10 would turn the 250 limits below into 2500.
    const float large[3] = {10.0f, 10.0f, 10.0f};
    object->setScale(large);
    float minimum[3] = {};
    float maximum[3] = {};
    EXPECT_TRUE(compass->getBounds(0, minimum, maximum));
    EXPECT_EQ(std::vector<float>(minimum, minimum + 3), (std::vector<float>{-250.0f, -250.0f, -250.0f}));
    EXPECT_EQ(std::vector<float>(maximum, maximum + 3), (std::vector<float>{250.0f, 250.0f, 250.0f}));
    EXPECT_FALSE(compass->getBounds(2, minimum, maximum)); // other modes are the actor's
    // The refused call still writes its output: the 250 left by the call before has become 0.
    EXPECT_EQ(maximum[0], 0.0f);

    // Without this precondition the node check below would pass even if activate() created
    // nothing.
    ASSERT_EQ(object->getSceneNode(), 0u);
    compass->activate();
    EXPECT_EQ(object->state(), 1);
    const Zendel::zdiSceneNode node = object->getSceneNode();
    EXPECT_NE(node, 0u);
    compass->activate(); // an existing node is kept
    EXPECT_EQ(object->getSceneNode(), node);
}

TEST_F(CompassTest, TheOverlayMarksBothAxesInTheCompasssFrame)
{
    // Scaled by 2 and moved to (100, 0, 0).
    const float transform[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 100, 0, 0, 1};
    ZendelHost::DebugDrawService& draw = host.debugDraw();
    draw.clear();
    compass->drawDebugDetails(transform, nullptr);

    // Six axis lines and two diagonals for each of the three markers.
    ASSERT_EQ(draw.lines().size(), 12u);
    // The transform maps a local x to 2x + 100, so the end at 10100 is a local 5000.
    EXPECT_EQ(draw.lines()[0].to, (ZendelHost::Vec3{10100.0f, 0.0f, 0.0f}));
    // The translation acts on x alone: the same local 5000 along y ends at 10000, while x stays at
    // 100.
    EXPECT_EQ(draw.lines()[1].to, (ZendelHost::Vec3{100.0f, 10000.0f, 0.0f}));
    EXPECT_EQ(draw.lines()[2].from, (ZendelHost::Vec3{100.0f, 40.0f, 0.0f}));
    EXPECT_EQ(draw.lines()[0].alpha, 30);

    int cones = 0;
    // These pointers refer to shapes held by the draw service, so nothing may be drawn or cleared
    // before the last check.
    std::vector<const ZendelHost::DebugDrawService::FrameShape*> circles;
    const ZendelHost::DebugDrawService::FrameShape* lastCone = nullptr;
    for (const auto& shape : draw.frameShapes())
    {
        if (shape.cone)
        {
            ++cones;
            // Overwritten by each cone in turn, so after the loop it holds the one drawn last,
            // which the checks at the end rely on.
            lastCone = &shape;
            EXPECT_EQ(shape.size[0], 500.0f);
        }
        else
            circles.push_back(&shape);
    }
    EXPECT_EQ(cones, 6);
    ASSERT_EQ(circles.size(), 2u);
    for (const auto* circle : circles)
    {
        EXPECT_FLOAT_EQ(circle->size[0], 700.0f); // 350 × the frame's scale
        // Both circles are centred on the X axis end, at 2 * 5000 + 100; they differ in their
        // layer.
        EXPECT_EQ(circle->matrix[12], 10100.0f);
        EXPECT_EQ(circle->red, 255);
    }
    EXPECT_EQ(circles[0]->layer, 2);
    EXPECT_EQ(circles[1]->layer, 0);
    // The green marker at the Y end, turned by 45 degrees.
    ASSERT_NE(lastCone, nullptr);
    EXPECT_EQ(lastCone->green, 255);
    EXPECT_FLOAT_EQ(lastCone->matrix[13], 10000.0f);
    // Scale and turn combine: 2 * cos 45° = 2 * sin 45° = 1.4142135. The negative element 4 fixes
    // the direction of the turn, which the two positive ones alone would leave open.
    EXPECT_NEAR(lastCone->matrix[0], 1.4142135f, 1e-5f);
    EXPECT_NEAR(lastCone->matrix[1], 1.4142135f, 1e-5f);
    EXPECT_NEAR(lastCone->matrix[4], -1.4142135f, 1e-5f);
}
} // namespace
