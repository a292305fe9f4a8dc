// The movement controller on a character standing in a world with a floor:
// its body, the manager's three passes, and the stages of its pipeline
// (orientation, slide, gravity, look-at), the collision settings and the
// root motion.
#include "support/HostFixture.h"
#include "support/CharacterTeardown.h"

#include "Common/CommonCore/zdAngles.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Actions/pgmActionManager.h"
#include "Play/PlayGame/Characters/pgmBody.h"
#include "Play/PlayGame/Characters/pgmBodyBoneSite.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmSurroundingSlotBehaviour.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Movement/pgmMovementGravityRestriction.h"
#include "Play/PlayGame/Movement/pgmMovementLookAtComputer.h"
#include "Play/PlayGame/Movement/pgmMovementManager.h"
#include "Play/PlayGame/Movement/pgmMovementOrientationComputer.h"
#include "Play/PlayGame/Movement/pgmMovementPhaseComputingSequence.h"
#include "Play/PlayGame/Movement/pgmMovementSlideComputer.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinition.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinitionConstraints.h"
#include "Play/PlayLibrary/Bodies/pliBodyConstraints.h"
#include "Play/PlayLibrary/Bodies/pliBodyDefinitionDesc.h"
#include "Play/PlayLibrary/Bodies/pliBoneSiteAxisConstraints.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "hostLibraryWriter.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
// The fixture builds a level with a floor and a wall, spawns characters from definitions made on
// the spot, and plays whole frames through the movement manager. Tests set something on a
// character's controller, call runFrame and read the place, facing or contacts that result. The
// frame data, manager, world and character list are shared by the helpers.
class MovementControllerTest : public ZendelTest::HostTest
{
protected:
    // The step is a thirtieth of a second. Expected values below are worked out from it, so a
    // change here shifts the frame counts as well.
    static constexpr float kDt = 1.0f / 30.0f;

    void SetUp() override
    {
        HostTest::SetUp();
        // The class table and the instance list table are set up before the world, which is handed
        // the list table below; TearDown undoes them in the opposite order.
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        host.scene().setComponentsOnDemand(true);
        // A floor with its top at z 0 and a wall whose face is at x 500.
        ASSERT_TRUE(host.physics().addBox({world, {-5000, -5000, -100}, {5000, 5000, 0}, 1, 0}));
        ASSERT_TRUE(host.physics().addBox({world, {500, -5000, 0}, {600, 5000, 400}, 1, 0}));
        // Both durations get the same step. A test that wants a frame without time has to clear
        // the two of them.
        frame.durations[0] = frame.durations[1] = kDt;
    }
    void TearDown() override
    {
        // The characters go first, because they use definitions that the builder made. Then come
        // the builder's elements, the tables, and last the host.
        for (pgmGAcCharacter* character : characters)
            ZendelTest::destroyCharacter(character);
        m_builder.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        HostTest::TearDown();
    }
    // A character with a capsule of radius 30 and straight part 100, turning
    // half a turn a second, made with its components and enabled.
    pgmGAcCharacter* spawn(const char* name, const zdVec3& position, int32_t blockType = 0)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        EXPECT_NE(character, nullptr);
        // The character is listed as soon as it exists, since both TearDown and runFrame find it
        // through this list.
        characters.push_back(character);
        character->setPosition(position);
        // The element is made by the builder and goes with it in TearDown, so the character
        // doesn't have to free it.
        auto* definition = m_builder.create<pliCharacter>();
        definition->collision->capsuleRadius = 30.0f;
        definition->collision->capsuleHeight = 100.0f;
        definition->collision->capsuleBlockType = static_cast<pliLibECharacterBlockType>(blockType);
        // The definition is complete before the character gets it, and the character has it before
        // initComponents and setEnabled. That way the capsule sizes and the block type are in
        // place when the components are made.
        character->setCharacterElement(definition);
        character->initComponents();
        character->setEnabled(true);
        // The attribute is in turns per second: 0.5 is pi radians a second, or 6 degrees in one
        // frame of a thirtieth.
        if (pgmCharacterState* state = character->getCharacterState())
            state->setAttributeBase(pliLibECharacterAttribute_ROTATION_SPEED, 0.5f);
        return character;
    }
    // One frame as the game manager and the host run it: the pipeline, the
    // root motion reported, the moves, the look pass.
    void runFrame(const zdVec3& rootMotion = {})
    {
        manager.updateMovementControllers(&frame, world);
        // Root motion is reported after the pipeline and before the pass that moves the
        // characters, so it counts in the same frame. The same motion goes to each character of
        // the test.
        for (pgmGAcCharacter* character : characters)
            if (pgmGCoMovementController* movement = character->getMovementController())
                movement->addRootMotion(rootMotion);
        manager.updateControllerPass(0.0f, world);
        // The look pass comes after the moves, so it works from the places and facings that the
        // frame ended with.
        manager.updatePreview(&frame, world);
    }
    // The yaw is in radians from -pi to pi, taken from the horizontal part of the actor's forward
    // axis; +x gives 0 and +y gives half pi.
    static float yawOf(const gcoGameActor& actor)
    {
        const zdVec3 x = actor.getAxisX();
        return std::atan2(x.y, x.x);
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    gcoFrameData frame;
    pgmMovementManager manager;
    ZendelHost::LibraryBuilder m_builder;
    std::vector<pgmGAcCharacter*> characters;
};
} // namespace

TEST_F(MovementControllerTest, ACharacterMadeWithItsComponentsHasItsStagesAndBody)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGCoMovementController* movement = hero->getMovementController();
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(pgmGetMovementController(hero), movement);
    EXPECT_NE(movement->getOrientation(), nullptr);
    EXPECT_NE(movement->getSlide(), nullptr);
    EXPECT_NE(movement->getGravity(), nullptr);
    EXPECT_NE(movement->getLookAt(), nullptr);
    // A body is known by a handle, and 0 means that there is none.
    ASSERT_NE(movement->getBody(), 0u);
    EXPECT_TRUE(movement->isApplied());
    // Block type 0, the default of spawn, leads to group 8.
    EXPECT_EQ(movement->getCollisionGroup(), 8);
    EXPECT_TRUE(movement->isGravityEnabled());
}

