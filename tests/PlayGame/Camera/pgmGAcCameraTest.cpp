// The game camera on a real world, characters and the stand-in host's
// physics and view: following with the character's settings, smoothing in
// real time, walls, steering within the pitch limits, auto-orientation in a
// fight, shakes, and the hand-offs with cutscenes and loads.
#include "support/HostFixture.h"
#include "support/CharacterTeardown.h"
#include "support/FightOffer.h"

#include "Common/CommonCore/zdAngles.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Interfaces/zdiPhysicsService.h"
#include "Play/PlayGame/Camera/pgmCameraNoise.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/World/pliCharCamera.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayMain/pmaGameActorManager.h"
#include "hostLibraryWriter.h"

#include <cmath>
#include <string>
#include <vector>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
constexpr float kCameraStep = 1.0f / 30.0f;

class CameraActorTest : public ZendelTest::HostTest
{
protected:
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
        const Zendel::zdiEngineId view = host.scene().createObject(*world, "ActiveView").getId();
        host.setActiveCamera(view);
        ASSERT_TRUE(host.parameters().setFloat(view, "VIEW\\FOV", 60.0f));

        settings = m_builder.create<pliCharCamera>(); // defaults: height 160, distance 50 to 450
        explore = m_builder.create<pliCharCameraSetting>();
        explore->camZOffset = 200.0f;
        explore->camZOffsetNear = 100.0f;
        explore->camMaxDist = 300.0f;
        explore->camMaxNormalDist = 300.0f;
        explore->camMinNormalDist = 100.0f;
        explore->camMinDist = 100.0f;
        settings->cameraExplore = explore;
        fight = m_builder.create<pliCharCameraSetting>();
        fight->camZOffset = 250.0f;
        fight->camZOffsetNear = 250.0f;
        fight->camMaxDist = 600.0f;
        fight->camMaxNormalDist = 600.0f;
        fight->camMinNormalDist = 600.0f;
        fight->camMinDist = 100.0f;
        fight->camTransitionSmoothTime = 1.5f; // distance speed 3 / 1.5
        settings->cameraFight = fight;

        camera = pgmGetOrCreateGameCamera(world, {0.0f, -1000.0f, 0.0f});
        ASSERT_NE(camera, nullptr);
        hero = spawn("hero", {0.0f, 0.0f, 0.0f});
    }
    void TearDown() override
    {
        if (fights)
        {
            pgmFightManager::setInstance(fights);
            pgmFightManager::destroyInstance();
        }
        camera->release(true);
        camera->destroy(gcoGameObject::kDestroyFree);
        for (auto* character : characters)
            ZendelTest::destroyCharacter(character);
        m_builder.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        HostTest::TearDown();
    }
    // A character facing +x with the test's camera settings.
    pgmGAcCharacter* spawn(const char* name, const zdVec3& position)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        EXPECT_NE(character, nullptr);
        auto* definition = m_builder.create<pliCharacter>();
        definition->cameraSettings = settings;
        character->setCharacterElement(definition);
        auto* state = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        state->setOwner(character);
        character->setCharacterState(state);
        state->initialise(true);
        character->setPosition(position);
        characters.push_back(character);
        return character;
    }
    // Frames of the camera on the host's clock, each recorded by the host.
    void frames(int count, float step = kCameraStep, float scale = 1.0f)
    {
        for (int i = 0; i < count; ++i)
        {
            host.advanceTime(step);
            camera->update(*host.getTime(), step, scale);
            host.recordCamera(frame++);
        }
    }
    zdVec3 hostPosition()
    {
        float p[3] = {};
        host.parameters().getVec3(host.getActiveCamera(), "CAMERA\\CamPosition", p);
        return {p[0], p[1], p[2]};
    }
    // A pad whose right stick is the camera stick of player input 0.
    ZendelHost::Device* connectStick()
    {
        std::string why;
        if (!host.input().loadConfigText(
                R"({"configs": {"cam": [{"context": 0, "command": 10, "controls": ["right_x", "right_y"]}]}})", why))
            return nullptr;
        Zendel::zdiPlayerInput& input = host.input().player(0);
        if (!input.loadConfig("cam"))
            return nullptr;
        input.setEnabled(true);
        ZendelHost::Device* pad = host.devices().connect("pad0", "pad", 0);
        if (pad)
            input.attachDevice(pad);
        return pad;
    }
    void inFight(gcoGameActor* actor)
    {
        fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        pgmFightManager::setInstance(fights);
        // A fighter is a living, switched-on character that offers a fight.
        actor->setEnabled(true);
        if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
        {
            character->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
            character->getCharacterState()->setLife(100.0f);
            ZendelTest::offerFight(character, 0);
        }
        ASSERT_TRUE(fights->engageFighter(actor));
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    pgmGAcCamera* camera = nullptr;
    pgmGAcCharacter* hero = nullptr;
    pgmFightManager* fights = nullptr;
    pliCharCamera* settings = nullptr;
    pliCharCameraSetting* explore = nullptr;
    pliCharCameraSetting* fight = nullptr;
    std::vector<pgmGAcCharacter*> characters;
    ZendelHost::LibraryBuilder m_builder;
    int64_t frame = 0;
};

