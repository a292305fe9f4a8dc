// The cut camera and the keys that direct a cutscene's picture: camera
// switches, fades, shakes and slow motion.
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciKeyActCameraActive.h"
#include "Game/GameCinematic/gciKeyActFadeIn.h"
#include "Game/GameCinematic/gciKeyActFadeOut.h"
#include "Game/GameCinematic/gciKeyActShakeCamera.h"
#include "Game/GameCinematic/gciKeyInterpFloat3.h"
#include "Game/GameCinematic/gciKeySlowMotion.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "hostArchive.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace ZendelGame;

// A player whose camera list the test fills (the game fills it with the
// cameras a cutscene creates).
class CameraKeysPlayer : public gciGAcCutscenePlayer
{
public:
    explicit CameraKeysPlayer(const char* label) : gciGAcCutscenePlayer(label) {}
    // The camera of an instance the cutscene created under that name.
    void addCamera(gciAnimatedObj* object, const char* name)
    {
        // Each call adds one entry to both lists, so a camera and its name share an index. The
        // tests rely on the order of the calls: Cam1 is 0 and Cam2 is 1.
        m_cameras.pushBack(object);
        InstanceName instance;
        instance.name = name;
        instance.uniqueName = name;
        m_instanceNames.pushBack(std::move(instance));
    }
    // Only the pointer is set. A test that lends a master takes it back with null before
    // destroying it.
    void setMaster(gciGacCutMaster* master) { m_master = master; }
};

// Sets up a ten-second cutscene with two cameras and one action track, played by a player whose
// camera list is filled by hand. Tests add keys to the track and either call them directly or move
// time on with step(). A separate engine object is the active camera, so what reaches the engine's
// view can be read apart from the cut cameras.
class gciCameraKeysTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        ZendelTest::HostTest::SetUp();
        world = &host.scene().createWorld("castle.zle");
        ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Player");
        player = static_cast<CameraKeysPlayer*>(
            gcoGameActor::createAroundHandle<CameraKeysPlayer>(engine.getHandle(), "tests", 1));
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        cutscene->GlobalEndTime = 10.0f;
        for (int32_t i = 0; i < 2; ++i)
            addCamera(i == 0 ? "Cam1" : "Cam2");
        // The track is bound to the first camera's handle, so cameraObjects has to be filled
        // before this line.
        track =
            CommonCore::create<gciTrackAction>("tests", 1, cameraObjects[0]->ResCutObjID, cameraObjects[0], nullptr);
        cameraObjects[0]->addTrack(track);
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
        // The same order as in cameraObjects, which makes index 0 mean the same camera in the
        // player and in the fixture's arrays.
        player->addCamera(cameraObjects[0], "Cam1");
        player->addCamera(cameraObjects[1], "Cam2");
        // Fade keys reach the host only while the cutscene controls the camera, so this mode is
        // the starting point for the tests.
        player->setCameraControlMode(gciGAcCutscenePlayer::CAMERA_CONTROL_CUTSCENE, nullptr);
        viewCamera = &host.scene().createObject(*world, "View");
        host.setActiveCamera(viewCamera->getId());
    }
    void TearDown() override
    {
        // The player refers to the cameras and the cutscene, so it is released before them. The
        // world goes last because the player and the cameras are built around its engine objects.
        player->release(true);
        player->destroy(gcoGameObject::kDestroyFree);
        for (gciGAcCutCamera* camera : cameras)
        {
            camera->release(true);
            camera->destroy(gcoGameObject::kDestroyFree);
        }
        cutscene->destroy(gcoGameObject::kDestroyFree);
        host.scene().destroyWorld(*world);
        ZendelTest::HostTest::TearDown();
    }
    // Appends a handle and returns its index, which is the count after adding less one. Other
    // handles name their parent by this index, and -1 stands for no parent.
    int32_t addHandle(int32_t type, int32_t parent, const char* name)
    {
        auto* handle = static_cast<gciHandleInfo*>(gciHandleInfo::create());
        handle->HandleType = type;
        handle->EngineResID = parent;
        handle->Str1 = name;
        cutscene->addHandleInfo(handle);
        return cutscene->getHandleCount() - 1;
    }
    // Makes one camera in both its forms: a live actor around an engine object, and an animated
    // object in the cutscene. The cutscene side needs two handles, the engine object first and
    // then the game actor that names it as parent. The arrays hold two entries, so it can be
    // called twice per test.
    void addCamera(const char* name)
    {
        ZendelHost::EngineObject& engine = host.scene().createObject(*world, name);
        auto* camera = gcoInstanceAs<gciGAcCutCamera>(gciGAcCutCamera::createWithArg(engine.getHandle()));
        ASSERT_NE(camera, nullptr);
        cameras[cameraCount] = camera;
        const int32_t engineHandle = addHandle(gciHandleInfo::ENGINE_OBJECT, -1, name);
        auto* object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        object->ResCutObjID = addHandle(gciHandleInfo::GAME_ACTOR, engineHandle, name);
        cutscene->addAnimatedObject(object);
        cameraObjects[cameraCount++] = object;
    }
    // Creates a key of the given class through its own factory and puts it on the shared track.
    // The check is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    template <typename K> K* addKey(float time)
    {
        K* key = static_cast<K*>(K::create());
        key->Time = time;
        EXPECT_TRUE(track->addKey(key));
        return key;
    }
    // Advances the player by one frame. Only the first duration is filled in; the others keep the
    // defaults of the frame data.
    void step(float seconds)
    {
        gcoFrameData frame;
        frame.durations[0] = seconds;
        player->update(&frame, -1);
    }

    ZendelHost::World* world = nullptr;
    ZendelHost::EngineObject* viewCamera = nullptr;
    CameraKeysPlayer* player = nullptr;
    gciCutscene* cutscene = nullptr;
    gciGAcCutCamera* cameras[2] = {};
    gciAnimatedObj* cameraObjects[2] = {};
    int32_t cameraCount = 0;
    gciTrackAction* track = nullptr;
};