// The pipeline calls a stage only in the passes and parts it declares; each
// stage of a character, made busy, has nothing to do anywhere else.
TEST_F(MovementControllerTest, StagesAreRunOnlyWhereTheyDeclareWork)
{
    // This stage declares one pass and one part and doesn't check the context itself. Whatever it
    // records was let through by the sequence, so the list shows the sequence's own filter.
    struct Recorder final : pgmMovementPhaseComputingInterface
    {
        Recorder() : pgmMovementPhaseComputingInterface(pgmMovementPassBit(2), pgmMovementPart_FACING) {}
        bool computePhase(pgmMovementContext& context) override
        {
            // Pass and parts are packed into one number: pass 2 with parts 6 gives 26.
            calls.push_back(context.pass * 10 + context.parts);
            return true;
        }
        std::vector<int32_t> calls;
    };
    Recorder recorder;
    pgmMovementPhaseComputingSequence sequence;
    ASSERT_TRUE(sequence.add(&recorder));
    ASSERT_EQ(sequence.at(0), &recorder);
    // The values 1 to 7 are the non-empty combinations of three part bits, and each is tried with
    // four passes, which makes 28 contexts.
    for (int32_t parts = 1; parts <= 7; ++parts)
        for (int32_t pass = 0; pass < 4; ++pass)
        {
            pgmMovementContext context;
            context.pass = pass;
            context.parts = parts;
            sequence.run(context);
        }
    // Only pass 2 gets through, and only with parts 2, 3, 6 and 7, the ones that contain bit 2.
    // One shared bit is enough; the parts needn't match as a whole.
    EXPECT_EQ(recorder.calls, (std::vector<int32_t>{22, 23, 26, 27}));

    // The hero starts 100 above the floor so that gravity has work too. With a turn, an offset and
    // a look direction pending, a stage that returns false below does so for the pass or parts and
    // not for want of work.
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 100});
    pgmGCoMovementController* movement = hero->getMovementController();
    ASSERT_NE(movement, nullptr);
    movement->getOrientation()->setTarget({0, 1, 0});
    movement->getSlide()->addOffset({5, 0, 0});
    movement->getLookAt()->setDirection({1, 1, 0}, 0);
    for (pgmMovementPhaseComputingInterface* stage :
         {static_cast<pgmMovementPhaseComputingInterface*>(movement->getOrientation()),
          static_cast<pgmMovementPhaseComputingInterface*>(movement->getSlide()),
          static_cast<pgmMovementPhaseComputingInterface*>(movement->getGravity()),
          static_cast<pgmMovementPhaseComputingInterface*>(movement->getLookAt())})
        for (int32_t parts = 1; parts <= 7; ++parts)
            for (int32_t pass = 0; pass < 4; ++pass)
            {
                // Combinations that the stage declares are left out; in all the others it must
                // refuse. computePhase is called directly here, so the refusal comes from the
                // stage and not from the sequence.
                if ((stage->getPasses() & pgmMovementPassBit(pass)) && (stage->getParts() & parts))
                    continue;
                pgmMovementContext context;
                context.frame = &frame;
                context.dt = kDt;
                context.controller = movement;
                context.pass = pass;
                context.source = pass;
                context.destination = pass;
                context.parts = parts;
                EXPECT_FALSE(stage->computePhase(context)) << "pass " << pass << ", parts " << parts;
            }
    // The refused calls must not use up anything: the turn is still pending, and the slide still
    // holds its whole offset of 5.
    EXPECT_TRUE(movement->getOrientation()->isActive());
    EXPECT_TRUE(movement->getSlide()->isActive());
    EXPECT_EQ(movement->getSlide()->getOffset(), zdVec3(5, 0, 0));
}

TEST_F(MovementControllerTest, GravityBringsACharacterAboveGroundDownToItWhereItRests)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 300});
    pgmGCoMovementController* movement = hero->getMovementController();
    // The fall velocity changes by -980 dt each frame; a frame moves by the
    // velocity of its start.
    runFrame();
    EXPECT_FLOAT_EQ(hero->getPosition().z, 300.0f) << "the first frame starts from rest";
    runFrame();
    // In the second frame the hero moves with the velocity gained in the first: 980 / 30 is about
    // 32.7 a second, or 1.09 in one frame. The velocity read below already contains the second
    // gain, about -65.3.
    EXPECT_NEAR(hero->getPosition().z, 300.0f - 980.0f * kDt * kDt, 1e-3f);
    EXPECT_NEAR(movement->getGravity()->getFallVelocity().z, -2.0f * 980.0f * kDt, 1e-3f);
    int frames = 2;
    // The limit of 100 keeps the loop from running for ever if the contact below never comes.
    while (!movement->getContacts()[Zendel::zdiBodyContactBelow] && frames < 100)
    {
        runFrame();
        ++frames;
    }
    // After n frames the fall is 1.09 * n * (n - 1) / 2, which passes 300 at n = 24.
    EXPECT_LT(frames, 30) << "300 units fall in well under a second";
    EXPECT_NEAR(hero->getPosition().z, 0.0f, 0.05f);
    // On the ground the fall starts over from rest and the character stays.
    for (int i = 0; i < 30; ++i)
        runFrame();
    EXPECT_NEAR(hero->getPosition().z, 0.0f, 0.05f);
    // The fall velocity must not pile up while the character stands. It stays within the gain of
    // one frame, about -32.7; otherwise a character walking off an edge would start with a
    // second's worth of speed.
    EXPECT_GE(movement->getGravity()->getFallVelocity().z, -980.0f * kDt - 1e-3f);

    // Without GRAVITY nothing falls.
    hero->setPosition({0, 0, 200});
    // The actor has been put at the new place, and the controller is told of it as well, so that
    // the next frames start from 200 and not from the floor.
    movement->teleportTo({0, 0, 200});
    movement->setCollisionFlag(pgmCollisionFlag_GRAVITY, false);
    EXPECT_FALSE(movement->isGravityEnabled());
    for (int i = 0; i < 10; ++i)
        runFrame();
    // With the flag off the height is exact, not merely near: ten frames add no movement at all.
    EXPECT_FLOAT_EQ(hero->getPosition().z, 200.0f);
}