TEST_F(CameraActorTest, TheWorldHasOneCameraFoundByItsEngineName)
{
    EXPECT_EQ(pgmFindGameCamera(world), camera);
    EXPECT_EQ(pgmGetOrCreateGameCamera(world, {5.0f, 5.0f, 5.0f}), camera);
    EXPECT_EQ(camera->getPosition(), zdVec3(0.0f, -1000.0f, 0.0f)); // placed once, when made
    EXPECT_TRUE(camera->isEnabled());
    EXPECT_STREQ(camera->getName(), "faeryCamera");
    // Activated, a camera without scene node gets one.
    ZendelHost::EngineObject& bare = host.scene().createObject(*world, "Bare");
    gcoGameObject* made = gcoGameObjectDefinition::createByNameWithArg("Camera", bare.getHandle());
    pgmGAcCamera* second = pgmGAcCamera::fromObject(made);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(bare.getSceneNode(), 0u);
    second->activate();
    EXPECT_NE(bare.getSceneNode(), 0u);
    second->release(true);
    second->destroy(gcoGameObject::kDestroyFree);

    // An object of that name holding another kind of actor is no camera.
    ZendelHost::World& other = host.scene().createWorld("Other");
    other.setInstanceListTable(table);
    ZendelHost::EngineObject& taken = host.scene().createObject(other, "faeryCamera");
    gcoGameObject* start = gcoGameObjectDefinition::createByNameWithArg("StartPlayer", taken.getHandle());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(pgmGetOrCreateGameCamera(&other, {}), nullptr);
    EXPECT_EQ(pgmFindGameCamera(&other), nullptr);
    start->release(true);
    start->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(CameraActorTest, TheCameraFoundBeforeAnswersOnlyWhileItStillHoldsTheName)
{
    ASSERT_EQ(pgmFindGameCamera(world), camera);
    ZendelHost::EngineObject* own = static_cast<ZendelHost::EngineObject*>(camera->getEngineObject());
    ASSERT_NE(own, nullptr);
    // Renamed, it is no longer the world's camera; named again, it is.
    own->rename("Retired");
    EXPECT_EQ(pgmFindGameCamera(world), nullptr);
    own->rename("faeryCamera");
    EXPECT_EQ(pgmFindGameCamera(world), camera);
    // Gone, it is never answered again (the sanitizer build catches a stale
    // answer): the one made in its place is.
    camera->release(true);
    camera->destroy(gcoGameObject::kDestroyFree);
    camera = pgmGetOrCreateGameCamera(world, {0.0f, -1000.0f, 0.0f});
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(pgmFindGameCamera(world), camera);
}

TEST_F(CameraActorTest, ThePropertiesReadTheCameraAndMeasureToTheFollowedActor)
{
    gcoPropertyInterface properties;
    gcoGameObject* object = camera;
    // Without a followed actor the measured distances answer -1.
    EXPECT_EQ(properties.getFloat(object, "CAMERA\\RealCamDistance"), -1.0f);
    EXPECT_EQ(properties.getFloat(object, "CAMERA\\RealCurrentCamDistance"), -1.0f);
    camera->setFollowed(hero);
    camera->recentre(false);
    // From the character's foot: 450 behind a pivot 200 up.
    const float measured = std::sqrt(450.0f * 450.0f + 200.0f * 200.0f);
    EXPECT_NEAR(properties.getFloat(object, "CAMERA\\RealCurrentCamDistance"), measured, 0.01f);
    EXPECT_NEAR(properties.getFloat(object, "CAMERA\\RealCamDistance"), measured, 0.01f);
    EXPECT_EQ(properties.getFloat(object, "CAMERA\\CurrentCamDistance"), 450.0f);
    EXPECT_TRUE(properties.setFloat(object, "CAMERA\\CamAngleXTarget", -0.5f));
    EXPECT_EQ(camera->angleX().target, -0.5f);
    EXPECT_FALSE(properties.setFloat(object, "CAMERA\\CamAngleXValue", 0.1f)); // read only
    EXPECT_FALSE(camera->isDebugDisplayEnabled());
    pmaGameActorManager::setDebugView(pmaGameActorManager::kViewCamera, true); // "VIEWDEBUG\Camera"
    EXPECT_TRUE(camera->isDebugDisplayEnabled());
    pmaGameActorManager::setDebugView(pmaGameActorManager::kViewCamera, false);
    EXPECT_TRUE(properties.setBool(object, "CAMERA\\DebugCamera", true));
    EXPECT_TRUE(camera->isDebugCamera());
    // The debug camera draws itself instead of driving the host's view.
    const zdVec3 before = hostPosition();
    frames(1);
    EXPECT_EQ(hostPosition(), before);
    EXPECT_FALSE(host.debugDraw().shapes().empty());
}

TEST_F(CameraActorTest, FollowsBehindAndAboveWithTheExploreSetting)
{
    camera->setFollowed(hero);
    EXPECT_EQ(camera->distance().current, 450.0f); // the settings' start distance
    camera->recentre(false);
    // Behind the character's forward axis (+x), looking along it, pitched down.
    EXPECT_NEAR(camera->angleZ().value, -CommonCore::kHalfPi, 1e-5f);
    EXPECT_EQ(camera->angleX().value, pgmGAcCamera::kDefaultPitch);
    frames(240);
    EXPECT_EQ(camera->getSetting(), 1);
    EXPECT_EQ(camera->distance().target, 300.0f);
    EXPECT_NEAR(camera->distance().current, 300.0f, 0.5f);
    // Pivot height 200 beyond camMaxNormalDist; the view looks at it from behind and above.
    const zdVec3 lookAt = camera->lookAt().current;
    EXPECT_NEAR(lookAt.x, 0.0f, 0.5f);
    EXPECT_NEAR(lookAt.z, 200.0f, 0.5f);
    const zdVec3 position = hostPosition();
    EXPECT_NEAR((position - lookAt).length(), 300.0f, 1.0f);
    EXPECT_LT(position.x, -250.0f);
    EXPECT_GT(position.z, lookAt.z);
    // The host took the view every frame, with the field of view it has.
    ASSERT_EQ(host.cameraRecord().frames().size(), 240u);
    EXPECT_EQ(host.cameraRecord().frames().back().fov, 60.0f);
    EXPECT_EQ(camera->fov().current, 60.0f);
    ASSERT_FALSE(host.render().focusPoints().empty());
    EXPECT_EQ(host.render().focusPoints().back()[2], 0.0f);
}

TEST_F(CameraActorTest, TheTacticalPauseScaleStillGivesRealTimeSteps)
{
    camera->setFollowed(hero);
    camera->angleX().target = 0.3f;
    pgmSmoothedAngle expected = camera->angleX();
    expected.update(1.0f);
    frames(1, 0.02f, 0.02f);
    EXPECT_FLOAT_EQ(camera->angleX().value, expected.value);
}

TEST_F(CameraActorTest, AWallBehindPullsTheCameraInFrontOfItAtOnce)
{
    ASSERT_TRUE(host.physics().addBox({world, {-210.0f, -500.0f, -100.0f}, {-200.0f, 500.0f, 600.0f}, 1, 0}));
    camera->setFollowed(hero);
    camera->setAngles(pgmGAcCamera::kDefaultPitch, -CommonCore::kHalfPi);
    camera->resume(); // a snap instead of a recentre
    frames(60);
    EXPECT_LT(camera->distance().current, 300.0f);
    EXPECT_LT(camera->distance().target, 300.0f);
    for (const auto& view : host.cameraRecord().frames())
        ASSERT_GT(view.position[0], -200.0f) << "frame " << view.frame;

    // A wall farther than the current distance but nearer than the wanted
    // one lowers only the target.
    host.physics().clearBoxes();
    ASSERT_TRUE(host.physics().addBox({world, {-290.0f, -500.0f, -100.0f}, {-280.0f, 500.0f, 600.0f}, 1, 0}));
    const float current = camera->distance().current;
    frames(1);
    EXPECT_LT(camera->distance().target, 300.0f);
    EXPECT_GE(camera->distance().current, current);
}

TEST_F(CameraActorTest, TheArenaWallOfTheSampleLevelKeepsTheCameraInside)
{
    // The sample arena's east wall (1 m thick, 4 m high, its inner face at
    // x = 100 m), with the character 2 m inside, facing the centre: the
    // explore framing (3 m behind a pivot 2 m up) would put the camera 1 m
    // into the wall.
    ASSERT_TRUE(host.physics().addBox({world, {10000.0f, -10000.0f, 0.0f}, {10100.0f, 10000.0f, 400.0f}, 1, 0}));
    hero->setPosition({9800.0f, 0.0f, 0.0f});
    hero->setRotationDegrees({0.0f, 0.0f, 180.0f});
    camera->setFollowed(hero);
    camera->setAngles(0.0f, CommonCore::kHalfPi); // looking along -x
    camera->resume();
    frames(90);
    ASSERT_EQ(host.cameraRecord().frames().size(), 90u);
    for (const auto& view : host.cameraRecord().frames())
        ASSERT_LE(view.position[0], 10000.0f) << "frame " << view.frame; // at most against its face
    EXPECT_LE(camera->distance().current, 200.5f);
}

TEST_F(CameraActorTest, CharactersBehindThePivotCountOnlyCloseOrWithGeometry)
{
    camera->setFollowed(hero); // distance 450: a third of it is 150 behind
    Zendel::zdiPhysicsHit character;
    character.kind = ZendelHost::PhysicsService::kHitCharacter;
    Zendel::zdiPhysicsHit wall;
    wall.kind = ZendelHost::PhysicsService::kHitStatic;
    struct Case
    {
        float distance;
        const Zendel::zdiPhysicsHit* hit;
        float expected;
    };
    const Case cases[] = {
        {pgmGAcCamera::kNoHit, &character, pgmGAcCamera::kNoHit},
        {120.0f, &wall, 120.0f},
        {40.0f, &character, -10.0f},                // within charMinCollDist: minus charCollOffset
        {320.0f, &character, 270.0f},               // two thirds of the distance or more
        {120.0f, &character, pgmGAcCamera::kNoHit}, // in between, nothing else behind
    };
    for (const Case& c : cases)
        EXPECT_EQ(camera->evaluateHit(world, {0, -1, 0}, c.distance, *c.hit, {0, 0, 100}, 450.0f), c.expected)
            << c.distance;
    // In between, with static geometry behind: the geometry's distance.
    ASSERT_TRUE(host.physics().addBox({world, {-310.0f, -500.0f, -100.0f}, {-300.0f, 500.0f, 600.0f}, 1, 0}));
    camera->angleX().init(0.0f);
    camera->angleZ().init(-CommonCore::kHalfPi);
    EXPECT_NEAR(camera->evaluateHit(world, {0, -1, 0}, 120.0f, character, {0, 0, 100}, 450.0f), 300.0f, 1e-3f);
}

TEST_F(CameraActorTest, TheFrustumRaysPushOnlyWithinTheirHalfSizes)
{
    camera->setFollowed(hero);
    camera->angleX().init(0.0f);
    camera->angleZ().init(-CommonCore::kHalfPi);
    // A ceiling just above the pivot: only the upper ray meets it.
    ASSERT_TRUE(host.physics().addBox({world, {-400.0f, -400.0f, 105.0f}, {400.0f, 400.0f, 120.0f}, 1, 0}));
    float push[4] = {};
    const float best = camera->probeCollisions(world, hero, {0.0f, 0.0f, 100.0f}, 450.0f, nullptr, push);
    EXPECT_LT(best, 450.0f);
    EXPECT_EQ(push[0], 0.0f);
    EXPECT_EQ(push[1], 0.0f);
    EXPECT_EQ(push[2], 0.0f);
    EXPECT_GT(push[3], 0.0f);
    EXPECT_LE(push[3], 20.0f * std::tan(1.0471975803375244f) / 2.0f);
}

TEST_F(CameraActorTest, APointerAtTheBorderSteersWithinThePitchLimits)
{
    camera->setFollowed(hero);
    camera->recentre(false);
    camera->setMode(1);
    struct Case
    {
        int32_t x, y;
        float expectedX, expectedY;
    };
    const Case cases[] = {
        {20, 540, 0.0f, 0.0f},   {0, 540, -1.0f, 0.0f}, {10, 540, -0.5f, 0.0f},
        {1920, 540, 1.0f, 0.0f}, {960, 0, 0.0f, 1.0f},  {960, 1080, 0.0f, -1.0f},
    };
    for (const Case& c : cases)
    {
        host.devices().setPointer(true, c.x, c.y);
        float x = 9.0f, y = 9.0f;
        EXPECT_TRUE(camera->readPointerOrStick(nullptr, false, x, y));
        EXPECT_EQ(x, c.expectedX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.expectedY) << c.x << "," << c.y;
    }
    host.devices().setPointer(false, 0, 0);
    float x = 0.0f, y = 0.0f;
    EXPECT_FALSE(camera->readPointerOrStick(nullptr, false, x, y));
    const float stick[2] = {0.25f, -0.5f};
    EXPECT_TRUE(camera->readPointerOrStick(stick, true, x, y));
    EXPECT_EQ(x, 0.25f);

    // Up at the top border: the pitch rises and stops at 27 degrees; left
    // border: the yaw turns.
    host.devices().setPointer(true, 960, 0);
    frames(300);
    EXPECT_FLOAT_EQ(camera->angleX().target, pgmGAcCamera::kPitchMax);
    EXPECT_LE(camera->angleX().value, pgmGAcCamera::kPitchMax);
    const float yaw = camera->angleZ().target;
    host.devices().setPointer(true, 0, 540);
    frames(10);
    EXPECT_GT(camera->angleZ().target, yaw);

    // A character that forbids camera control is not steered.
    hero->getCharacterState()->setStateValue(pliECharacterStateType_ALLOW_CAMERA_CONTROL, 1);
    const float held = camera->angleZ().target;
    frames(10);
    EXPECT_EQ(camera->angleZ().target, held);
}

TEST_F(CameraActorTest, TheStickSteersAlongItsDominantAxis)
{
    ZendelHost::Device* pad = connectStick();
    ASSERT_NE(pad, nullptr);
    camera->setFollowed(hero);
    struct Case
    {
        float x, y;
        bool yaw, pitch;
    };
    // A steady stick (read twice: each read averages with the last one's half).
    const Case cases[] = {
        {0.2f, 1.0f, false, true}, // the weak axis is dropped below half the strong one
        {1.0f, 0.6f, true, true},
        {1.0f, 0.4f, true, false},
        {0.0f, 0.0f, false, false},
    };
    for (const Case& c : cases)
    {
        pad->setControl("right_x", c.x);
        pad->setControl("right_y", c.y);
        float pitch = 0.0f, yaw = 0.0f;
        camera->readInput(kCameraStep, 2.0f, pitch, yaw);
        camera->readInput(kCameraStep, 2.0f, pitch, yaw);
        EXPECT_EQ(yaw != 0.0f, c.yaw) << c.x << "," << c.y;
        EXPECT_EQ(pitch != 0.0f, c.pitch) << c.x << "," << c.y;
        if (c.yaw)
        {
            EXPECT_LT(yaw, 0.0f); // stick right turns the yaw down
        }
    }
    // Full stick up: 2.25 * 2 / 30 per frame, not slowed while looking down.
    pad->setControl("right_x", 0.0f);
    pad->setControl("right_y", 1.0f);
    float pitch = 0.0f, yaw = 0.0f;
    camera->readInput(kCameraStep, 2.0f, pitch, yaw);
    camera->readInput(kCameraStep, 2.0f, pitch, yaw);
    EXPECT_NEAR(pitch, 0.15f, 1e-6f);
}

TEST_F(CameraActorTest, InAFightTheCameraTakesTheFightSettingAndTurnsToTheTarget)
{
    pgmGAcCharacter* orc = spawn("orc", {0.0f, 500.0f, 0.0f});
    camera->setFollowed(hero);
    camera->recentre(false);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    inFight(hero);
    frames(1);
    EXPECT_EQ(camera->getSetting(), 2);
    EXPECT_FLOAT_EQ(camera->getDistanceSpeed(), 2.0f);
    EXPECT_TRUE(camera->isAutoOrient());
    // Heading to the orc (+y) minus a quarter turn: the view looks at it.
    EXPECT_NEAR(camera->angleZ().target, 0.0f, 1e-4f);
    // In interface mode any steering cancels the auto-orientation.
    camera->setMode(1);
    host.devices().setPointer(true, 0, 0);
    frames(5);
    EXPECT_FALSE(camera->isAutoOrient()); // interface mode: input cancels it
    // The target leaving the world leaves no dangling look target.
    ZendelTest::destroyCharacter(orc);
    characters.back() = nullptr;
    EXPECT_EQ(camera->getLookTarget(), nullptr);
    frames(1);
}

TEST_F(CameraActorTest, AutoOrientationIgnoresStickYawButNotPitch)
{
    ZendelHost::Device* pad = connectStick();
    ASSERT_NE(pad, nullptr);
    pgmGAcCharacter* orc = spawn("orc", {0.0f, 500.0f, 0.0f});
    camera->setFollowed(hero);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    inFight(hero);
    pad->setControl("right_x", 1.0f);
    pad->setControl("right_y", 0.8f);
    frames(10);
    EXPECT_TRUE(camera->isAutoOrient());
    EXPECT_NEAR(camera->angleZ().target, 0.0f, 1e-4f); // still facing the orc
    EXPECT_GT(camera->angleX().target, pgmGAcCamera::kDefaultPitch);
}

TEST_F(CameraActorTest, AShakeRunsItsDurationAndLeavesNothingBehind)
{
    camera->setFollowed(hero);
    camera->recentre(false);
    frames(1);
    camera->startShake(6.0f, 1.0f, 10.0f, 2.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f); // 0.2 s, no fades
    bool moved = false;
    for (int i = 0; i < 5; ++i)
    {
        frames(1);
        const zdVec3 offset = camera->getShakeOffset();
        ASSERT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y) && std::isfinite(offset.z));
        moved = moved || offset.length() > 0.0f;
    }
    EXPECT_TRUE(moved);
    frames(3);
    EXPECT_EQ(camera->getShakeDuration(), 0.0f);
    EXPECT_EQ(camera->getShakeOffset(), zdVec3());

    // Axes without weight shake nothing and never turn the offset into NaN.
    camera->startShake(6.0f, 1.0f, 10.0f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    frames(3);
    EXPECT_EQ(camera->getShakeOffset(), zdVec3());
}