// Compares the two ways a camera key can act. Triggering an unknown camera fails and leaves the
// current one alone, while skipping over the same key succeeds and leaves no camera active.
TEST_F(gciCameraKeysTest, CameraKeysSwitchTheActiveCamera)
{
    player->setActiveCamera(0);
    ASSERT_TRUE(cameras[0]->hasFlag(gciGAcCutCamera::ACTIVE));
    auto* toSecond = addKey<gciKeyActCameraActive>(1.0f);
    toSecond->CameraID = "Cam2";
    auto* unknown = addKey<gciKeyActCameraActive>(2.0f);
    unknown->CameraID = "Nowhere";

    // The keys are called directly, so their times of 1 and 2 seconds play no part. The switch has
    // to clear the flag on the old camera as well as set it on the new one.
    EXPECT_TRUE(toSecond->trigger(player, 0));
    EXPECT_EQ(player->getActiveCameraObject(), cameras[1]);
    EXPECT_FALSE(cameras[0]->hasFlag(gciGAcCutCamera::ACTIVE));
    EXPECT_TRUE(cameras[1]->hasFlag(gciGAcCutCamera::ACTIVE));
    EXPECT_FALSE(unknown->trigger(player, 0)) << "a camera the player lacks changes nothing";
    EXPECT_EQ(player->getActiveCamera(), 1);
    // A jump activates what the key names, nothing for an unknown camera.
    EXPECT_TRUE(unknown->onSkip(player, 0, false));
    // Index -1 means no active camera, so the flag of the second camera must be gone as well.
    EXPECT_EQ(player->getActiveCamera(), -1);
    EXPECT_FALSE(cameras[1]->hasFlag(gciGAcCutCamera::ACTIVE));
    EXPECT_TRUE(toSecond->onSkip(player, 0, true));
    EXPECT_EQ(player->getActiveCamera(), 1);
}

// Each fade key that acts adds one entry to the host's list. The two triggers and the stop give
// three; the last trigger, made after the control mode has changed, must add none.
TEST_F(gciCameraKeysTest, FadesGoToTheHostOnlyWithTheCutsceneCameras)
{
    auto* fadeIn = addKey<gciKeyActFadeIn>(0.0f);
    fadeIn->Color[0] = 255.0f;
    fadeIn->Color[1] = 128.0f;
    fadeIn->FromCurrent = true;
    auto* fadeOut = addKey<gciKeyActFadeOut>(5.0f);
    fadeOut->Duration = 0.5f;

    EXPECT_TRUE(fadeIn->trigger(player, 0));
    EXPECT_TRUE(fadeOut->trigger(player, 0));
    EXPECT_TRUE(fadeIn->onStop(player, 0));
    player->setEditionMode(gciGAcCutscenePlayer::EDITION_DIALOG);
    player->setCameraControlMode(gciGAcCutscenePlayer::CAMERA_CONTROL_PILOT, nullptr);
    EXPECT_TRUE(fadeOut->trigger(player, 0)) << "an editor's camera mode: nothing";
    const auto& fades = host.fades();
    // The count is asserted because the checks below index the list up to entry 2.
    ASSERT_EQ(fades.size(), 3u);
    // The test sets no duration on this key, so 0.3 is the key's default. The stay time is the
    // largest float, which holds the colour until another fade replaces it.
    EXPECT_EQ(fades[0].fadeIn, 0.3f);
    EXPECT_EQ(fades[0].stay, 3.4028235e38f);
    EXPECT_EQ(fades[0].fadeOut, 0.0f);
    EXPECT_TRUE(fades[0].flag0);
    EXPECT_TRUE(fades[0].flag1);
    // Key colours are floats from 0 to 255 and arrive at the host as whole numbers on the same
    // scale.
    EXPECT_EQ(fades[0].color[0], 255u);
    EXPECT_EQ(fades[0].color[1], 128u);
    EXPECT_EQ(fades[1].fadeIn, 0.0f);
    EXPECT_EQ(fades[1].fadeOut, 0.5f);
    EXPECT_EQ(fades[2].fadeIn + fades[2].stay + fades[2].fadeOut, 0.0f) << "a rewind clears the fade";
    EXPECT_FALSE(fades[2].flag0);

    float color[4];
    fadeOut->Color[0] = fadeOut->Color[1] = fadeOut->Color[2] = 255.0f;
    fadeOut->getDisplayColor(color);
    // The display colour is on another scale than the fade: a full 255 becomes 0.8, with 0.7 as
    // the fourth component.
    EXPECT_FLOAT_EQ(color[0], 0.8f);
    EXPECT_FLOAT_EQ(color[3], 0.7f);
}