TEST_F(MovementControllerTest, OrientationTurnsAtTheTurnRateOnlyWhileItsTargetIsSet)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGCoMovementController* movement = hero->getMovementController();
    // Half a turn a second: pi / 30 a frame.
    const float step = 0.5f * CommonCore::kTwoPi * kDt;
    for (int i = 1; i <= 3; ++i)
    {
        // A target holds for one frame, so it is set again before each. Three frames give three
        // steps of 6 degrees.
        movement->getOrientation()->setTarget({0, 1, 0});
        runFrame();
        EXPECT_NEAR(yawOf(*hero), i * step, 1e-4f) << i;
    }
    runFrame();
    EXPECT_NEAR(yawOf(*hero), 3 * step, 1e-4f) << "no target: the turn stops";
    // Close to the target the last step stops on it.
    for (int i = 0; i < 20; ++i)
    {
        movement->getOrientation()->setTarget({0, 1, 0});
        runFrame();
    }
    // The quarter turn takes 15 steps in all. Three were made above, 12 more reach the target, and
    // the remaining 8 frames must neither overshoot nor swing back.
    EXPECT_NEAR(yawOf(*hero), CommonCore::kHalfPi, 1e-4f);

    // Not able to move: neither pipeline nor turn.
    movement->setMoveEnabled(false);
    // This target lies a further quarter turn away, so a turn would show at once if the switch
    // were ignored.
    movement->getOrientation()->setTarget({-1, 0, 0});
    runFrame();
    EXPECT_NEAR(yawOf(*hero), CommonCore::kHalfPi, 1e-4f);
}

TEST_F(MovementControllerTest, SlideStepsOnceAndRootMotionCountsByItsWeight)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGCoMovementController* movement = hero->getMovementController();
    runFrame();
    // Offsets given before the same frame add up: 10 + 5 is made as a single step of 15.
    movement->getSlide()->addOffset({10, 0, 0});
    movement->getSlide()->addOffset({5, 0, 0});
    runFrame();
    EXPECT_NEAR(hero->getPosition().x, 15.0f, 1e-3f);
    runFrame();
    EXPECT_NEAR(hero->getPosition().x, 15.0f, 1e-3f) << "the offset is used once";

    movement->setRootMotionWeight(0.5f);
    runFrame({0, 20, 0});
    // At weight 0.5 half of the reported 20 is moved.
    EXPECT_NEAR(hero->getPosition().y, 10.0f, 1e-3f);
    // While root motion isn't accepted the reported 20 is dropped. It isn't saved up either: y
    // doesn't jump when acceptance returns.
    movement->setAcceptRootMotion(false);
    runFrame({0, 20, 0});
    EXPECT_NEAR(hero->getPosition().y, 10.0f, 1e-3f);
    movement->setAcceptRootMotion(true);
    movement->setRootMotionWeight(1.0f);

    // Root motion into the wall (face at x 500, radius 30) stops there; the
    // contact is beside.
    for (int i = 0; i < 10; ++i)
        runFrame({100, 0, 0});
    // Ten steps of 100 from x 15 would lead to 1015. The capsule's side meets the wall at 500 - 30
    // = 470, so the centre stops there in the fifth frame and the later steps add nothing.
    EXPECT_NEAR(hero->getPosition().x, 470.0f, 0.05f);
    EXPECT_EQ(movement->getContacts()[Zendel::zdiBodyContactSides], 1);
}

TEST_F(MovementControllerTest, APlacedCharacterMovesOnFromItsNewPlace)
{
    // A load or a start point places the party: the body goes with the
    // object, and a direct movement pending from before is dropped.
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    runFrame();
    // The movement is left pending on purpose: if placing the character didn't clear it, it could
    // carry the hero away from the new place in the frames below.
    hero->getActionController()->moveVector = zdVec3(250, 0, 0);
    pgmGAcGameState::placeCharacter(hero, {300, -200, 0}, 1.0f);
    EXPECT_EQ(hero->getActionController()->moveVector, zdVec3());
    for (int i = 0; i < 3; ++i)
        runFrame();
    EXPECT_NEAR(hero->getPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(hero->getPosition().y, -200.0f, 1e-3f);
    // The body is checked next to the actor, because a body left at the old place could pull the
    // actor back in a later frame.
    EXPECT_NEAR(hero->getMovementController()->getBodyPosition().x, 300.0f, 1e-3f);
}

TEST_F(MovementControllerTest, TheSmoothedVelocityFollowsTheVelocityOverAboutASecond)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGCoMovementController* movement = hero->getMovementController();
    runFrame();
    runFrame();
    // 10 a frame: 300 a second along y.
    float previous = 0.0f;
    for (int i = 0; i < 60; ++i)
    {
        movement->getSlide()->addOffset({0, 10, 0});
        runFrame();
        // The smoothed value is read after each frame and must climb without a step back. The
        // plain velocity is checked from the second frame on, when it is already the full 10 * 30
        // = 300.
        const float smoothed = movement->getSmoothedVelocity().y;
        if (i > 0)
        {
            EXPECT_NEAR(movement->getVelocity().y, 300.0f, 0.05f) << i;
            EXPECT_GE(smoothed, previous) << i;
        }
        if (i == 1)
        {
            // Two frames into the move less than a third of the 300 may have come through.
            EXPECT_LT(smoothed, 100.0f) << "eased in";
        }
        previous = smoothed;
    }
    // Sixty frames are two seconds, and by then the rest is at most 1 percent.
    EXPECT_NEAR(previous, 300.0f, 3.0f) << "settled after two seconds";
    // A frame without time keeps both.
    frame.durations[0] = frame.durations[1] = 0.0f;
    // Velocity is distance over time, so a frame of zero length has no value of its own to give.
    // The smoothed velocity must stay as it was.
    runFrame();
    EXPECT_NEAR(movement->getSmoothedVelocity().y, previous, 1e-3f);
}