TEST_F(CameraActorTest, NoiseIsSmoothAndWithinItsRange)
{
    float previous = pgmCameraNoise(-0x30000);
    for (int32_t phase = -0x30000; phase <= 0x30000; phase += 0x400)
    {
        const float value = pgmCameraNoise(phase);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 1.0f);
        ASSERT_LT(std::fabs(value - previous), 0.2f) << phase; // no jump at whole positions
        previous = value;
    }
    EXPECT_EQ(pgmCameraNoise(0x12345), pgmCameraNoise(0x12345));
    EXPECT_NE(pgmCameraNoise(0x10000), pgmCameraNoise(0x20000));
}

TEST_F(CameraActorTest, AFarJumpOfTheFollowedActorRecentres)
{
    camera->setFollowed(hero);
    camera->recentre(false);
    const zdVec3 start = camera->position().current;
    pgmGAcCharacter* near = spawn("near", {700.0f, 0.0f, 0.0f});
    camera->setFollowed(near);
    EXPECT_EQ(camera->position().current, start); // keeps smoothing
    pgmGAcCharacter* far = spawn("far", {1410.0f, 0.0f, 0.0f});
    camera->setFollowed(far);
    EXPECT_NEAR(camera->position().current.x, 1410.0f - 450.0f, 1e-3f);
    camera->setFollowed(nullptr); // changes nothing
    EXPECT_EQ(camera->getFollowed(), far);
}

