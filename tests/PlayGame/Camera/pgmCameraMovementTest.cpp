// The game camera and the movement of the character it follows: the
// character's own body stays out of the camera's rays, recentring stands
// closer while the character is on the ground, and each frame the movement
// learns where the camera looks. A character that has drawn for a fight is
// framed with the fight setting.
#include "support/HostFixture.h"
#include "support/CharacterTeardown.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Movement/pgmMovementManager.h"
#include "Play/PlayLibrary/World/pliCharCamera.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "hostLibraryWriter.h"

#include <cmath>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
class CameraMovementTest : public ZendelTest::HostTest
{
protected:
    static constexpr float kCameraMovementDt = 1.0f / 30.0f;

    void SetUp() override
    {
        HostTest::SetUp();
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        host.scene().setComponentsOnDemand(true);
        // A floor with its top at z 0.
        ASSERT_TRUE(host.physics().addBox({world, {-5000, -5000, -100}, {5000, 5000, 0}, 1, 0}));
        const Zendel::zdiEngineId view = host.scene().createObject(*world, "ActiveView").getId();
        host.setActiveCamera(view);
        ASSERT_TRUE(host.parameters().setFloat(view, "VIEW\\FOV", 60.0f));
        frame.durations[0] = frame.durations[1] = kCameraMovementDt;

        // The defaults (450 away) but for a pivot 410 above the feet and 250
        // away on the ground.
        settings = m_builder.create<pliCharCamera>();
        settings->defaultZOffset = 410.0f;
        settings->groundDist = 250.0f;
        fight = m_builder.create<pliCharCameraSetting>();
        fight->camMaxDist = 600.0f;
        settings->cameraFight = fight;

        ZendelHost::EngineObject& object = host.scene().createObject(*world, "hero");
        hero = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        ASSERT_NE(hero, nullptr);
        hero->setPosition({0.0f, 0.0f, 300.0f});
        auto* definition = m_builder.create<pliCharacter>();
        definition->cameraSettings = settings;
        // A round body 400 high: the pivot lies just above it.
        definition->collision->capsuleRadius = 200.0f;
        definition->collision->capsuleHeight = 0.0f;
        hero->setCharacterElement(definition);
        hero->initComponents();
        hero->setEnabled(true);
        movement = hero->getMovementController();
        ASSERT_NE(movement, nullptr);
        ASSERT_NE(movement->getBody(), 0u);

        camera = pgmGetOrCreateGameCamera(world, {0.0f, -1000.0f, 0.0f});
        ASSERT_NE(camera, nullptr);
        camera->setFollowed(hero);
    }
    void TearDown() override
    {
        if (camera)
        {
            camera->release(true);
            camera->destroy(gcoGameObject::kDestroyFree);
        }
        ZendelTest::destroyCharacter(hero);
        m_builder.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        HostTest::TearDown();
    }
    // Frames as the game manager runs them: the movement, then the camera.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            manager.updateMovementControllers(&frame, world);
            manager.updateControllerPass(0.0f, world);
            manager.updatePreview(&frame, world);
            host.advanceTime(kCameraMovementDt);
            camera->update(*host.getTime(), kCameraMovementDt, 1.0f);
        }
    }
    void land()
    {
        for (int i = 0; i < 60 && !movement->hasGroundContact(); ++i)
            frames(1);
        ASSERT_TRUE(movement->hasGroundContact());
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    gcoFrameData frame;
    pgmMovementManager manager;
    ZendelHost::LibraryBuilder m_builder;
    pliCharCamera* settings = nullptr;
    pliCharCameraSetting* fight = nullptr;
    pgmGAcCharacter* hero = nullptr;
    pgmGCoMovementController* movement = nullptr;
    pgmGAcCamera* camera = nullptr;
};
} // namespace

TEST_F(CameraMovementTest, TheFollowedBodyDoesNotStopTheRaysAndKeepsItsGroup)
{
    land();
    // A group the camera's rays meet. Looking up, the rays back from the
    // pivot go down through the character's body, which would pull the
    // camera into its head.
    movement->setCollisionGroup(7);
    camera->recentre(false); // 250 away on the ground, easing back to 450
    camera->setAngles(0.47f, camera->angleZ().value);
    for (int i = 0; i < 30; ++i)
    {
        frames(1);
        ASSERT_GE(camera->distance().current, 250.0f) << "frame " << i;
        ASSERT_EQ(camera->distance().target, 450.0f) << "frame " << i;
    }
    EXPECT_EQ(movement->getCollisionGroup(), 7);
}

TEST_F(CameraMovementTest, RecentringStandsAtTheGroundDistanceOnlyOnTheGround)
{
    frames(1); // falling from 300
    ASSERT_FALSE(movement->hasGroundContact());
    camera->recentre(false);
    EXPECT_FLOAT_EQ(camera->distance().current, 450.0f);

    land();
    camera->recentre(false);
    EXPECT_FLOAT_EQ(camera->distance().current, 250.0f);
    const zdVec3 pivot = hero->getPosition() + zdVec3(0.0f, 0.0f, 410.0f);
    EXPECT_NEAR((camera->position().current - (pivot - hero->getAxisX() * 250.0f)).length(), 0.0f, 1e-3f);
}

TEST_F(CameraMovementTest, EachFrameTheMovementLearnsTheHorizontalViewDirection)
{
    land();
    camera->angleZ().target = 0.6f;
    frames(1);
    float d[3] = {};
    ASSERT_TRUE(host.parameters().getVec3(host.getActiveCamera(), "CAMERA\\CamDirection", d));
    ASSERT_LT(d[2], 0.0f); // the view looks down; the movement gets it level
    EXPECT_EQ(movement->getCameraDirection(), zdVec3(d[0], d[1], 0.0f));
    frames(20);
    ASSERT_TRUE(host.parameters().getVec3(host.getActiveCamera(), "CAMERA\\CamDirection", d));
    EXPECT_EQ(movement->getCameraDirection(), zdVec3(d[0], d[1], 0.0f));
}

TEST_F(CameraMovementTest, AnOffensiveStanceFramesTheCharacterForAFight)
{
    land();
    frames(1);
    EXPECT_EQ(camera->getSetting(), 1);
    hero->getActionController()->setStance(pliLibEActionStance_OFFENSIVE);
    frames(1);
    EXPECT_EQ(camera->getSetting(), 2);
    EXPECT_EQ(camera->distance().target, 600.0f);
    hero->getActionController()->setStance(pliLibEActionStance_NORMAL);
    frames(1);
    EXPECT_EQ(camera->getSetting(), 1);
}
