// The displacement action's arithmetic: the speed easing, travel times, the
// cost by which it picks a displacement animation (with its ties), and the
// scripted step and root-motion weight of each mode.
#include "support/HostFixture.h"
#include "support/CharacterTeardown.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Actions/pgmActionDisplacement.h"
#include "Play/PlayGame/Actions/pgmActionSet.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Movement/pgmMovementSlideComputer.h"
#include "Play/PlayLibrary/Characters/pliDisplacementInfo.h"

#include <cfloat>
#include <cmath>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
pliDisplacementInfo actionDisplacementInfoOf(float speed, const zdVec3& movement, const zdVec3& orientation)
{
    pliDisplacementInfo info{};
    info.speed = speed;
    info.movement.set(movement.x, movement.y, movement.z);
    info.destinationOrientation.set(orientation.x, orientation.y, orientation.z);
    return info;
}
} // namespace

TEST(ActionDisplacementMath, SpeedsEaseThroughTheirRangeAndTravelTimesGuardZero)
{
    const pgmSpeedRange range{0.0f, 200.0f, 400.0f};
    struct Case
    {
        float speed, eased;
    } cases[] = {{-5.0f, 0.0f},    {0.0f, 0.0f},     {100.0f, 100.0f},  {50.0f, 31.25f},
                 {200.0f, 200.0f}, {300.0f, 300.0f}, {250.0f, 231.25f}, {900.0f, 400.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(pgmRemapSpeed(range, c.speed), c.eased, 1e-3f) << c.speed;
    // An order without speed: its mid value -1 lies below the low one, so the
    // upper half spans [-1, 400].
    EXPECT_NEAR(pgmRemapSpeed({0.0f, -1.0f, 400.0f}, 100.0f), 62.5f, 0.01f);

    EXPECT_EQ(pgmTravelTime({0.0005f, 0, 0}, 100.0f), 0.0f);
    EXPECT_EQ(pgmTravelTime({100, 0, 0}, 0.0f), FLT_MAX);
    EXPECT_FLOAT_EQ(pgmTravelTime({0, 300, 400}, 100.0f), 5.0f);
}

TEST(ActionDisplacementMath, CostWeighsTurnsPaceAndFacing)
{
    const pliDisplacementInfo forward = actionDisplacementInfoOf(200.0f, {0, 1, 0}, {0, 1, 0});
    // Straight ahead at its own speed, facing where it goes: nothing to pay.
    EXPECT_NEAR(pgmDisplacementCost({0, 400, 0}, {0, 1, 0}, 200.0f, 0.2f, forward), 0.0f, 1e-5f);
    // A quarter turn of the move costs 2 (pi / 2) / 0.2; of the facing half that.
    EXPECT_NEAR(pgmDisplacementCost({400, 0, 0}, {0, 1, 0}, 200.0f, 0.2f, forward), 5.0f * CommonCore::kPi, 1e-3f);
    EXPECT_NEAR(pgmDisplacementCost({0, 400, 0}, {1, 0, 0}, 200.0f, 0.2f, forward), 2.5f * CommonCore::kPi, 1e-3f);
    // Half the speed: 2 s against 4 s.
    EXPECT_NEAR(pgmDisplacementCost({0, 400, 0}, {0, 1, 0}, 100.0f, 0.2f, forward), 4.0f, 1e-4f);
    // A standing definition pays an endless pace unless nothing moves.
    const pliDisplacementInfo still = actionDisplacementInfoOf(0.0f, {0, 1, 0}, {0, 1, 0});
    EXPECT_GT(pgmDisplacementCost({0, 400, 0}, {0, 1, 0}, 200.0f, 0.2f, still), 1e30f);
    EXPECT_NEAR(pgmDisplacementCost({0, 0, 0}, {0, 1, 0}, 0.0f, 0.2f, still), 0.0f, 1e-5f);
    EXPECT_GE(pgmDisplacementCost({0, 400, 0}, {0, 1, 0}, 200.0f, 0.0f, forward), FLT_MAX) << "no angle scale";
}

namespace
{
// A character with its movement controller (no physics needed: moves
// without a floor only record the step).
class ActionDisplacementStepTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setComponentsOnDemand(true);
        ZendelHost::EngineObject& object = host.scene().createObject(*world, "Walker");
        character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        ASSERT_NE(character, nullptr);
        character->initComponents();
        character->setEnabled(true);
        movement = character->getMovementController();
        ASSERT_NE(movement, nullptr);
        action.owner = character;
        action.setActionSet(&emptySet, 4);
        frame.durations[0] = 0.1f;
    }
    void TearDown() override
    {
        ZendelTest::destroyCharacter(character);
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        HostTest::TearDown();
    }
    void step(int32_t mode, const zdVec3& destination, float mid)
    {
        action.getStep().set(destination, {1, 0, 0}, {0.0f, mid, 400.0f}, -1.0f, mode, -1.0f);
        pgmActionUpdateContext context;
        context.frame = &frame;
        context.owner = character;
        action.update(context);
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    pgmGAcCharacter* character = nullptr;
    pgmGCoMovementController* movement = nullptr;
    pgmActionSet emptySet;
    pgmActionDisplacement action;
    gcoFrameData frame;
};
} // namespace

TEST_F(ActionDisplacementStepTest, ModesHandTheirStepAndRootMotionWeight)
{
    pgmMovementSlideComputer& slide = *movement->getSlide();
    struct Case
    {
        const char* what;
        int32_t mode;
        float slowDown, approach;
        zdVec3 offset;
        float weight;
    } cases[] = {
        // No approach time: the whole reachable step (dt 0.1 x 200) at once.
        {"timed approach without time", pgmDisplacementMode_TIMED_APPROACH, -1.0f, -1.0f, {20, 0, 0}, 0.0f},
        {"timed approach of zero time", pgmDisplacementMode_TIMED_APPROACH, -1.0f, 0.0f, {20, 0, 0}, 0.0f},
        // 100 from the goal with 200 to slow down: factor 0.55.
        {"blend by distance", pgmDisplacementMode_BLEND_BY_DISTANCE, 200.0f, -1.0f, {11, 0, 0}, 0.45f},
        {"travel on root motion", pgmDisplacementMode_TRAVEL, -1.0f, -1.0f, {0, 0, 0}, 1.0f},
        {"input on root motion", pgmDisplacementMode_INPUT, -1.0f, -1.0f, {0, 0, 0}, 1.0f},
    };
    for (const Case& c : cases)
    {
        action.setSlowDownDistance(c.slowDown);
        action.setApproach(c.approach, 0.0f);
        step(c.mode, {100, 0, 0}, 200.0f);
        EXPECT_NEAR(slide.getOffset().x, c.offset.x, 1e-3f) << c.what;
        EXPECT_EQ(slide.isActive(), c.offset.x != 0.0f) << c.what;
        EXPECT_NEAR(movement->getRootMotionWeight(), c.weight, 1e-4f) << c.what;
        // The pipeline takes the offset up; start the next case clean.
        movement->prepareFrame(&frame);
        movement->update(&frame, 1);
    }

    // Never farther than the destination: 5 away, a step of 5.
    action.setApproach(-1.0f, 0.0f);
    step(pgmDisplacementMode_TIMED_APPROACH, {5, 0, 0}, 200.0f);
    EXPECT_NEAR(slide.getOffset().x, 5.0f, 1e-4f);
    movement->update(&frame, 1);

    // Root motion fading along the slide: the slide locks for the frame.
    step(pgmDisplacementMode_FADE_ROOT_MOTION, {100, 0, 0}, 200.0f);
    EXPECT_TRUE(slide.isLocked());

    // Without action set nothing moves and nothing is chosen.
    action.setActionSet(nullptr, 4);
    step(pgmDisplacementMode_TIMED_APPROACH, {100, 0, 0}, 200.0f);
    EXPECT_FALSE(slide.isActive());
    EXPECT_EQ(action.getActionData(), nullptr);
}

TEST_F(ActionDisplacementStepTest, PushesAreSmoothedAndKeepTheirSidewaysPart)
{
    // The character faces +x: its side axis is +y.
    action.addPush({100, 100, 0});
    frame.durations[0] = 10.0f; // long enough to settle on the target
    step(pgmDisplacementMode_NONE, {}, 0.0f);
    const zdVec3 push = action.getPush(0.25f);
    EXPECT_NEAR(push.x, 25.0f, 0.5f);
    EXPECT_NEAR(push.y, 100.0f, 0.5f);
    // The next frame's pushes start from zero.
    step(pgmDisplacementMode_NONE, {}, 0.0f);
    EXPECT_NEAR(action.getPush(1.0f).length(), 0.0f, 0.5f);
}
