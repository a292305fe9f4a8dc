// The cutscene player's cameras: the cut cameras a cutscene creates, which
// one is active, which one an editor looks through, the editor's control and
// display modes and its markers.
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoRegisterClass.h"
#include "GameCinematic/CutscenePlayerFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace ZendelGame;
using Player = gciGAcCutscenePlayer;
using Cam = gciGAcCutCamera;

// Loads a cutscene with two created cameras into the player and checks how its modes turn into
// flags on each camera. SetUp describes the cameras as handles and animated objects; a test then
// calls load, which makes the player create the instances and fills cams in the player's own index
// order, so load has to run before cams or flags are used. The active, requested and view cameras
// are separate pieces of player state. Together with the edition, control and display modes they
// decide which bits each camera carries.
class CutsceneCamerasTest : public ZendelTest::CutscenePlayerTest
{
protected:
    void SetUp() override
    {
        CutscenePlayerTest::SetUp();
        // Takes the design name of the first camera: its instance is renamed.
        host.scene().createObject(*world, "Cam1");
        // The order of these calls gives the indices used throughout: Cam1 is camera 0 and Cam2 is
        // camera 1.
        addCamera("Cam1");
        addCamera("Cam2");
    }
    const char* worldName() const override { return "castle.zle"; }
    // Appends a handle to be created by the player and returns its index, which is the new count
    // minus one. On an empty table the first camera takes handles 0 and 1, and the second takes 2
    // and 3.
    int32_t addHandle(int32_t type, int32_t parent, const char* name, const char* className)
    {
        auto* handle = static_cast<gciHandleInfo*>(gciHandleInfo::create());
        handle->HandleType = type;
        handle->EngineResID = parent;
        handle->Str1 = name;
        handle->Str2 = className;
        handle->CreateInstance = true;
        cutscene->addHandleInfo(handle);
        return cutscene->getHandleCount() - 1;
    }
    // A camera the player creates: an engine object and its cut camera.
    void addCamera(const char* name)
    {
        // The engine handle comes first because the actor handle stores its index as parent; -1
        // means no parent. The animated object is then bound to the actor, not to the engine
        // object.
        const int32_t engine = addHandle(gciHandleInfo::ENGINE_OBJECT, -1, name, "");
        auto* object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        object->ResCutObjID = addHandle(gciHandleInfo::GAME_ACTOR, engine, name, "CutCamera");
        cutscene->addAnimatedObject(object);
    }
    void load(int32_t type)
    {
        // Set before loading, since the player picks its first camera from the type while it
        // loads.
        cutscene->CutsceneType = type;
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
        // A failed assertion here leaves this helper but not the calling test, which runs on with
        // whatever cams holds.
        ASSERT_EQ(player->getCameraCount(), 2);
        cams[0] = player->getCamera(0);
        cams[1] = player->getCamera(1);
        ASSERT_NE(cams[0], nullptr);
        ASSERT_NE(cams[1], nullptr);
    }
    uint32_t flags(int32_t i) const { return cams[i]->cameraFlags; }

    Cam* cams[2] = {};
};

