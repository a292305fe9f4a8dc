// The game state's hand-offs to the world's game camera: the target it
// follows, the view given back after a cutscene, and the angles a save takes.
#include "PlayGame/GameStateFixture.h"

#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace
{
using namespace ZendelGame;
using CommonCore::zdVec3;

class CameraHandOffTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        state = pgmGAcGameState::createInWorld(level);
        ASSERT_NE(state, nullptr);
        hero = spawn(*level, "hero", "PlayCharacter");
        ASSERT_NE(hero, nullptr);
        hero->setPosition({100.0f, 0.0f, 0.0f});
        view = scene().createObject(*level, "HostView").getId();
        host.setActiveCamera(view);
    }
    pgmGAcGameState* state = nullptr;
    gcoGameActor* hero = nullptr;
    Zendel::zdiEngineId view = 0;
};

TEST_F(CameraHandOffTest, TheTargetIsFollowedByTheWorldsCameraMadeOnDemand)
{
    EXPECT_EQ(pgmFindGameCamera(level), nullptr);
    state->setCameraTarget(hero);
    pgmGAcCamera* camera = pgmFindGameCamera(level);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(state->getCamera(), camera);
    EXPECT_EQ(camera->getFollowed(), hero);
    EXPECT_NEAR(camera->position().current.x, 100.0f - 450.0f, 1e-3f); // made behind its target
    // The followed actor leaving the world leaves the camera without one.
    scene().destroyObject(hero->getEngineId());
    EXPECT_EQ(camera->getFollowed(), nullptr);
}

TEST_F(CameraHandOffTest, LeavingACutsceneSnapsBehindOrTakesOverTheView)
{
    state->setCameraTarget(hero);
    pgmGAcCamera* camera = pgmFindGameCamera(level);
    ASSERT_NE(camera, nullptr);

    state->setGameType(pgmGAcGameState::CUTSCENE);
    state->setGameType(pgmGAcGameState::EXPLORE); // not freed: behind the character
    EXPECT_TRUE(camera->isSnapPending());
    EXPECT_NEAR(camera->position().current.x, 100.0f - 450.0f, 1e-3f);

    camera->update(1.0, 1.0f / 30.0f, 1.0f); // a new frame: no recentre behind yet
    state->setGameType(pgmGAcGameState::CUTSCENE);
    state->setCameraFreed(true);
    // The cutscene leaves the host's view here.
    const float cut[3] = {0.0f, 300.0f, 200.0f};
    const float target[3] = {100.0f, 0.0f, 160.0f};
    host.parameters().setVec3(view, "CAMERA\\CamPosition", cut);
    host.parameters().setVec3(view, "CAMERA\\CamLookAt", target);
    host.parameters().setFloat(view, "VIEW\\FOV", 40.0f);
    state->setGameType(pgmGAcGameState::EXPLORE);
    EXPECT_FALSE(camera->isSnapPending());
    EXPECT_EQ(camera->position().current, zdVec3(0.0f, 300.0f, 200.0f));
    EXPECT_EQ(camera->fov().current, 40.0f); // the cutscene's, easing back to the game's
    EXPECT_FALSE(state->isCameraFreed());
}

TEST_F(CameraHandOffTest, ASnapshotTakesTheCamerasAnglesAndARestoreGivesThemBack)
{
    state->setCameraTarget(hero);
    pgmGAcCamera* camera = pgmFindGameCamera(level);
    ASSERT_NE(camera, nullptr);
    camera->angleX().target = -0.25f;
    camera->angleZ().target = 2.0f;
    state->captureForSnapshot(session, level, false);
    EXPECT_EQ(state->getCameraAngleX(), -0.25f);
    EXPECT_EQ(state->getCameraAngleZ(), 2.0f);

    // Restored, the angles come back for one snap when the camera resumes.
    state->setCameraAngles(-0.3f, 1.25f);
    state->restoreSavedPlacement(session, level);
    camera->resume();
    EXPECT_TRUE(camera->isSnapPending());
    camera->update(2.0, 1.0f / 30.0f, 1.0f);
    EXPECT_EQ(camera->angleX().value, -0.3f);
    EXPECT_EQ(camera->angleZ().value, 1.25f);
}
TEST_F(CameraHandOffTest, ARestoreBeforeTheLevelHasACameraMakesItAtTheSavedAngles)
{
    state->setCameraAngles(-0.3f, 1.25f);
    state->restoreSavedPlacement(session, level);
    pgmGAcCamera* camera = pgmFindGameCamera(level);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->isSnapPending()); // resumed at once: nothing else will
    EXPECT_EQ(camera->angleX().target, -0.3f);
    EXPECT_EQ(camera->angleZ().target, 1.25f);
    // A save right away keeps what was restored.
    state->setCameraAngles(0.0f, 0.0f);
    state->captureForSnapshot(session, level, false);
    EXPECT_EQ(state->getCameraAngleX(), -0.3f);
    EXPECT_EQ(state->getCameraAngleZ(), 1.25f);
}
} // namespace