TEST_F(MovementControllerTest, EditorPropertiesReadAndSetTheControllerAndTheManager)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGCoMovementController* movement = hero->getMovementController();
    gcoPropertyInterface properties;
    char text[128];
    ASSERT_TRUE(properties.getText(text, sizeof(text), movement, "MOVEMENT\\CollisionMask"));
    EXPECT_STREQ(text, "GRAVITY | FROM_ALL | WITH_GAMEPLAY | WITH_CHARACTERS | WITH_BACKGROUND");
    // This call replaces the whole set and doesn't add to it, so GRAVITY, FROM_ALL and
    // WITH_GAMEPLAY are gone afterwards.
    movement->applyCollisionFlags(pgmCollisionFlag_WITH_BACKGROUND | pgmCollisionFlag_WITH_CHARACTERS);
    ASSERT_TRUE(properties.getText(text, sizeof(text), movement, "MOVEMENT\\CollisionMask"));
    EXPECT_STREQ(text, "WITH_CHARACTERS | WITH_BACKGROUND");
    EXPECT_FALSE(properties.getBool(movement, "MOVEMENT\\GravityEnabled")) << "GRAVITY is off";
    EXPECT_FALSE(properties.setBool(movement, "MOVEMENT\\GravityEnabled", true)) << "read only";

    // It starts at -1 so that the 2 read below is known to have been written by getEnum.
    int32_t position = -1;
    EXPECT_TRUE(properties.setEnum(movement, "MOVEMENT\\RepulsionPower", 2));
    EXPECT_EQ(movement->getRepulsionLevel(), 2);
    EXPECT_TRUE(properties.getEnum(movement, "MOVEMENT\\RepulsionPower", &position));
    EXPECT_EQ(position, 2);

    EXPECT_TRUE(properties.setVector3(movement, "MOVEMENT\\AngleOrientation", 0, 0, 90));
    // The property takes degrees: 90 about z turns the forward axis from +x to +y.
    EXPECT_NEAR(hero->getAxisX().y, 1.0f, 1e-4f);
    EXPECT_TRUE(properties.setBool(movement, "MOVEMENT\\MoveEnable", false));
    EXPECT_FALSE(movement->isMoveEnabled());
    // The setter still reports true here though the character doesn't turn. Its result says that
    // the property was written, not that the facing followed.
    EXPECT_TRUE(properties.setVector3(movement, "MOVEMENT\\AngleOrientation", 0, 0, 0));
    EXPECT_NEAR(hero->getAxisX().y, 1.0f, 1e-4f) << "no turn while moving is off";
    EXPECT_TRUE(properties.setBool(movement, "MOVEMENT\\DebugShowMovement", true));
    EXPECT_TRUE(movement->isDebugShown());

    EXPECT_TRUE(properties.setBool(&manager, "MOVEMENT\\DebugShowMovement", true));
    EXPECT_TRUE(manager.isDebugShown());
    pgmMovementManager other;
    // The manager refuses to be copied and says so by returning false.
    EXPECT_FALSE(manager.copyInto(&other));
}

TEST_F(MovementControllerTest, TheActionManagersPostUpdateFindsTheFootstepMaterialBelowEachCharacter)
{
    // A grass platform, 10 high; the rest of the floor is of the default stone.
    ASSERT_TRUE(host.physics().addBox(
        {world, {1000, -500, 0}, {2000, 500, 10}, 1, 0, ZendelHost::PhysicsService::materialId("grass")}));
    pgmGAcCharacter* onStone = spawn("OnStone", {0, 0, 0});
    // The feet are at 10, the top of the platform, so the query that starts above them meets grass
    // first.
    pgmGAcCharacter* onGrass = spawn("OnGrass", {1500, 0, 10});
    pgmActionManager actions;
    gcoPropertyInterface properties;
    auto material = [&](pgmGAcCharacter* character)
    { return properties.getInt(character->getActionController(), "FOOSTSTEPS\\CurrentFootstepMaterial"); };

    // Asked in one frame, answered when the host's frame ends, read in the next.
    actions.updateCharacterActions(&frame, world);
    const Zendel::zdiGroundQueryHandle first = onGrass->getActionController()->getGroundQuery();
    EXPECT_NE(first, 0u);
    // A second update within the same host frame finds the query unanswered. It must keep the
    // handle and not ask again, or each update would leave one more query behind.
    actions.updateCharacterActions(&frame, world);
    EXPECT_EQ(onGrass->getActionController()->getGroundQuery(), first) << "still running: kept";
    EXPECT_EQ(material(onGrass), 0);
    host.endFrame();
    // This update does two things in order: it reads the finished answer, then asks the next
    // query, which is why the handle changes below.
    actions.updateCharacterActions(&frame, world);
    EXPECT_EQ(material(onGrass), 1);
    EXPECT_EQ(material(onStone), 0);
    EXPECT_NE(onGrass->getActionController()->getGroundQuery(), first) << "the next one asked";
    // Two live queries for two characters show that the answered ones were given back when the new
    // ones were asked.
    EXPECT_EQ(host.physics().liveGroundQueryCount(), 2u) << "one each";

    // The query went down from 50 above the feet, over 500, past the character itself.
    onGrass->setPosition({0, 0, 0});
    // The query answered here was asked before the character was moved, so it still reports the
    // grass. The update after it asks from the new place, and stone arrives one host frame later.
    // The material thus trails the position by a query.
    host.endFrame();
    actions.updateCharacterActions(&frame, world);
    EXPECT_EQ(material(onGrass), 1) << "the answer of where it stood";
    host.endFrame();
    actions.updateCharacterActions(&frame, world);
    EXPECT_EQ(material(onGrass), 0);

    // Without a world nothing is asked; released, the query goes.
    onStone->getActionController()->release(true);
    EXPECT_EQ(onStone->getActionController()->getGroundQuery(), 0u);
    // With no world the update asks nothing new for either character. The one live query left is
    // that of the character still on duty.
    actions.updateCharacterActions(&frame, nullptr);
    EXPECT_EQ(host.physics().liveGroundQueryCount(), 1u);
    // A release that keeps the character (a level leaving it) hands the
    // pending query back too: the host does not keep it for ever.
    ASSERT_NE(onGrass->getActionController()->getGroundQuery(), 0u);
    onGrass->getActionController()->release(false);
    EXPECT_EQ(onGrass->getActionController()->getGroundQuery(), 0u);
    EXPECT_EQ(host.physics().liveGroundQueryCount(), 0u);
}

