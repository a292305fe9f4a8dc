// Camera parameters, the geometry between the active camera and an actor, and
// the current world.
#include "GameCore/ActorWorldFixture.h"

#include "Common/CommonCore/zdAngles.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoWorldHelpers.h"

#include <cmath>

namespace
{
using namespace ZendelGame;
using CommonCore::zdMatrix44;
using CommonCore::zdVec3;

// Minimal actor type that lets the tests place a real game actor in the world. The string from
// getRegisteredName must match the one passed to spawn, since creation goes by that name.
class CameraTestActor : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle)
    {
        return createAroundHandle<CameraTestActor>(handle, "GameCoreTest\\CameraTestActor.h", __LINE__);
    }
};
gcoGameObjectDefinition CameraTestActor::s_classDefinition;
const char* CameraTestActor::getRegisteredName() { return "CameraTestActor"; }
// Registration runs during static initialization, before any test body. It must stay below the
// definition of s_classDefinition, because objects in one source file are initialized in the order
// they are defined.
[[maybe_unused]] const bool s_registered = CameraTestActor::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(CameraTestActor), &CameraTestActor::getRegisteredName,
    &CameraTestActor::createWithArg);

class CameraTest : public ZendelTest::ActorWorldTest
{
protected:
    // The base set-up has to come first, as world is dereferenced right after it. Each test then
    // starts with one active camera that has no parameters set.
    void SetUp() override
    {
        ActorWorldTest::SetUp();
        camera = scene().createObject(*world, "Camera").getId();
        host.setActiveCamera(camera);
    }
    // Writes the direction straight to the host's parameters, without normalizing it. A failed
    // ASSERT here leaves only this function, so the calling test carries on.
    void look(const zdVec3& from, const zdVec3& direction)
    {
        ASSERT_TRUE(gcoCameraHelpers::setCamPosition(camera, from));
        const float d[3] = {direction.x, direction.y, direction.z};
        ASSERT_TRUE(host.parameters().setVec3(camera, "CAMERA\\CamDirection", d));
    }
    Zendel::zdiEngineId camera = 0;
};

TEST_F(CameraTest, FacingIsTheCosineToTheViewDirectionAndNeverNaN)
{
    gcoGameActor* actor = spawn("Target", "CameraTestActor");
    ASSERT_NE(actor, nullptr);
    // The direction has length 2 on purpose, so the expected cosines hold only if length is
    // divided out. For the actor at (1, 1, 0) the dot product is 2 and the lengths are 1.4142 and
    // 2, giving 0.7071.
    look({0, 0, 0}, {0, 2, 0});
    struct Case
    {
        zdVec3 position;
        float facing;
    } cases[] = {{{0, 10, 0}, 1.0f},
                 {{0, -3, 0}, -1.0f},
                 {{5, 0, 0}, 0.0f},
                 {{1, 1, 0}, 0.70710677f},
                 {{0, 0, 0}, 0.0f}}; // standing at the camera
    for (const Case& c : cases)
    {
        actor->setPosition(c.position);
        float facing = gcoCameraHelpers::cameraFacing(actor);
        EXPECT_FALSE(std::isnan(facing));
        EXPECT_NEAR(facing, c.facing, 1e-5f) << c.position.x << " " << c.position.y;
    }
    actor->setPosition({3, 4, 5});
    // A zero direction has no cosine, so facing falls back to 0. The offset does not depend on
    // direction and is actor minus camera: (3, 4, 5) - (1, 1, 1) = (2, 3, 4).
    look({1, 1, 1}, {0, 0, 0}); // a camera without direction
    EXPECT_EQ(gcoCameraHelpers::cameraFacing(actor), 0.0f);
    EXPECT_EQ(gcoCameraHelpers::cameraToActor(actor), zdVec3(2, 3, 4));
    EXPECT_EQ(gcoCameraHelpers::cameraFacing(nullptr), 0.0f);
    EXPECT_EQ(gcoCameraHelpers::cameraToActor(nullptr), zdVec3());
    ZendelTest::releaseAndFree(actor);
}