// Requested and active camera agree right after loading: both are 0 when the type takes the
// cameras, and both are -1 when the view stays with the game.
TEST_F(CutsceneCamerasTest, TheCutsceneTypeChoosesTheFirstCamera)
{
    struct Case
    {
        int32_t type;
        bool enabled;
        int32_t active;
    };
    const Case cases[] = {{gciCutscene::CINEMATIC, true, 0},
                          {gciCutscene::FREE_CAM, false, -1},
                          {gciCutscene::AMBIANCE, false, -1},
                          {gciCutscene::GAME_PLAY, true, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // Gives each case a fresh player and cutscene. The calls stay balanced: the framework's
        // own SetUp precedes the first pass, and its TearDown follows the last.
        TearDown();
        SetUp();
        load(c.type);
        EXPECT_EQ(player->areCamerasEnabled(), c.enabled);
        EXPECT_EQ(player->hasCameraControl(), c.enabled);
        EXPECT_EQ(player->getActiveCamera(), c.active);
        EXPECT_EQ(player->getRequestedCamera(), c.active);
        EXPECT_EQ(flags(0), c.enabled ? Cam::ACTIVE : 0u) << "the game's view stays with a free camera";
        EXPECT_EQ(flags(1), 0u);
    }
}

TEST_F(CutsceneCamerasTest, CamerasAreFoundThroughTheirInstanceNames)
{
    load(gciCutscene::CINEMATIC);
    // The scene already has an object called Cam1, so the instance gets a suffix. Lookups still go
    // by the design name, which spares callers from knowing about the renaming.
    EXPECT_STREQ(cams[0]->getName(), "Cam1_1");
    EXPECT_EQ(player->findCamera("Cam1"), 0);
    EXPECT_EQ(player->findCamera("Cam2"), 1);
    EXPECT_EQ(player->findCamera("Cam1_1"), -1) << "only design names are looked up";
    EXPECT_EQ(player->findCamera("Player"), -1);
    player->setActiveCameraByName("Cam2");
    EXPECT_EQ(player->getActiveCameraObject(), cams[1]);
    EXPECT_EQ(flags(0), 0u);
    EXPECT_EQ(flags(1), Cam::ACTIVE);
}

// Separates two values that are easily confused: the camera in use and the one last validly asked
// for.
TEST_F(CutsceneCamerasTest, AnIndexPastTheCamerasLeavesNoneActiveAndKeepsTheRequest)
{
    load(gciCutscene::CINEMATIC);
    player->setActiveCamera(1);
    // With two cameras the valid indices are 0 and 1. Asking for 5 switches camera 1 off and
    // leaves the request at 1.
    player->setActiveCamera(5);
    EXPECT_EQ(player->getActiveCamera(), -1);
    EXPECT_EQ(player->getRequestedCamera(), 1);
    EXPECT_EQ(flags(1), 0u);

    // Without cameras nor control only the request is remembered.
    player->setActiveCamera(0);
    player->setCamerasEnabled(false);
    // Edition has to come before the next call, because outside it a change of control mode is
    // ignored.
    player->setEditionMode(Player::EDITION_DIALOG);
    player->setCameraControlMode(Player::CAMERA_CONTROL_FREE, nullptr);
    player->setActiveCamera(1);
    // The request moves to 1 while camera 0 stays active and both cameras keep their flags.
    EXPECT_EQ(player->getRequestedCamera(), 1);
    EXPECT_EQ(player->getActiveCamera(), 0);
    EXPECT_EQ(flags(0), Cam::ACTIVE);
    EXPECT_EQ(flags(1), 0u);
}

TEST_F(CutsceneCamerasTest, TheGameTakesOnlyTheCutsceneCameraControl)
{
    load(gciCutscene::CINEMATIC);
    for (int32_t mode : {0, 1, 3})
    {
        // The call is dropped as a whole: the mode stays, the cameras stay enabled, and the name
        // Cam2 does not become the view camera either.
        player->setCameraControlMode(mode, "Cam2");
        EXPECT_EQ(player->getCameraControlMode(), Player::CAMERA_CONTROL_CUTSCENE);
        EXPECT_TRUE(player->areCamerasEnabled());
        EXPECT_EQ(player->getViewCamera(), -1);
    }
}

// Walks one player through the control modes in sequence, so every expected flag depends on the
// steps before it. ACTIVE follows the active camera, while DRIVES_VIEW goes to the view camera if
// there is one and otherwise to the active camera.
TEST_F(CutsceneCamerasTest, EditorControlModesSwitchTheViewAndTheFlags)
{
    load(gciCutscene::CINEMATIC);
    player->setEditionMode(Player::EDITION_DIALOG);
    EXPECT_EQ(flags(0), Cam::ACTIVE | Cam::DRIVES_VIEW) << "entering edition re-applies the flags";

    // Looking through the other camera takes the view from the active one.
    player->setCameraControlMode(Player::CAMERA_CONTROL_VIEW, "Cam2");
    EXPECT_EQ(player->getViewCamera(), 1);
    EXPECT_EQ(player->getViewCameraObject(), cams[1]);
    EXPECT_EQ(flags(1), Cam::DRIVES_VIEW);
    EXPECT_EQ(flags(0), Cam::ACTIVE);
    // A new active camera under a view camera drives nothing.
    player->setActiveCamera(1);
    // Camera 1 is now both active and looked through, so it carries both bits. Camera 0 has
    // neither role left and drops to 0.
    EXPECT_EQ(flags(1), Cam::ACTIVE | Cam::DRIVES_VIEW);
    EXPECT_EQ(flags(0), 0u);

    // No name: only the mode changes.
    player->setCameraControlMode(Player::CAMERA_CONTROL_VIEW, nullptr);
    EXPECT_EQ(player->getViewCamera(), 1);

    // Piloting: no view camera, cameras off, the active camera pushes its settings.
    player->setCameraControlMode(Player::CAMERA_CONTROL_PILOT, nullptr);
    EXPECT_EQ(player->getViewCamera(), -1);
    EXPECT_FALSE(player->areCamerasEnabled());
    // Control and enabled cameras are separate states: piloting keeps the first and gives up the
    // second, while the free mode below gives up control as well.
    EXPECT_TRUE(player->hasCameraControl());
    player->setActiveCamera(0);
    // With the cameras off the active one does not drive the view; it carries PUSH_SETTINGS
    // instead.
    EXPECT_EQ(flags(0), Cam::ACTIVE | Cam::PUSH_SETTINGS);
    EXPECT_EQ(flags(1), 0u);

    player->setCameraControlMode(Player::CAMERA_CONTROL_FREE, nullptr);
    EXPECT_FALSE(player->hasCameraControl());
    // Going back to the cutscene's control also enables the cameras again, which is why the next
    // active camera drives the view.
    player->setCameraControlMode(Player::CAMERA_CONTROL_CUTSCENE, nullptr);
    player->setActiveCamera(1);
    EXPECT_EQ(flags(0), 0u) << "the old camera loses its push";
    EXPECT_EQ(flags(1), Cam::ACTIVE | Cam::DRIVES_VIEW);
    player->setCamerasEnabled(false);
    EXPECT_EQ(flags(1), Cam::ACTIVE) << "the editor's view goes back to its own camera";
}

TEST_F(CutsceneCamerasTest, TheDisplayModeMarksTheViewCameraInEditionOnly)
{
    load(gciCutscene::CINEMATIC);
    // Ignored outside edition and not stored for later: the mode still reads as none.
    player->setDisplayMode(Player::DISPLAY_OVERLAY);
    EXPECT_EQ(player->getDisplayMode(), Player::DISPLAY_NONE) << "the game shows no overlay";

    player->setEditionMode(Player::EDITION_DIALOG);
    player->setCameraControlMode(Player::CAMERA_CONTROL_VIEW, "Cam2");
    // Masks out the other bits, because the view camera also carries DRIVES_VIEW and camera 0
    // carries ACTIVE.
    const uint32_t overlays = Cam::SHOW_OVERLAY | Cam::SHOW_DOF;
    struct Case
    {
        int32_t mode;
        uint32_t shown;
    };
    // The modes run on the same camera one after another, so each pass also proves that the bit of
    // the previous mode was cleared.
    for (const Case& c : {Case{Player::DISPLAY_OVERLAY, Cam::SHOW_OVERLAY}, Case{Player::DISPLAY_DOF, Cam::SHOW_DOF},
                          Case{Player::DISPLAY_NONE, 0u}})
    {
        player->setDisplayMode(c.mode);
        EXPECT_EQ(flags(1) & overlays, c.shown) << c.mode;
        EXPECT_EQ(flags(0) & overlays, 0u) << c.mode;
    }
    // Puts a bit on the view camera first; otherwise the check after the invalid index would pass
    // with nothing to clear.
    player->setDisplayMode(Player::DISPLAY_DOF);
    player->applyDisplayMode(5);
    EXPECT_EQ((flags(0) | flags(1)) & overlays, 0u) << "an invalid camera shows nothing";
}

// No view camera is set here, so the overlay has to follow the active camera from one update to
// the next.
TEST_F(CutsceneCamerasTest, WhilePlayingTheOverlayGoesWithTheCameraLastAskedFor)
{
    // Keeps the cutscene from ending during the test: three updates of 0.1 reach about 0.3, far
    // below 10.
    cutscene->GlobalEndTime = 10.0f;
    load(gciCutscene::CINEMATIC);
    player->setEditionMode(Player::EDITION_DIALOG);
    player->setDisplayMode(Player::DISPLAY_OVERLAY);
    gcoFrameData frame;
    frame.durations[0] = 0.1f;
    player->play();
    player->update(&frame, -1);
    // Camera 0 is active at the start, so asking for 1 and then 0 makes each pass a real switch.
    // The other camera is 1 - asked.
    for (int32_t asked : {1, 0})
    {
        player->setActiveCamera(asked);
        player->update(&frame, -1);
        ASSERT_EQ(player->getState(), Player::PLAYING);
        EXPECT_NE(flags(asked) & Cam::SHOW_OVERLAY, 0u) << asked;
        EXPECT_EQ(flags(1 - asked) & Cam::SHOW_OVERLAY, 0u) << asked;
    }
}

TEST_F(CutsceneCamerasTest, TheEditorsMarkerFollowsTheViewedCameraWhileStill)
{
    // Running in the editor is not enough for a marker: the first update below sets none until
    // edition is switched on.
    host.setRunningAsGame(false);
    load(gciCutscene::CINEMATIC);
    gcoFrameData frame;
    player->update(&frame, -1);
    EXPECT_EQ(flags(0) & Cam::FOLLOWS_VIEW, 0u) << "the game's players mark nothing";

    player->setEditionMode(Player::EDITION_DIALOG);
    player->update(&frame, -1);
    EXPECT_NE(flags(0) & Cam::FOLLOWS_VIEW, 0u) << "the active camera without a view camera";
    player->setCameraControlMode(Player::CAMERA_CONTROL_VIEW, "Cam2");
    // Moves the marker at once, without waiting for an update.
    player->refreshEditorMarkers();
    EXPECT_EQ(flags(0) & Cam::FOLLOWS_VIEW, 0u);
    EXPECT_NE(flags(1) & Cam::FOLLOWS_VIEW, 0u);

    player->play();
    // Once playback has started, a refresh takes the marker off both cameras, including the one
    // being looked through.
    player->refreshEditorMarkers();
    EXPECT_EQ((flags(0) | flags(1)) & Cam::FOLLOWS_VIEW, 0u) << "a playing cutscene moves its cameras";
}

TEST_F(CutsceneCamerasTest, TheViewCameraIsNamedAfterItsAnimatedObject)
{
    load(gciCutscene::CINEMATIC);
    // With no view camera there is no name, so callers have to expect null.
    EXPECT_EQ(player->getViewCameraName(), nullptr);
    player->setViewCamera(1);
    ASSERT_NE(player->getViewCameraName(), nullptr);
    // Camera 1 belongs to the second animated object, because SetUp added the objects in camera
    // order.
    EXPECT_STREQ(player->getViewCameraName(), cutscene->getAnimatedObjects()[1]->getDisplayName(player));
    EXPECT_EQ(flags(1) & Cam::DRIVES_VIEW, Cam::DRIVES_VIEW);
    player->setCamerasEnabled(false);
    // Ignored while the cameras are disabled: the view camera stays at 1 and is not reset to -1.
    player->setViewCamera(0);
    EXPECT_EQ(player->getViewCamera(), 1) << "the view changes only with cameras enabled";
}
} // namespace