// With the fight's positioning switch on, a character with a skill target
// shows the place the target's surrounding slots give it: a sphere at its
// slot's point and crosses at the ends of the slot's band, orange while it
// holds the slot, teal (where it stands) while it holds none.
TEST_F(MovementControllerTest, DebugDrawingShowsWhereTheSkillTargetsSlotsPutTheAttacker)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGAcCharacter* orc = spawn("Orc", {500, 0, 0});
    ASSERT_NE(orc->getActionController(), nullptr);
    pgmSurroundingSlotBehaviour& slots = orc->getActionController()->getSurroundingSlots();
    // These are references to the service's own lists, so each later call of marks sees what has
    // been drawn since the last clear.
    const auto& shapes = host.debugDraw().shapes();
    const auto& lines = host.debugDraw().lines();
    // Marks are told apart by colour: the lambda returns the centres of the spheres of size 15 in
    // that colour, and the number of lines in it. A cross is three lines, so two crosses count 6.
    auto marks = [&](std::array<int, 3> rgb)
    {
        std::vector<ZendelHost::Vec3> spheres;
        size_t crossLines = 0;
        for (const auto& shape : shapes)
            if (shape.sphere && shape.size[0] == 15.0f && std::array<int, 3>{shape.red, shape.green, shape.blue} == rgb)
                spheres.push_back(shape.center);
        for (const auto& line : lines)
            crossLines += std::array<int, 3>{line.red, line.green, line.blue} == rgb ? 1 : 0;
        return std::make_pair(spheres, crossLines);
    };
    const std::array<int, 3> held{100, 50, 0};
    const std::array<int, 3> none{0, 100, 100};

    hero->setTargetByType(pgmTargetKind_CURRENT_SKILL, orc);
    hero->drawDebug(nullptr, nullptr);
    EXPECT_TRUE(marks(none).first.empty()) << "the switch is off";

    // The switch is static and so outlives this test. It is set back at the end, or later tests in
    // the same process would draw these marks too.
    pgmFightManager::s_debugPositioning = true;
    hero->drawDebug(nullptr, nullptr);
    EXPECT_EQ(marks(none).first, (std::vector<ZendelHost::Vec3>{{0, 0, 0}})) << "no slot: where it stands";
    EXPECT_EQ(marks(none).second, 6u) << "two crosses of three strokes";

    // The slot behind the orc, its band from the orc's edge 100 outwards.
    host.debugDraw().clear();
    // The lists were cleared just before, so the counts below belong to the held slot alone.
    ASSERT_NE(slots.addRangeRequest(hero, 2, 0.0f, 100.0f), nullptr);
    // The request alone is not enough: update works through the requests, and the band is read
    // after it.
    slots.update(1.0f / 30.0f, false, nullptr, 0, false);
    zdVec3 point, nearPoint, farPoint;
    ASSERT_TRUE(slots.getSlotBand(hero, point, nearPoint, farPoint));
    hero->drawDebug(nullptr, nullptr);
    EXPECT_EQ(marks(held).first, (std::vector<ZendelHost::Vec3>{{point.x, point.y, point.z}}));
    EXPECT_EQ(marks(held).second, 6u);
    EXPECT_TRUE(marks(none).first.empty());
    // A cross reaches 15 to each side of its centre, so one stroke must run along x from farPoint
    // - 15 to farPoint + 15. Finding that stroke is taken as proof of the cross at the far end.
    bool crossAtFarEnd = false;
    for (const auto& line : lines)
        crossAtFarEnd = crossAtFarEnd || (line.from == ZendelHost::Vec3{farPoint.x - 15.0f, farPoint.y, farPoint.z} &&
                                          line.to == ZendelHost::Vec3{farPoint.x + 15.0f, farPoint.y, farPoint.z});
    EXPECT_TRUE(crossAtFarEnd);

    // Without a skill target nothing is shown.
    host.debugDraw().clear();
    hero->setTargetByType(pgmTargetKind_CURRENT_SKILL, nullptr);
    hero->drawDebug(nullptr, nullptr);
    EXPECT_TRUE(marks(held).first.empty());
    pgmFightManager::s_debugPositioning = false;
}

TEST_F(MovementControllerTest, DebugDrawingShowsTheLastMoveAndTheTurnLeft)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGCoMovementController* movement = hero->getMovementController();
    runFrame();
    // One frame was run before, so that this step of 4 along y is the last move the drawing knows.
    movement->getSlide()->addOffset({0, 4, 0});
    runFrame();
    const auto& arrows = host.debugDraw().arrows();
    auto rgb = [](const ZendelHost::DebugDrawService::Arrow& arrow) {
        return std::array<int, 3>{arrow.red, arrow.green, arrow.blue};
    };
    // The matrix has no rotation, and its last row holds the place (10, 20, 30). The arrow below
    // starts 150 above that, at z 180.
    const float transform[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
    EXPECT_FALSE(movement->drawDebug(transform, nullptr)) << "the movement debug is off";
    EXPECT_TRUE(arrows.empty());
    movement->setDebugShown(true);
    EXPECT_TRUE(movement->drawDebug(transform, nullptr));
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].from, (ZendelHost::Vec3{10, 20, 180}));
    // The move of 4 is drawn as 4 * 50 = 200, since a single frame's step would be too short to
    // see.
    EXPECT_NEAR(arrows[0].vector[1], 200.0f, 1e-3f) << "the last move, 50 times";
    EXPECT_EQ(arrows[0].headSize, 50.0f);
    EXPECT_EQ(rgb(arrows[0]), (std::array<int, 3>{190, 20, 20}));
    EXPECT_EQ(arrows[0].layer, 4);

    // The details: whatever the switches, the look direction from the head;
    // then the orientation's target. A quarter turn left at half a turn a
    // second takes 0.5 s: red, and its arc is drawn in steps.
    host.debugDraw().clear();
    // The movement switch is off again here, which shows that the details don't depend on it.
    movement->setDebugShown(false);
    movement->getOrientation()->setTarget({0, 1, 0});
    EXPECT_TRUE(movement->drawDebugDetails(transform, nullptr));
    ASSERT_EQ(arrows.size(), 2u);
    const zdVec3 look = movement->getState().getLookEntry(3) * 50.0f;
    EXPECT_EQ(arrows[0].vector, (ZendelHost::Vec3{look.x, look.y, look.z}));
    EXPECT_EQ(arrows[0].headSize, 10.0f);
    EXPECT_EQ(rgb(arrows[0]), (std::array<int, 3>{190, 20, 20}));
    // This arrow starts from the hero's own place (0, 4, 0), raised by 20, and not from the matrix
    // passed in, whose place is (10, 20, 30).
    EXPECT_EQ(arrows[1].from, (ZendelHost::Vec3{0, 4, 20}));
    EXPECT_NEAR(arrows[1].vector[1], 50.0f, 1e-3f);
    EXPECT_EQ(rgb(arrows[1]), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(host.debugDraw().lines().size(), 16u);
    // Faced already: green, no arc.
    host.debugDraw().clear();
    // The target is the direction already faced, so no turn time is left. That turns the arrow
    // green and leaves out the arc's 16 lines.
    movement->getOrientation()->setTarget(hero->getAxisX());
    movement->drawDebugDetails(transform, nullptr);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(rgb(arrows[1]), (std::array<int, 3>{0, 255, 0}));
    EXPECT_TRUE(host.debugDraw().lines().empty());
}