TEST_F(CameraActorTest, ACutsceneHoldsTheViewAndHandsItBack)
{
    camera->setFollowed(hero);
    camera->recentre(false);
    frames(5);
    // The host shows another view: the game camera leaves the host camera alone.
    host.setCameraInfoKind(1);
    const Zendel::zdiEngineId view = host.getActiveCamera();
    const float cut[3] = {500.0f, 500.0f, 300.0f};
    const float target[3] = {0.0f, 0.0f, 100.0f};
    host.parameters().setVec3(view, "CAMERA\\CamPosition", cut);
    host.parameters().setVec3(view, "CAMERA\\CamLookAt", target);
    frames(5);
    EXPECT_EQ(hostPosition(), zdVec3(500.0f, 500.0f, 300.0f));

    // Handed back with a blend: the camera starts from the cutscene's view.
    host.setCameraInfoKind(2);
    ASSERT_TRUE(host.parameters().setFloat(view, "VIEW\\FOV", 40.0f)); // the cutscene's lens
    camera->captureFov();
    camera->recentre(true);
    EXPECT_EQ(camera->position().current, zdVec3(500.0f, 500.0f, 300.0f));
    EXPECT_FLOAT_EQ(camera->blend().current, 0.1f);
    const zdVec3 view0 = (zdVec3(0, 0, 100) - zdVec3(500, 500, 300)).normalized();
    const zdVec3 lookDirection = (camera->lookAt().current - camera->position().current).normalized();
    EXPECT_NEAR(lookDirection.dot(view0), 1.0f, 1e-4f);
    frames(1);
    EXPECT_LT((hostPosition() - zdVec3(500.0f, 500.0f, 300.0f)).length(), 50.0f); // blends, no jump
    float fov = 0.0f;
    ASSERT_TRUE(host.parameters().getFloat(view, "VIEW\\FOV", &fov));
    EXPECT_GT(fov, 40.0f); // easing back to the game's 60
    EXPECT_LT(fov, 60.0f);

    // A recentre behind the actor this frame wins over a later take-over.
    camera->recentre(false);
    const zdVec3 behind = camera->position().current;
    camera->recentre(true);
    EXPECT_EQ(camera->position().current, behind);
}

TEST_F(CameraActorTest, RestoredAnglesAreExactOnTheNextFrame)
{
    camera->setFollowed(hero);
    camera->recentre(false);
    frames(3);
    camera->setAngles(-0.2f, 1.0f);
    camera->resume();
    frames(1);
    EXPECT_EQ(camera->angleX().value, -0.2f);
    EXPECT_EQ(camera->angleZ().value, 1.0f);
    EXPECT_EQ(camera->position().current, camera->position().target);
    EXPECT_FALSE(camera->isSnapPending());
}
} // namespace