// Updates a speed track directly, without playing the cutscene, and reads the last time scale the
// host received.
TEST_F(gciCameraKeysTest, SlowMotionStepsAndRampsTheTimeScale)
{
    // The track is told which key class it holds, and both keys added below are of that class.
    auto* speeds = CommonCore::create<gciTrackInterpolation>("tests", 1, -1, cameraObjects[1],
                                                             &gciKeySlowMotion::s_classDefinition);
    cameraObjects[1]->addTrack(speeds);
    auto* first = static_cast<gciKeySlowMotion*>(gciKeySlowMotion::create());
    first->Time = 0.0f;
    auto* second = static_cast<gciKeySlowMotion*>(gciKeySlowMotion::create());
    second->Time = 2.0f;
    second->Speed = 0.25f;
    second->setInterpolationType(gciInterpolationCurve::LINEAR);
    ASSERT_TRUE(speeds->addKey(first));
    ASSERT_TRUE(speeds->addKey(second));
    EXPECT_FALSE(second->supportsInterpolation(gciInterpolationCurve::EASE_IN_P1));

    speeds->update(player, 0, 0.5f, 1.0f);
    ASSERT_FALSE(host.timeScales().empty());
    // Time 1.0 is half way between the keys at 0 and 2. With the first key at its default speed of
    // 1, the line gives 1 + (0.25 - 1) * 0.5 = 0.625.
    EXPECT_FLOAT_EQ(host.timeScales().back(), 0.625f);
    speeds->update(player, 0, 1.9f, 2.5f);
    // The frame ends at 2.5, past the last key, so the scale rests at that key's 0.25 and is not
    // carried on along the slope.
    EXPECT_FLOAT_EQ(host.timeScales().back(), 0.25f);
}