TEST_F(MovementControllerTest, LookAtChoosesItsSlotsInOrderAndKeepsTheFacingLevel)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGAcCharacter* friendBehind = spawn("Friend", {-500, 0, 0});
    // The foe is 500 away at (300, 400), so the direction to it is (0.6, 0.8). Its x of 0.6 along
    // the facing puts it in front.
    pgmGAcCharacter* foeAhead = spawn("Foe", {300, 400, 0});
    pgmGCoMovementController* movement = hero->getMovementController();
    runFrame();
    const zdVec3 forward = hero->getAxisX();
    EXPECT_NEAR(movement->getState().getLookEntry(3).x, forward.x, 1e-4f) << "nothing to look at: the facing";

    // Slot 7 (a flat direction) behind is not taken; slot 4 in front is; slot
    // 1 is taken even behind and comes first.
    movement->setLookAtDirection(-1.0f, 0.0f);
    runFrame();
    // The direction set points straight back, so it isn't taken and the look stays with the
    // facing.
    EXPECT_NEAR(movement->getState().getLookEntry(3).x, 1.0f, 1e-4f);
    movement->setLookAtTarget(foeAhead, 4);
    runFrame();
    EXPECT_NEAR(movement->getState().getLookEntry(3).x, 0.6f, 1e-4f);
    EXPECT_NEAR(movement->getState().getLookEntry(3).y, 0.8f, 1e-4f);
    movement->setLookAtActor(friendBehind);
    runFrame();
    // Slot 1 wins over slot 4 although the friend stands behind and the foe in front: here the
    // order decides, and the demand to be in front doesn't hold for slot 1.
    EXPECT_NEAR(movement->getState().getLookEntry(3).x, -1.0f, 1e-4f);

    // A target that goes leaves its slot.
    foeAhead->release(true);
    // The slot must empty itself when its actor is released, or the next choice would read an
    // actor that is gone.
    EXPECT_EQ(movement->getLookAt()->getSlot(4).kind, pgmDisplacementTargetKind_NONE);
    movement->setLookAtActor(nullptr);
    runFrame();
    // Slots 1 and 4 are empty now. Slot 7 still holds the backward direction, which is passed over
    // as before, so the facing is left.
    EXPECT_NEAR(movement->getState().getLookEntry(3).x, 1.0f, 1e-4f);

    // Disabled, the look follows the level facing.
    movement->setLookAtActor(friendBehind);
    // Slot 1 is filled just before, so the look would turn back to -1 if the switch didn't stop
    // it.
    movement->setLookAtEnabled(false);
    runFrame();
    EXPECT_NEAR(movement->getState().getLookEntry(3).x, 1.0f, 1e-4f);
    EXPECT_EQ(movement->getState().getFacingEntry(3).z, 0.0f);
}

// The choice reads only the slots set: after each change of a slot (a
// direction, an actor, a clear, an actor that goes) it picks what the slots
// hold, in slot order.
TEST_F(MovementControllerTest, LookAtChoiceFollowsEveryChangeOfItsSlots)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGAcCharacter* foe = spawn("Foe", {300, 400, 0});
    pgmMovementLookAtComputer* lookAt = hero->getMovementController()->getLookAt();
    ASSERT_NE(lookAt, nullptr);
    const zdVec3 forward{1.0f, 0.0f, 0.0f};
    // Both parts of (1, 1, 0) become this value, about 0.707, once the direction has length 1.
    const float half = std::sqrt(0.5f);
    // One step changes the slots and says what the choice must then be. The steps share one set of
    // slots and build on each other, so their order matters: after slot 0 is cleared, for
    // instance, the direction in slot 5 is found again because it was never removed.
    struct Step
    {
        const char* what;
        std::function<void()> change;
        bool found;
        zdVec3 chosen;
    };
    const Step steps[] = {
        {"nothing set", [] {}, false, {}},
        {"sideways in slot 6",
         [&] {
             // A sideways direction has cosine 0 with the facing, which doesn't count as in front.
             // It stays in slot 6 and is passed over in the later steps as well.
             lookAt->setDirection({0, -1, 0}, 6);
         },
         false,
         {}},
        {"ahead in slot 5",
         [&] {
             lookAt->setDirection({1, 1, 0}, 5);
         },
         true,
         {half, half, 0}},
        {"behind in slot 0",
         [&] {
             // Slot 0 is taken even when it points backwards, and it comes before slot 5.
             lookAt->setDirection({-1, 0, 0}, 0);
         },
         true,
         {-1, 0, 0}},
        {"slot 0 cleared", [&] { lookAt->setTarget(nullptr, 0); }, true, {half, half, 0}},
        {"an actor in slot 3", [&] { lookAt->setTarget(foe, 3); }, true, {0.6f, 0.8f, 0}},
        {"the actor goes", [&] { foe->release(true); }, true, {half, half, 0}},
        {"too short in slot 1",
         [&] {
             // At a length of 0.01 the direction isn't usable, so the choice passes over slot 1
             // and goes on to slot 5.
             lookAt->setDirection({0.01f, 0, 0}, 1);
         },
         true,
         {half, half, 0}},
        {"slot 5 cleared", [&] { lookAt->setTarget(nullptr, 5); }, false, {}},
        {"all cleared, then ahead in slot 7",
         [&]
         {
             // After the clearing, slot 7 is set twice. The second direction replaces the first:
             // (0, 1, 0) would be sideways and not found.
             lookAt->clearAll();
             lookAt->setDirection({0, 1, 0}, 7);
             lookAt->setDirection({1, 0, 0}, 7);
         },
         true,
         {1, 0, 0}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        zdVec3 chosen;
        EXPECT_EQ(lookAt->chooseTarget(*hero, forward, chosen), step.found);
        // The direction is compared only when one was found; for the other steps the return value
        // is the whole result.
        if (step.found)
        {
            EXPECT_NEAR(chosen.x, step.chosen.x, 1e-4f);
            EXPECT_NEAR(chosen.y, step.chosen.y, 1e-4f);
            EXPECT_NEAR(chosen.z, step.chosen.z, 1e-4f);
        }
    }
}

