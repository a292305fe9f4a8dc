// The stand-in host's view: a camera's direction and orientation derived
// from its position and look-at, and the view taken per frame.
#include "support/HostFixture.h"

namespace
{
using ZendelTest::HostTest;

TEST_F(HostTest, ACameraLooksFromItsPositionToItsLookAtAndIsRecordedPerFrame)
{
    ZendelHost::World& world = host.scene().createWorld("Level");
    const Zendel::zdiEngineId camera = host.scene().createObject(world, "View").getId();
    ZendelHost::ParameterService& params = host.parameters();
    host.setActiveCamera(camera);
    host.recordCamera(0); // no position yet: nothing taken
    EXPECT_TRUE(host.cameraRecord().frames().empty());

    const float position[3] = {0.0f, -100.0f, 100.0f};
    const float lookAt[3] = {0.0f, 0.0f, 0.0f};
    ASSERT_TRUE(params.setVec3(camera, "CAMERA\\CamPosition", position));
    ASSERT_TRUE(params.setVec3(camera, "CAMERA\\CamLookAt", lookAt));
    float direction[3] = {}, orientation[3] = {};
    ASSERT_TRUE(params.getVec3(camera, "CAMERA\\CamDirection", direction));
    EXPECT_NEAR(direction[1], 0.70710677f, 1e-6f);
    EXPECT_NEAR(direction[2], -0.70710677f, 1e-6f);
    // Heading +y (90 degrees) and 45 degrees down: (90 - 45, 0, 90 - 90).
    ASSERT_TRUE(params.getVec3(camera, "CAMERA\\CamOrientation", orientation));
    EXPECT_NEAR(orientation[0], 45.0f, 1e-4f);
    EXPECT_NEAR(orientation[2], 0.0f, 1e-4f);
    EXPECT_EQ(params.writes().size(), 2u); // the derived values are the engine's, not writes

    ASSERT_TRUE(params.setFloat(camera, "VIEW\\FOV", 55.0f));
    host.recordCamera(3);
    ASSERT_EQ(host.cameraRecord().frames().size(), 1u);
    const auto& frame = host.cameraRecord().frames()[0];
    EXPECT_EQ(frame.frame, 3);
    EXPECT_EQ(frame.position[1], -100.0f);
    EXPECT_EQ(frame.lookAt[2], 0.0f);
    EXPECT_EQ(frame.fov, 55.0f);

    // A camera looking at itself keeps its last direction.
    ASSERT_TRUE(params.setVec3(camera, "CAMERA\\CamLookAt", position));
    ASSERT_TRUE(params.getVec3(camera, "CAMERA\\CamDirection", direction));
    EXPECT_NEAR(direction[1], 0.70710677f, 1e-6f);
}
} // namespace

namespace
{
TEST_F(HostTest, AHitTellsLevelGeometryFromCharacters)
{
    ZendelHost::World& world = host.scene().createWorld("Level");
    ZendelHost::PhysicsService& physics = host.physics();
    ASSERT_TRUE(physics.addBox({&world, {10.0f, -5.0f, -5.0f}, {11.0f, 5.0f, 5.0f}, 1, 0}));
    ASSERT_NE(physics.addCharacter({&world, {5.0f, 0.0f, -1.0f}, 0.5f, 2.0f, 1, 1, 0}), 0u);
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    const float along[3] = {1.0f, 0.0f, 0.0f};
    Zendel::zdiPhysicsHit hit;
    ASSERT_TRUE(physics.findGround(&world, &hit, origin, along, 100.0f, 1));
    EXPECT_EQ(hit.kind, ZendelHost::PhysicsService::kHitCharacter);
    const float beyond[3] = {6.0f, 0.0f, 0.0f};
    ASSERT_TRUE(physics.findGround(&world, &hit, beyond, along, 100.0f, 1));
    EXPECT_EQ(hit.kind, ZendelHost::PhysicsService::kHitStatic);
}
} // namespace

namespace
{
// A view from the origin along +x with a vertical field of 90 degrees: half
// the screen's height (360 pixels) is the distance ahead.
TEST_F(HostTest, TheViewProjectsPointsInFrontOfItOntoTheScreen)
{
    ZendelHost::World& world = host.scene().createWorld("Level");
    const Zendel::zdiEngineId camera = host.scene().createObject(world, "View").getId();
    float screen[2] = {};
    const float ahead[3] = {100.0f, 0.0f, 0.0f};
    EXPECT_FALSE(host.projectToScreen(ahead, screen)) << "no active view";
    host.setActiveCamera(camera);
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    const float along[3] = {10.0f, 0.0f, 0.0f};
    ASSERT_TRUE(host.parameters().setVec3(camera, "CAMERA\\CamPosition", origin));
    ASSERT_TRUE(host.parameters().setVec3(camera, "CAMERA\\CamLookAt", along));
    EXPECT_FALSE(host.projectToScreen(ahead, screen)) << "no field of view";
    ASSERT_TRUE(host.parameters().setFloat(camera, "VIEW\\FOV", 90.0f));
    struct Case
    {
        float world[3];
        bool shown;
        float x, y;
    };
    const Case cases[] = {
        {{100.0f, 0.0f, 0.0f}, true, 640.0f, 360.0f},   // the centre
        {{100.0f, 0.0f, 100.0f}, true, 640.0f, 0.0f},   // the top edge
        {{100.0f, -50.0f, 0.0f}, true, 820.0f, 360.0f}, // right (the view's right is -y)
        {{-100.0f, 0.0f, 0.0f}, false, 0.0f, 0.0f},     // behind
        {{0.0f, 100.0f, 0.0f}, false, 0.0f, 0.0f},      // beside the eye
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(host.projectToScreen(c.world, screen), c.shown) << c.world[0] << " " << c.world[1];
        if (!c.shown)
            continue;
        EXPECT_NEAR(screen[0], c.x, 1e-3f);
        EXPECT_NEAR(screen[1], c.y, 1e-3f);
    }
}
} // namespace