TEST_F(CameraTest, ParametersRoundTripWithOrientationInDegreesOnTheEngineSide)
{
    // The helper takes radians while the host stores degrees, so half pi must be stored as 90 and
    // read back as half pi.
    ASSERT_TRUE(gcoCameraHelpers::setCamOrientation(camera, {0.0f, CommonCore::kHalfPi, 0.0f}));
    const auto* stored = host.parameters().value(camera, "CAMERA\\CamOrientation");
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(std::get<ZendelHost::Vec3>(*stored)[1], 90.0f, 1e-4f);
    zdVec3 orientation;
    ASSERT_TRUE(gcoCameraHelpers::getCamOrientation(camera, orientation));
    EXPECT_NEAR(orientation.y, CommonCore::kHalfPi, 1e-6f);

    // Three different angles plus a translation make a lost or swapped element visible. The
    // comparison is exact, so the matrix must be stored unconverted.
    zdMatrix44 matrix = zdMatrix44::fromAngles(0.1f, 0.2f, 0.3f);
    matrix.setTranslation({1, 2, 3});
    ASSERT_TRUE(gcoCameraHelpers::setCamMatrix(camera, matrix));
    zdMatrix44 back;
    ASSERT_TRUE(gcoCameraHelpers::getCamMatrix(camera, back));
    EXPECT_EQ(back, matrix);
    ASSERT_TRUE(gcoCameraHelpers::setCamLookAt(camera, {4, 5, 6}));
    zdVec3 lookAt;
    ASSERT_TRUE(gcoCameraHelpers::getCamLookAt(camera, lookAt));
    EXPECT_EQ(lookAt, zdVec3(4, 5, 6));

    // Missing parameters and unknown cameras answer false and leave the output alone.
    zdVec3 untouched(7, 7, 7);
    // This test never sets a direction, so the parameter is missing although the camera exists.
    // The same vector goes through all three failing calls, and one check afterwards covers them.
    EXPECT_FALSE(gcoCameraHelpers::getCamDirection(camera, untouched));
    EXPECT_FALSE(gcoCameraHelpers::getCamPosition(9999, untouched));
    EXPECT_FALSE(gcoCameraHelpers::getCamPosition(0, untouched));
    EXPECT_EQ(untouched, zdVec3(7, 7, 7));

    // View parameters live on the active camera.
    EXPECT_EQ(gcoCameraHelpers::getFov(), 0.0f);
    ASSERT_TRUE(gcoCameraHelpers::setFov(55.0f));
    EXPECT_EQ(gcoCameraHelpers::getFov(), 55.0f);
    // Three distinct values, so a getter that read another's parameter would fail.
    host.parameters().setFloat(camera, "VIEW\\Aspect", 1.5f);
    host.parameters().setFloat(camera, "VIEW\\NearPlane", 0.25f);
    host.parameters().setFloat(camera, "VIEW\\FarPlane", 900.0f);
    EXPECT_EQ(gcoCameraHelpers::getAspect(), 1.5f);
    EXPECT_EQ(gcoCameraHelpers::getNearPlane(), 0.25f);
    EXPECT_EQ(gcoCameraHelpers::getFarPlane(), 900.0f);
    // With no active camera the getter answers 0, even though the 55 was stored on the camera
    // object.
    host.setActiveCamera(0);
    EXPECT_FALSE(gcoCameraHelpers::setFov(10.0f));
    EXPECT_EQ(gcoCameraHelpers::getFov(), 0.0f);
}

TEST_F(CameraTest, CurrentWorldIsTheHostsWhileTheHostIsValid)
{
    EXPECT_EQ(gcoWorldHelpers::getCurrentWorld(), world);
    EXPECT_TRUE(gcoWorldHelpers::hasCurrentWorld());
    host.setValid(false);
    EXPECT_FALSE(gcoWorldHelpers::hasCurrentWorld());
    // Validity is restored first, so the null world below can come only from the scene.
    host.setValid(true);
    scene().setCurrentWorld(nullptr);
    EXPECT_EQ(gcoWorldHelpers::getCurrentWorld(), nullptr);
}
} // namespace