// The character's frame hands the movement controller its look-at
// permission: refused for the dead and while the character state forbids
// looking at things.
TEST_F(MovementControllerTest, TheLookAtPermissionFollowsDeathAndTheStatesAllowLookAt)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGCoMovementController* movement = hero->getMovementController();
    ASSERT_NE(movement->getLookAt(), nullptr);
    ASSERT_NE(hero->getActionController(), nullptr);
    pgmCharacterState* state = hero->getCharacterState();
    ASSERT_NE(state, nullptr);
    struct Case
    {
        // The value works the other way round from its name: 1 forbids looking and 0 permits it.
        int32_t allowLookAt;
        bool dead;
        bool enabled;
    };
    // The cases run one after the other on the same hero. The first is repeated at the end to show
    // that the permission comes back once the character is neither forbidden nor dead.
    for (const Case c : {Case{0, false, true}, Case{1, false, false}, Case{0, true, false}, Case{0, false, true}})
    {
        SCOPED_TRACE(testing::Message() << "allow " << c.allowLookAt << " dead " << c.dead);
        state->setStateValue(pliECharacterStateType_ALLOW_LOOK_AT, c.allowLookAt);
        hero->setDead(c.dead);
        // Changing the state or the death alone doesn't reach the look-at stage; the action
        // controller's update hands the permission on, so the check comes after it.
        hero->getActionController()->update(&frame);
        EXPECT_EQ(movement->getLookAt()->isEnabled(), c.enabled);
    }
}

TEST_F(MovementControllerTest, TheLookPassTurnsEveryBodyAlongTheLookItComputed)
{
    // A neck and a head on it that may turn a quarter turn either way.
    auto* constraints = m_builder.create<pliBodyConstraints>();
    auto* bodyDefinition = m_builder.create<pliBodyDefinitionDesc>();
    auto* sites = m_builder.createArray<pliBodyBoneSiteDefinition>(2);
    const char* names[] = {"neck", "head"};
    for (uint32_t i = 0; i < 2; ++i)
    {
        sites[i].name.assign(names[i]);
        auto* values = m_builder.create<pliBodyBoneSiteDefinitionConstraints>();
        values->yaw->lower = -90.0f;
        values->yaw->upper = 90.0f;
        values->yaw->smoothTime = 0.2f;
        sites[i].constraints = values;
    }
    // The parent is given by name and is found again below as index 0. The neck gets no parent and
    // so is the root.
    sites[1].parent.assign("neck");
    bodyDefinition->boneSites.set(sites, 2);
    constraints->bodyDefinition = bodyDefinition;

    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGAcCharacter* foe = spawn("Foe", {300, 400, 0});
    hero->getMovementController()->setLookAtTarget(foe, 4);
    pgmBody* body = hero->getBody();
    ASSERT_NE(body, nullptr);
    body->setConstraints(constraints);
    // Both bodies use the same constraints element, which the builder owns.
    foe->getBody()->setConstraints(constraints);
    ASSERT_EQ(body->getSiteCount(), 2);
    const pgmBodyBoneSite* head = body->getSite(1);
    ASSERT_EQ(head->getParentIndex(), 0);
    // The value is kept from before the first frame to show that it moves gradually, while the
    // target direction jumps to the foe.
    const float before = head->getAngles().getValueDirection().y;
    for (int i = 0; i < 10; ++i)
        runFrame();
    // The head aims at the foe, 0.6 along the facing and 0.8 aside; the root
    // site keeps straight ahead.
    EXPECT_NEAR(head->getAngles().getTargetDirection().y, 0.6f, 1e-4f);
    // In a site's frame y is forward and x is aside, so the foe's (0.6, 0.8) appears as 0.6 in y.
    // The angle of about 53 degrees is inside the limit of 90. The side's sign is left open by
    // taking the absolute value.
    EXPECT_NEAR(std::fabs(head->getAngles().getTargetDirection().x), 0.8f, 1e-4f);
    EXPECT_LT(head->getAngles().getValueDirection().y, before) << "smoothed over the frames' steps";
    EXPECT_NEAR(body->getSite(0)->getAngles().getTargetDirection().y, 1.0f, 1e-4f);

    // A character whose actor is not applied keeps its body as it was.
    const zdVec3 held = foe->getBody()->getSite(1)->getAngles().getTargetDirection();
    // The foe gets a new target before it is disabled, so its head would turn if the look pass
    // still touched it. The direction must then be equal to the one held, not just near.
    foe->getMovementController()->setLookAtTarget(hero, 4);
    foe->setEnabled(false);
    runFrame();
    EXPECT_EQ(foe->getBody()->getSite(1)->getAngles().getTargetDirection(), held);
}