// The key runs from 0.5 to 1.5 seconds, and twenty frames of 0.1 reach 2.0, so the test sees the
// time before, during and after the shake.
TEST_F(gciCameraKeysTest, AShakeDriftsInsideItsBoxAndEndsAfterItsKey)
{
    cameras[0]->setPosition({100.0f, 0.0f, 50.0f});
    auto* shake = addKey<gciKeyActShakeCamera>(0.5f);
    shake->Duration = 1.0f;
    shake->AmplitudeMax = 20.0f;
    player->play();
    // A frame of no length starts playback before time begins to move.
    step(0.0f);
    float largest = 0.0f;
    bool moved = false;
    const CommonCore::zdVec3 rest{100.0f, 0.0f, 50.0f};
    for (int32_t frame = 0; frame < 20; ++frame)
    {
        step(0.1f);
        const CommonCore::zdVec3 offset = cameras[0]->getPosition() - rest;
        // Kept over all frames, because a shake that never moved the camera would also pass the
        // limit below.
        moved = moved || offset.length() > 0.0f;
        // The limit holds for each axis on its own. A corner of the box is farther away, about
        // 34.6 for an amplitude of 20, so testing the length of the offset would be too strict.
        for (float c : {offset.x, offset.y, offset.z})
            largest = std::fmax(largest, std::fabs(c));
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(largest, 20.0f + 1e-3f);
    // The running shake is a context held by the player; a count of zero shows that it was removed
    // once the key was over.
    EXPECT_EQ(player->getKeyContextCount(), 0) << "the shake ended after its key";
}

TEST_F(gciCameraKeysTest, AShakeWithoutSmoothSpansStaysInItsBox)
{
    // No start or end ramp: the frame that crosses the key's end must not
    // divide by the empty end span.
    cameras[0]->setPosition({100.0f, 0.0f, 50.0f});
    auto* shake = addKey<gciKeyActShakeCamera>(0.5f);
    shake->Duration = 1.0f;
    shake->AmplitudeMax = 20.0f;
    shake->StartSmooth = 0.0f;
    shake->EndSmooth = 0.0f;
    player->play();
    step(0.0f);
    const CommonCore::zdVec3 rest{100.0f, 0.0f, 50.0f};
    for (int32_t frame = 0; frame < 20; ++frame)
    {
        // Twenty steps of 0.15 reach 3.0 seconds, well past the key's end at 1.5.
        step(0.15f);
        const CommonCore::zdVec3 offset = cameras[0]->getPosition() - rest;
        for (float c : {offset.x, offset.y, offset.z})
        {
            // Checked before the limit and fatal, so that a bad number is reported once, with its
            // frame, and not again for every later one.
            ASSERT_TRUE(std::isfinite(c)) << "frame " << frame;
            EXPECT_LE(std::fabs(c), 20.0f + 1e-3f) << "frame " << frame;
        }
    }
    EXPECT_EQ(player->getKeyContextCount(), 0);
}

// Stops a cutscene early and expects the engine's camera to take over the active cut camera's
// final place, direction and field of view.
TEST_F(gciCameraKeysTest, ASkippedCutsceneEndsOnItsActiveCamerasView)
{
    player->setCamerasEnabled(true);
    player->setActiveCamera(0);
    // The camera starts somewhere else, so the later checks cannot pass on a view left from the
    // first frame.
    cameras[0]->setPosition({0.0f, 0.0f, 100.0f});
    player->play();
    step(0.0f);
    // Where the camera's tracks leave it at the end of the cutscene.
    cameras[0]->setPosition({500.0f, -200.0f, 150.0f});
    cameras[0]->lookAt({500.0f, 300.0f, 150.0f});
    cameras[0]->fieldOfView = 25.0f;
    // The stop is only requested here. The following step carries it out, and the view is read
    // after that.
    player->requestStop();
    step(0.1f);
    CommonCore::zdMatrix44 view;
    ASSERT_TRUE(gcoCameraHelpers::getCamMatrix(viewCamera->getId(), view));
    EXPECT_NEAR(view.getTranslation().x, 500.0f, 1e-3f);
    EXPECT_NEAR(view.getTranslation().y, -200.0f, 1e-3f);
    EXPECT_NEAR(view.getRowVec3(2).y, -1.0f, 1e-5f); // looking along +y
    EXPECT_FLOAT_EQ(gcoCameraHelpers::getFov(), 25.0f);
}

// Follows one camera from its aim, through the engine's view and depth of field, to a second
// camera that picks those settings up again. The steps build on each other: the values captured at
// the end are the ones pushed before.
TEST_F(gciCameraKeysTest, TheCutCameraDrivesTheEngineView)
{
    gciGAcCutCamera* camera = cameras[0];
    camera->setPosition({0.0f, 0.0f, 0.0f});
    camera->lookAt({0.0f, 300.0f, 0.0f});
    EXPECT_FLOAT_EQ(camera->targetDistance, 300.0f);
    const CommonCore::zdVec3 target = camera->getLookAtPoint();
    EXPECT_NEAR(target.x, 0.0f, 1e-3f);
    EXPECT_NEAR(target.y, 300.0f, 1e-3f);
    // A target at the camera's own place gives no direction, so both the aim and the distance of
    // 300 have to stay.
    camera->lookAt(camera->getPosition());
    EXPECT_FLOAT_EQ(camera->targetDistance, 300.0f) << "a point at the camera changes nothing";

    camera->fieldOfView = 30.0f;
    camera->setFlag(gciGAcCutCamera::ACTIVE, true, false);
    camera->update(nullptr);
    CommonCore::zdMatrix44 view;
    ASSERT_TRUE(gcoCameraHelpers::getCamMatrix(viewCamera->getId(), view));
    // The engine camera looks along its negative third row.
    EXPECT_NEAR(view.getRowVec3(2).y, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(gcoCameraHelpers::getFov(), 30.0f);

    // Depth of field is written only on a change.
    const int writes = host.render().dofWrites();
    camera->pushDepthOfField();
    EXPECT_EQ(host.render().dofWrites(), writes);
    camera->setDepthOfField(1.0f, 2.0f, 3.0f, 4.0f, 0.5f);
    camera->pushDepthOfField();
    // All five values are written one by one, hence five more writes for one change.
    EXPECT_EQ(host.render().dofWrites(), writes + 5);
    EXPECT_EQ(host.render().getDofCoeff(), 0.5f);

    // A new camera takes the engine's view settings when playback starts.
    host.setListenerDistance(7.0f);
    // The field of view of 30 and the radius of 4 were pushed by the first camera, and the 7 was
    // set on the host just before.
    cameras[1]->captureViewSettings();
    EXPECT_EQ(cameras[1]->fieldOfView, 30.0f);
    EXPECT_EQ(cameras[1]->DofRadius, 4.0f);
    EXPECT_EQ(cameras[1]->listenerDistance, 7.0f);
}

// Converts values from the master's space to the world and back for each relative mode. The master
// stands at x = 10 and is turned by a quarter about the up axis.
TEST_F(gciCameraKeysTest, ValuesRelativeToTheMasterFollowItsPlace)
{
    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Master");
    auto* master = gcoInstanceAs<gciGacCutMaster>(gciGacCutMaster::createWithArg(engine.getHandle()));
    ASSERT_NE(master, nullptr);
    gcoPropertyInterface properties;
    EXPECT_TRUE(properties.setVector3(master, "M\\Position", 10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(properties.setVector3(master, "M\\Orientation", 0.0f, 0.0f, 1.5707964f));
    player->setMaster(master);
    auto* track = CommonCore::create<gciTrackInterpolation>("tests", 1, -1, cameraObjects[1],
                                                            &gciKeyInterpFloat3::s_classDefinition);
    cameraObjects[1]->addTrack(track);
    auto* key = static_cast<gciKeyInterpFloat3*>(gciKeyInterpFloat3::create());
    ASSERT_TRUE(track->addKey(key));

    // In the translation case the turn takes (1, 2, 3) to (-2, 1, 3), and adding the place gives
    // (8, 1, 3). In the rotation case the key's 10 degrees and the master's 90 add up to 100.
    // Scale is left as it is.
    struct Case
    {
        int32_t mode;
        CommonCore::zdVec3 value, expected;
    } cases[] = {
        {gciTrackInterpolation::NONE, {1, 2, 3}, {1, 2, 3}},
        // A quarter turn about the up axis, then the master's place.
        {gciTrackInterpolation::TRANSLATION, {1, 2, 3}, {8, 1, 3}},
        {gciTrackInterpolation::ROTATION, {0, 0, 10}, {0, 0, 100}},
        {gciTrackInterpolation::SCALE, {2, 3, 4}, {2, 3, 4}},
    };
    for (const Case& c : cases)
    {
        // One track serves all cases. The key belongs to it, so changing the track's mode changes
        // how the key's values are converted.
        track->relativeToMaster = c.mode;
        CommonCore::zdVec3 value = c.value;
        gciKeyInterpolation::toMasterSpace(player, key, value);
        EXPECT_NEAR(value.x, c.expected.x, 1e-3f) << "mode " << c.mode;
        EXPECT_NEAR(value.y, c.expected.y, 1e-3f) << "mode " << c.mode;
        EXPECT_NEAR(value.z, c.expected.z, 1e-3f) << "mode " << c.mode;
        gciKeyInterpolation::fromMasterSpace(player, key, value);
        EXPECT_NEAR(value.x, c.value.x, 1e-3f) << "back, mode " << c.mode;
        EXPECT_NEAR(value.y, c.value.y, 1e-3f) << "back, mode " << c.mode;
    }
    // The player must let go of the master before it is destroyed, since the fixture's teardown
    // still uses the player.
    player->setMaster(nullptr);
    master->release(true);
    master->destroy(gcoGameObject::kDestroyFree);
}

// Sets camera values through the editor's property paths and checks both what the paths read back
// and what the camera stores.
TEST_F(gciCameraKeysTest, TheCameraShowsItsLensAndPlaceToTheEditor)
{
    gcoPropertyInterface properties;
    gciGAcCutCamera* camera = cameras[0];
    EXPECT_TRUE(properties.setFloat(camera, "CAM\\Roll", 90.0f));
    EXPECT_FLOAT_EQ(properties.getFloat(camera, "CAM\\Roll"), 90.0f);
    // The editor works in degrees and the field in radians, so 90 is kept as half of pi.
    EXPECT_FLOAT_EQ(camera->roll, 1.5707964f);
    // The roll enters the rotation with its sign turned. Minus a quarter turn, brought into the
    // range from 0 to 2 pi, is 4.712389.
    EXPECT_NEAR(camera->getRotation().x, 4.712389f, 1e-5f) << "-90 degrees, read back in [0, 2 pi)";
    EXPECT_TRUE(properties.setFloat(camera, "CAM\\FieldOfView", 60.0f));
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_TRUE(properties.setVector3(camera, "CAM\\Position", 5.0f, 6.0f, 7.0f));
    EXPECT_EQ(properties.getVector3(camera, "CAM\\Position"), (CommonCore::zdVec3{5.0f, 6.0f, 7.0f}));
    // The button sends the camera's view to the engine and reads false.
    EXPECT_TRUE(properties.setBool(camera, "CAM\\SetCurCamTo", true));
    EXPECT_FALSE(properties.getBool(camera, "CAM\\SetCurCamTo"));
    CommonCore::zdMatrix44 view;
    ASSERT_TRUE(gcoCameraHelpers::getCamMatrix(viewCamera->getId(), view));
    EXPECT_EQ(view.getTranslation(), (CommonCore::zdVec3{5.0f, 6.0f, 7.0f}));
    EXPECT_FLOAT_EQ(gcoCameraHelpers::getFov(), 60.0f);
}

// Writes key fields by path and compares the members themselves, so a path bound to the wrong
// field would show.
TEST_F(gciCameraKeysTest, KeyFieldsAreEditorProperties)
{
    gcoPropertyInterface properties;
    auto* shake = addKey<gciKeyActShakeCamera>(1.0f);
    EXPECT_TRUE(properties.setFloat(shake, "CUTSCENE\\Duration", 2.0f));
    // The call still reports success for -1 although the value is dropped; the next line finds the
    // 2 set before.
    EXPECT_TRUE(properties.setFloat(shake, "CUTSCENE\\Duration", -1.0f)) << "only a positive duration is kept";
    EXPECT_EQ(shake->Duration, 2.0f);
    EXPECT_TRUE(properties.setFloat(shake, "CUTSCENE\\UpNoise", 0.25f));
    // The path for up noise ends in the z component, because z is the up axis.
    EXPECT_EQ(shake->NoiseOrientation.z, 0.25f);
    auto* fade = addKey<gciKeyActFadeOut>(2.0f);
    const CommonCore::zdVec3 red{255.0f, 0.0f, 0.0f};
    EXPECT_TRUE(properties.setColor255(fade, "CUTSCENE\\ColorFadeOut", &red));
    EXPECT_NEAR(fade->Color[0], 255.0f, 0.5f);
    EXPECT_TRUE(properties.setBool(fade, "CUTSCENE\\FromCurrentFadeOut", true));
    EXPECT_TRUE(fade->FromCurrent);
    auto* camera = addKey<gciKeyActCameraActive>(3.0f);
    EXPECT_TRUE(properties.setFromText(camera, "CUTSCENE\\CameraID", "Cam2", 5));
    EXPECT_STREQ(camera->CameraID.c_str(), "Cam2");
}

// Writes a shake key and reads it into a fresh one, then reads an older camera section that has
// fewer fields.
TEST_F(gciCameraKeysTest, KeysAndCamerasSurviveTheirArchives)
{
    auto* shake = static_cast<gciKeyActShakeCamera*>(gciKeyActShakeCamera::create());
    shake->Amplitude = 2.0f;
    shake->NoiseOrientation = {0.5f, 0.0f, 1.0f};
    shake->Duration = 3.0f;
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(shake->serialize(archive));
    // The same archive is turned from writing to reading, so the second key gets exactly what the
    // first one put in.
    archive.startReading();
    auto* read = static_cast<gciKeyActShakeCamera*>(gciKeyActShakeCamera::create());
    ASSERT_TRUE(read->serialize(archive));
    EXPECT_EQ(read->Amplitude, 2.0f);
    EXPECT_EQ(read->NoiseOrientation, shake->NoiseOrientation);
    EXPECT_EQ(read->Duration, 3.0f);
    // The class records pin down what kind tests elsewhere will answer: yes for an action key, no
    // for one with a duration.
    EXPECT_TRUE(read->isKindOf(&gciKeyAction::s_classDefinition));
    EXPECT_FALSE(read->isKindOf(&gciKeyActionDuration::s_classDefinition)) << "recorded as a plain action key";
    shake->destroy(gcoGameObject::kDestroyFree);
    read->destroy(gcoGameObject::kDestroyFree);

    // A camera section of version 1 has no field of view.
    ZendelHost::Archive old;
    old.startWriting();
    int32_t version = 1;
    float fov = 90.0f;
    // The old section is written by hand. It carries a field of view of 90 anyway, so keeping 45
    // proves that the version decides what is read, not the presence of a value.
    old.serializeInt("CutCameraClassVersion", version);
    old.serializeFloat("FOV", fov);
    old.startReading();
    cameras[1]->fieldOfView = 45.0f;
    cameras[1]->serialize(old);
    EXPECT_EQ(cameras[1]->fieldOfView, 45.0f);
}
} // namespace

namespace
{
// Where the camera's view-projection puts a world point on the screen
// (-1 to 1 across, up, and from the near to the far plane).
CommonCore::zdVec3 projectForCameraTest(const CommonCore::zdMatrix44& viewProjection, const CommonCore::zdVec3& p)
{
    // The fourth component starts at 1, and the transform leaves the perspective divisor in it.
    // Dividing by it gives screen coordinates, so a point in the camera's own plane, where it is
    // 0, must not be passed in.
    float v[4] = {p.x, p.y, p.z, 1.0f};
    viewProjection.transform(v, v);
    return {v[0] / v[3], v[1] / v[3], v[2] / v[3]};
}
} // namespace

// Checks the combined matrix by projecting points whose screen place can be worked out by hand.
TEST_F(gciCameraKeysTest, TheViewProjectionFramesWhatTheCameraLooksAt)
{
    gciGAcCutCamera* camera = cameras[0];
    camera->setPosition({100.0f, 0.0f, 50.0f});
    camera->lookAt({100.0f, 300.0f, 50.0f}); // along +Y, Z up: +X is to the right
    // Half of 90 degrees is 45, so at a distance of 100 the view reaches 100 up. The aspect of 2
    // doubles that to 200 sideways, which puts a point 100 to the left at -0.5.
    camera->fieldOfView = 90.0f;
    const CommonCore::zdMatrix44 vp = camera->buildViewProjection(2.0f, 10.0f, 5000.0f);
    struct Case
    {
        CommonCore::zdVec3 point;
        CommonCore::zdVec3 screen;
    };
    const Case cases[] = {
        {{100.0f, 100.0f, 50.0f}, {0.0f, 0.0f, 0.0f}},  // straight ahead (depth checked below)
        {{100.0f, 100.0f, 150.0f}, {0.0f, 1.0f, 0.0f}}, // top edge: half the angle up
        {{300.0f, 100.0f, 50.0f}, {1.0f, 0.0f, 0.0f}},  // right edge: twice as wide
        {{0.0f, 100.0f, 50.0f}, {-0.5f, 0.0f, 0.0f}},   // left, half way
        {{100.0f, 10.0f, 50.0f}, {0.0f, 0.0f, -1.0f}},  // on the near plane
        {{100.0f, 5000.0f, 50.0f}, {0.0f, 0.0f, 1.0f}}, // on the far plane
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.point.x << " " << c.point.y << " " << c.point.z);
        const CommonCore::zdVec3 screen = projectForCameraTest(vp, c.point);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        // A depth of 0 in the table means that only the range is checked. Depth is not linear: the
        // point 100 ahead lies near 0.8, although the far plane is at 5000.
        if (c.screen.z != 0.0f)
        {
            EXPECT_NEAR(screen.z, c.screen.z, 1e-3f);
        }
        else
            EXPECT_TRUE(screen.z > -1.0f && screen.z < 1.0f);
    }
    // A view without an aspect gives no infinities.
    const CommonCore::zdMatrix44 flat = camera->buildViewProjection(0.0f, 10.0f, 10.0f);
    for (const auto& row : flat.m)
        for (float value : row)
            EXPECT_TRUE(std::isfinite(value));
}

// Checks the coloured ranges drawn along the view, and which source sets their distances when both
// are asked for. The shadow cascades come before the depth of field.
TEST_F(gciCameraKeysTest, AnEditorSeesTheViewVolumeCutByCascadesOrFocus)
{
    gciGAcCutCamera* camera = cameras[0];
    host.parameters().setFloat(viewCamera->getId(), "VIEW\\Aspect", 1.5f);
    host.parameters().setFloat(viewCamera->getId(), "VIEW\\NearPlane", 5.0f);
    camera->setPosition({1.0f, 2.0f, 3.0f});
    const auto& render = host.render();
    // The test compares with this starting count, since other calls may already have ended a
    // range.
    const int ends = render.viewRangeEnds();
    camera->setFlag(gciGAcCutCamera::SHOW_OVERLAY, false, false);
    EXPECT_EQ(render.viewRangeEnds(), ends + 1) << "taken down even when it was not up";

    camera->update(nullptr);
    EXPECT_EQ(render.viewRangeDraws(), 0) << "nothing asked";
    // The projection is refreshed even when nothing is drawn, from the aspect and near plane that
    // the active camera's parameters hold.
    EXPECT_EQ(camera->getViewProjection(), camera->buildViewProjection(1.5f, 5.0f, gciGAcCutCamera::kViewFarPlane));

    camera->setFlag(gciGAcCutCamera::SHOW_OVERLAY, true, false);
    camera->setFlag(gciGAcCutCamera::SHOW_DOF, true, false);
    camera->update(nullptr);
    ASSERT_NE(render.viewRanges(), nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(render.viewRanges()->distances[i], render.shadowSplits()[i]) << "the cascades win";
    EXPECT_EQ(render.viewRanges()->colors[0], 1.0f);  // red
    // Each colour takes four floats, so index 13 is the green part of the fourth one (3 * 4 + 1).
    EXPECT_EQ(render.viewRanges()->colors[13], 1.0f); // yellow
    EXPECT_EQ(render.viewRanges()->position[2], 3.0f);
    EXPECT_EQ(render.viewRanges()->axis[0], 1.0f);

    struct Case
    {
        float coeff;
        float distances[4];
    };
    // With no strength the focus distances are ignored and the ranges are 0 and three times 5000.
    // With 0.5 they are 100, 200 and 300, and the last one lies 5000 beyond: 5300.
    const Case cases[] = {{0.0f, {0.0f, 5000.0f, 5000.0f, 5000.0f}}, {0.5f, {100.0f, 200.0f, 300.0f, 5300.0f}}};
    // With the overlay off, the focus flag set earlier is still on and now decides the distances.
    camera->setFlag(gciGAcCutCamera::SHOW_OVERLAY, false, false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.coeff);
        camera->setDepthOfField(100.0f, 200.0f, 300.0f, 4.0f, c.coeff);
        camera->update(nullptr);
        ASSERT_NE(render.viewRanges(), nullptr);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(render.viewRanges()->distances[i], c.distances[i]);
        EXPECT_EQ(render.viewRanges()->colors[1], 0.5f);
    }
}

// Counts and measures the debug shapes of a camera and a master. The camera stands at y = 0 and
// looks along +y, so a y value in the drawing is the distance ahead of it.
TEST_F(gciCameraKeysTest, TheEditorSeesTheCameraAndTheMasterAsGizmos)
{
    gciGAcCutCamera* camera = cameras[0];
    camera->setPosition({100.0f, 0.0f, 0.0f});
    camera->lookAt({100.0f, 500.0f, 0.0f});
    camera->listenerDistance = 30.0f;
    ASSERT_TRUE(host.parameters().setFloat(viewCamera->getId(), "VIEW\\Aspect", 1.5f));
    ASSERT_TRUE(host.parameters().setFloat(viewCamera->getId(), "VIEW\\NearPlane", 10.0f));
    const CommonCore::zdMatrix44 frame = camera->getTransform();
    ZendelHost::DebugDrawService& draw = host.debugDraw();

    struct Case
    {
        bool drivesView;
        size_t cones; // the body, and the listener marker unless the camera shows the view
    } cases[] = {{false, 2}, {true, 1}};
    for (const Case& c : cases)
    {
        // Shapes pile up in the service, so each case starts with an empty list.
        draw.clear();
        camera->setFlag(gciGAcCutCamera::DRIVES_VIEW, c.drivesView, false);
        EXPECT_TRUE(camera->drawDebugDetails(&frame.m[0][0], nullptr));
        // Six circles are drawn in either case: 2 + 6 = 8 shapes with the listener marker, and 1 +
        // 6 = 7 without it.
        ASSERT_EQ(draw.frameShapes().size(), c.cones + 6) << "body, four reel and two lens circles";
        EXPECT_EQ(draw.frameShapes()[0].size[0], 40.0f);
        if (!c.drivesView)
        {
            // The marker is drawn last, after the circles, so the end of the list finds it.
            const auto& marker = draw.frameShapes().back();
            EXPECT_EQ(marker.blue, 255);
            // 45 ahead of the camera along its look axis, which is +y here.
            EXPECT_NEAR(marker.matrix[13], 45.0f, 1e-3f);
        }
    }
    // The view volume reaches from the near plane to 5000 ahead.
    float farthest = 0.0f;
    // Both ends of every line are looked at, as either may be the far one.
    for (const auto& line : draw.lines())
        farthest = std::max({farthest, line.from[1], line.to[1]});
    EXPECT_NEAR(farthest, 5000.0f, 1.0f);

    float low[3], high[3];
    ASSERT_TRUE(camera->getBounds(0, low, high));
    EXPECT_EQ(low[0], -50.0f);
    EXPECT_EQ(high[2], 30.0f);

    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Master");
    auto* master = gcoInstanceAs<gciGacCutMaster>(gciGacCutMaster::createWithArg(engine.getHandle()));
    ASSERT_NE(master, nullptr);
    draw.clear();
    const CommonCore::zdMatrix44 origin = CommonCore::zdMatrix44::identity();
    master->drawDebugDetails(&origin.m[0][0], nullptr);
    ASSERT_EQ(draw.frameShapes().size(), 2u);
    EXPECT_NEAR(draw.frameShapes()[1].size[2], 8.333333f, 1e-5f);
    // Element 1 is the sine of the turn in the first row, and the sine of -45 degrees is -0.7071.
    EXPECT_NEAR(draw.frameShapes()[1].matrix[1], -0.70710677f, 1e-5f) << "the blade turned by -45 degrees";
    master->release(true);
    master->destroy(gcoGameObject::kDestroyFree);
}