TEST_F(MovementControllerTest, CollisionSettingsGiveGroupsMasksAndTexts)
{
    // Types 0 to 3 give code type + 2 and group code + 6. A type outside them, such as 7, is
    // treated as type 0.
    struct BlockCase
    {
        int32_t blockType, blockCode, group;
    } blocks[] = {{0, 2, 8}, {1, 3, 9}, {2, 4, 10}, {3, 5, 11}, {7, 2, 8}};
    for (const BlockCase& c : blocks)
    {
        pgmGAcCharacter* character = spawn(("Block" + std::to_string(c.blockType)).c_str(), {0, 0, 0}, c.blockType);
        pgmGCoMovementController* movement = character->getMovementController();
        EXPECT_EQ(movement->getBlockCode(), c.blockCode) << c.blockType;
        EXPECT_EQ(movement->getCollisionGroup(), c.group) << c.blockType;
    }
    struct GroupCase
    {
        int32_t blockCode, group;
    } groups[] = {{0, 8}, {1, 9}, {2, 8}, {4, 10}, {5, 11}, {6, 12}, {7, 13}};
    // groupOf takes a block code, not a block type. Codes 0 and 1 give 8 and 9, the same groups as
    // codes 2 and 3.
    for (const GroupCase& c : groups)
        EXPECT_EQ(pgmGCoMovementController::groupOf(c.blockCode), c.group) << c.blockCode;

    pgmGCoMovementController* movement = characters[0]->getMovementController();
    // 0x3F00 holds bits 8 to 13, the groups that characters are put in. The background adds 5, and
    // block bits 1, 2 and 4 land three places higher as 8, 0x10 and 0x20. Flag 4 adds 0x40, and
    // all together make 0x3F7D.
    struct MaskCase
    {
        int32_t flags, blockBits;
        uint32_t mask;
    } masks[] = {{0, 0, 0},
                 {pgmCollisionFlag_WITH_CHARACTERS, 0, 0x3F00},
                 {pgmCollisionFlag_WITH_BACKGROUND, 0, 5},
                 {1, 1, 13},
                 {1, 2, 5 | 0x10},
                 {1 | 4, 4, 5 | 0x20 | 0x40},
                 {-1, 7, 0x3F7D}};
    for (const MaskCase& c : masks)
    {
        // setBlockBits changes just the bits it is given, so the bits of the row before are
        // cleared first.
        movement->setBlockBits(7, false);
        movement->setBlockBits(c.blockBits, true);
        movement->applyCollisionFlags(c.flags);
        EXPECT_EQ(movement->getMoveMask(), c.mask) << c.flags << " " << c.blockBits;
    }

    movement->applyCollisionFlags(-1);
    EXPECT_TRUE(movement->setCapsuleState(1, false));
    // 0x13 is GRAVITY, WITH_CHARACTERS and WITH_BACKGROUND together; switching this capsule state
    // off takes all three away.
    EXPECT_EQ(movement->getCollisionFlags() & 0x13, 0);
    EXPECT_FALSE(movement->isGravityEnabled());
    // An unknown capsule state is refused with false.
    EXPECT_FALSE(movement->setCapsuleState(9, true));

    // Names are listed from the highest flag to the lowest. For -1 just the named flags appear,
    // and no flag at all gives NONE.
    struct TextCase
    {
        int32_t value;
        const char* text;
    } texts[] = {{0, "NONE"},
                 {3, "WITH_CHARACTERS | WITH_BACKGROUND"},
                 {-1, "GRAVITY | FROM_ALL | WITH_GAMEPLAY | WITH_CHARACTERS | WITH_BACKGROUND"},
                 {0x10, "GRAVITY"}};
    for (const TextCase& c : texts)
    {
        movement->applyCollisionFlags(c.value);
        EXPECT_STREQ(movement->getCollisionFlagsText(), c.text);
    }
    CommonCore::zdString unknown;
    // Here 3 is looked up as one value and not split into its two flags. No single name has it, so
    // the text is UNKNOWN.
    pgmEnumToString(unknown, pgmCollisionFlagNames, 3, false);
    EXPECT_STREQ(unknown.c_str(), "UNKNOWN");

    // A typed state forbidding gravity switches the stage off; FROM_ALL off
    // puts the body in group 1.
    movement->applyCollisionFlags(-1);
    // As with looking, 1 forbids. The collision flags are all on at this point, so gravity needs
    // both the flag and the state's consent.
    characters[0]->getCharacterState()->setStateValue(pliECharacterStateType_ALLOW_GRAVITY, 1);
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::CHARACTER_STATE_CHANGED;
    // The controller learns of the change through an event whose first parameter names the state.
    // The test sends that event itself.
    event.param1 = pliECharacterStateType_ALLOW_GRAVITY;
    movement->onGameEvent(&event);
    EXPECT_FALSE(movement->isGravityEnabled());
    movement->setCollisionFlag(pgmCollisionFlag_FROM_ALL, false);
    // Without FROM_ALL the group no longer follows the block type, which gave 8 for this
    // character.
    EXPECT_EQ(movement->getCollisionGroup(), 1);
}

TEST_F(MovementControllerTest, ToLocalIsTheFrameOfTheFinalFacing)
{
    pgmGAcCharacter* hero = spawn("Hero", {0, 0, 0});
    pgmGCoMovementController* movement = hero->getMovementController();
    hero->setRotationDegrees({0, 0, 90}); // facing +y
    // The frame is run first because toLocal uses the facing that the pipeline ends with, not the
    // rotation just set on the actor.
    runFrame();
    struct Case
    {
        zdVec3 world, local;
    } cases[] = {{{0, 1, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 0, 0}}, {{-1, 0, 0}, {-1, 0, 0}}, {{0, 0, 1}, {0, 0, 1}}};
    // In the local frame y is forward and x is to the right. Facing +y, these axes coincide with
    // the world's, so each vector must come back unchanged; an extra quarter turn would show as x
    // and y swapped.
    for (const Case& c : cases)
    {
        const zdVec3 local = movement->toLocal(c.world);
        EXPECT_NEAR(local.x, c.local.x, 1e-4f);
        EXPECT_NEAR(local.y, c.local.y, 1e-4f);
        EXPECT_NEAR(local.z, c.local.z, 1e-4f);
    }
}
