// A character ordered somewhere: the basic displacement controller, the
// displacement action's choice of walk or idle, the root motion of the
// stand-in host's animations and the movement controller's body together
// bring it there, facing what the order says.
#include "PlayGame/GameStateFixture.h"

#include "Common/CommonCore/zdAngles.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Actions/pgmActionDisplacement.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Movement/pgmMovementManager.h"
#include "Play/PlayGame/Movement/pgmPathDisplacementController.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "hostArchive.h"
#include "support/AnimationEvents.h"

#include <algorithm>
#include <cmath>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
// A walk moving 200 a second, a standing idle and the short step from the
// idle into the walk.
constexpr const char* kArrivalCatalogue = R"({"file": "walker.anims", "clips": {
    "idle": {"length": 2.0}, "idle_to_walk": {"length": 0.4, "speed": 60.0},
    "walk": {"length": 1.0, "speed": 200.0}}})";

pgmDisplacementTarget arrivalPlaceOf(gcoGameActor* post)
{
    pgmDisplacementTarget target;
    target.setActor(post, pgmDisplacementTargetKind_ACTOR_PLACE);
    return target;
}

class DisplacementArrivalTest : public ZendelTest::GameStateTest
{
protected:
    static constexpr float kDt = 1.0f / 30.0f;

    void SetUp() override
    {
        GameStateTest::SetUp();
        ASSERT_TRUE(host.animation().catalogue().loadText(kArrivalCatalogue, "walker.json"));
        ZendelTest::sendAnimationEventsToActors(host);
        ASSERT_TRUE(host.physics().addBox({level, {-5000, -5000, -100}, {5000, 5000, 0}, 1, 0}));

        auto* actions = m_builder.createArray<pliActionInfo>(2);
        const struct
        {
            const char* id;
            float speed;
        } specs[] = {{"walk", 200.0f}, {"idle", 0.0f}};
        for (uint32_t i = 0; i < 2; ++i)
        {
            pliActionInfo& action = actions[i];
            action.id_action.setName(m_builder.text(specs[i].id));
            action.slotType = pliEAnimationSlotType_DISPLACEMENT;
            action.mode = pliEAnimationMode_LOOP;
            action.displacement->speed = specs[i].speed;
            // The legs' claim: the walk's root motion moves the character.
            action.blendPriority_LEGS = pliEAnimationPriority_NORMAL;
            auto* sequence = m_builder.createArray<pliAnimationInfo>(1);
            EXPECT_TRUE(sequence[0].name.assign(specs[i].id));
            sequence[0].randomWeight = -1.0f;
            action.sequence.set(sequence, 1);
            if (i == 1)
            {
                // The idle hands over to the walk through a step of its own,
                // without interrupting the idle's pass.
                auto* transition = m_builder.createArray<pliTransitionInfo>(1);
                EXPECT_TRUE(transition->fromAction.assign("THIS"));
                EXPECT_TRUE(transition->toAction.assign("walk"));
                EXPECT_TRUE(transition->transitionAnim.assign("idle_to_walk"));
                transition->blendFrom = 0.1f;
                transition->blendTo = 0.2f;
                action.transitions.set(transition, 1);
            }
        }
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, 2);
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(load(library, "library_play_action.zli"));

        auto* character = m_builder.create<pliCharacter>();
        auto* stances = m_builder.createArray<pliStanceCharacter>(1);
        stances[0].type = pliLibEActionStance_NORMAL;
        auto* list = m_builder.createArray<pliActionCharacter>(2);
        for (uint32_t i = 0; i < 2; ++i)
        {
            EXPECT_TRUE(list[i].name.assign(specs[i].id));
            list[i].type = pliLibEActionType_DISPLACEMENT;
        }
        stances[0].actions.set(list, 2);
        character->stances.set(stances, 1);
        character->collision->capsuleRadius = 30.0f;
        character->collision->capsuleHeight = 100.0f;

        walker = pgmGAcCharacter::fromActor(spawn(*level, "walker", "PlayCharacter"));
        ASSERT_NE(walker, nullptr);
        walker->setPosition({0, 0, 0});
        walker->setRotationDegrees({0, 0, 90});
        walker->setCharacterElement(character);
        walker->initComponents();
        walker->setEnabled(true);
        // Its action controller takes the action set from the definition.
        walker->setCharacterElement(character);
        ASSERT_TRUE(host.animation().bindObject(walker->getEngineId(), "walker.anims"));
        walker->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_ROTATION_SPEED, 1.0f);
        ASSERT_NE(walker->getActionController(), nullptr);
        ASSERT_NE(walker->getMovementController(), nullptr);
    }
    void TearDown() override
    {
        host.animation().setEventSink(nullptr);
        GameStateTest::TearDown();
    }
    // One frame as the game and the host run it: the heavy and per-frame
    // updates of the actions, the movement pipeline, the host's animation
    // step whose root motion the host hands over, the moves and the looks.
    void frame()
    {
        pgmGCoCharacterActionController& actions = *walker->getActionController();
        m_frame.time = *host.getTime();
        m_frame.durations[0] = m_frame.durations[1] = kDt;
        actions.updateSliced(&m_frame, true);
        actions.applyPendingBlend();
        actions.update(&m_frame);
        movement.updateMovementControllers(&m_frame, level);
        host.advanceTime(kDt);
        host.animation().update();
        const auto root = host.animation().takeRootMotion(walker->getEngineId());
        walker->getMovementController()->addRootMotion({root.world[0], root.world[1], root.world[2]});
        walker->getMovementController()->addRootRotation({0.0f, 0.0f, root.turn});
        movement.updateControllerPass(0.0f, level);
        movement.updatePreview(&m_frame, level);
        host.endFrame();
    }

    pgmGAcCharacter* walker = nullptr;
    pgmMovementManager movement;
    gcoFrameData m_frame;
};
} // namespace

TEST_F(DisplacementArrivalTest, ACharacterOrderedToAPlaceWalksThereAndFacesTheWayItIsTold)
{
    const zdVec3 destination{600.0f, 300.0f, 0.0f};
    pgmDisplacementOrder order =
        pgmMakeDisplacementOrderToPositionFacing(destination, {0.0f, -1.0f, 0.0f}, 200.0f, 30.0f, nullptr);
    // A straight route: the level has no navigation mesh here.
    order.request.pathMode = 0;
    pgmGCoCharacterActionController& actions = *walker->getActionController();
    ASSERT_TRUE(actions.startDisplacement(order));

    bool walked = false;
    int frames = 0;
    while (actions.getCurrentOrder().request.target.isValid() && frames < 300)
    {
        frame();
        walked |= actions.getDisplacementAction().getActionData() &&
                  actions.getDisplacementAction().getActionData()->displacement->speed > 0.0f;
        ++frames;
    }
    EXPECT_TRUE(walked) << "it walked on the walk's root motion";
    EXPECT_LT(frames, 300) << "the order ended";
    // The walk still fading out when the order ends carries it a step on.
    for (int i = 0; i < 30; ++i)
        frame();
    const zdVec3 at = walker->getPosition();
    EXPECT_NEAR(at.x, destination.x, 5.0f);
    EXPECT_NEAR(at.y, destination.y, 5.0f);
    EXPECT_NEAR(at.z, 0.0f, 0.05f) << "on the floor";
    // Faced as told: within the 0.95 of a direction target.
    EXPECT_GT(walker->getAxisX().dot({0.0f, -1.0f, 0.0f}), 0.95f);
    // About 671 units at 200 a second, plus the turns and the approach.
    EXPECT_GT(frames, 90);
}

TEST_F(DisplacementArrivalTest, ACharacterOrderedBehindABoxIsRoutedRoundItAndArrivesFacingAsTold)
{
    // A box stands across the straight line; the host's route goes round it.
    const zdVec3 boxMin{200.0f, -300.0f, 0.0f};
    const zdVec3 boxMax{300.0f, 300.0f, 300.0f};
    ASSERT_TRUE(host.physics().addBox({level, {boxMin.x, boxMin.y, boxMin.z}, {boxMax.x, boxMax.y, boxMax.z}, 1, 0}));
    const zdVec3 destination{600.0f, 0.0f, 0.0f};
    pgmDisplacementOrder order =
        pgmMakeDisplacementOrderToPositionFacing(destination, {0.0f, 1.0f, 0.0f}, 200.0f, 30.0f, nullptr);
    order.request.pathMode = 2;
    pgmGCoCharacterActionController& actions = *walker->getActionController();
    ASSERT_TRUE(actions.startDisplacement(order));

    int frames = 0;
    float widest = 0.0f;
    while (actions.getCurrentOrder().request.target.isValid() && frames < 600)
    {
        frame();
        const zdVec3 at = walker->getPosition();
        ASSERT_FALSE(at.x > boxMin.x && at.x < boxMax.x && at.y > boxMin.y && at.y < boxMax.y)
            << "frame " << frames << " at " << at.x << ", " << at.y;
        widest = std::max(widest, std::fabs(at.y));
        ++frames;
    }
    ASSERT_LT(frames, 600) << "the order ended";
    EXPECT_FALSE(host.paths().queries().empty()) << "the blocked line asked the host for a route";
    EXPECT_GT(widest, boxMax.y) << "it went round the box's end";
    for (int i = 0; i < 30; ++i)
        frame();
    const zdVec3 at = walker->getPosition();
    EXPECT_NEAR(at.x, destination.x, 5.0f);
    EXPECT_NEAR(at.y, destination.y, 5.0f);
    EXPECT_NEAR(at.z, 0.0f, 0.05f);
    EXPECT_GT(walker->getAxisX().dot({0.0f, 1.0f, 0.0f}), 0.95f) << "facing as the order says";
}

TEST_F(DisplacementArrivalTest, OrdersObserveTheActorsTheyNameAndEndWhenTheyGo)
{
    pgmGCoCharacterActionController& actions = *walker->getActionController();
    gcoGameActor* guard = spawn(*level, "guard", "PlayCharacter");
    gcoGameActor* post = spawn(*level, "post", "PlayCharacter");
    ASSERT_TRUE(guard && post);
    guard->setPosition({400, 0, 0});
    post->setPosition({0, 400, 0});

    // An order to the guard, facing the post: both are observed while it runs.
    pgmDisplacementTarget toGuard;
    toGuard.setActor(guard, pgmDisplacementTargetKind_ACTOR_NEAR);
    pgmDisplacementTarget facingPost;
    facingPost.setActor(post, pgmDisplacementTargetKind_ACTOR_NEAR);
    ASSERT_TRUE(
        actions.startDisplacement(pgmMakeDisplacementOrderToTarget(toGuard, facingPost, 200.0f, 30.0f, nullptr)));
    EXPECT_TRUE(guard->hasObserver(&actions));
    EXPECT_TRUE(post->hasObserver(&actions));
    actions.cancelDisplacement(nullptr);
    EXPECT_FALSE(guard->hasObserver(&actions));
    EXPECT_FALSE(post->hasObserver(&actions));

    // Followed and ordered again: the follow order is kept as the previous
    // one too. When the guard goes, both orders end and nothing is left
    // pointing at it, nor observing the post.
    actions.setFollowTarget(guard);
    actions.refreshFollowOrder();
    ASSERT_EQ(actions.getCurrentOrder().request.target.actor, guard);
    frame();
    scene().destroyObject(guard->getEngineId());
    EXPECT_FALSE(actions.getCurrentOrder().request.target.isValid());
    EXPECT_EQ(actions.getFollowTarget(), nullptr);
    for (int i = 0; i < 5; ++i)
        frame();

    ASSERT_TRUE(actions.startDisplacement(
        pgmMakeDisplacementOrderToTarget(arrivalPlaceOf(post), facingPost, 200.0f, 30.0f, nullptr)));
    scene().destroyObject(post->getEngineId());
    EXPECT_FALSE(actions.getCurrentOrder().request.target.isValid());
    EXPECT_FALSE(actions.getCurrentOrder().facingTarget.isValid());
    frame();
}

// The host refuses the memory an order needs to observe its target: the
// order keeps no pointer to an actor it does not observe, so the target can
// go and the controller be released without touching it.
TEST_F(DisplacementArrivalTest, AnOrderWhoseTargetCannotBeObservedDoesNotKeepIt)
{
    pgmGCoCharacterActionController& actions = *walker->getActionController();
    gcoGameActor* guard = spawn(*level, "guard", "PlayCharacter");
    ASSERT_NE(guard, nullptr);
    guard->setPosition({400, 0, 0});
    pgmDisplacementTarget toGuard;
    toGuard.setActor(guard, pgmDisplacementTargetKind_ACTOR_NEAR);
    pgmDisplacementTarget none;
    none.init();
    const pgmDisplacementOrder order = pgmMakeDisplacementOrderToTarget(toGuard, none, 200.0f, 30.0f, nullptr);
    memory().refuseFrom(1); // every request from now on
    actions.startDisplacement(order);
    memory().clearRefusals();
    EXPECT_FALSE(guard->hasObserver(&actions));
    EXPECT_EQ(actions.getCurrentOrder().request.target.actor, nullptr);
    scene().destroyObject(guard->getEngineId());
    frame();
    actions.cancelDisplacement(nullptr);
}

TEST_F(DisplacementArrivalTest, AttackersOrdersShareTheSurroundingSlotsOfTheirTarget)
{
    auto* boss = pgmGAcCharacter::fromActor(spawn(*level, "boss", "PlayCharacter"));
    auto* second = pgmGAcCharacter::fromActor(spawn(*level, "second", "PlayCharacter"));
    ASSERT_TRUE(boss && second);
    boss->initComponents();
    second->initComponents();
    boss->setPosition({600, 0, 0});
    second->setPosition({600, 900, 0});
    pgmSurroundingSlotBehaviour& slots = boss->getActionController()->getSurroundingSlots();

    // Slot mode 2: no destination before the target's slots are handed out.
    const pgmDisplacementRequest request =
        pgmMakeDisplacementOrderToActorInRange(boss, 2, 0.0f, 50.0f, 200.0f, 30.0f, nullptr).request;
    zdVec3 first, later;
    EXPECT_FALSE(request.computeDestination(walker, nullptr, first, nullptr));
    request.reserveSurroundingSlot(walker);
    request.reserveSurroundingSlot(second);
    EXPECT_EQ(slots.getRequestCount(), 2);
    EXPECT_TRUE(boss->getActionController()->isSurroundingSlotFree(walker)) << "a slot is free";
    slots.update(kDt, false, nullptr, 0, false);
    ASSERT_TRUE(slots.holdsSlot(walker) && slots.holdsSlot(second));

    // The first placed comes along its own line; a later one from its slot's point.
    ASSERT_TRUE(request.computeDestination(walker, nullptr, first, nullptr));
    EXPECT_NEAR(first.y, 0.0f, 1e-3f);
    EXPECT_LT(first.x, 600.0f);
    ASSERT_TRUE(request.computeDestination(second, nullptr, later, nullptr));
    zdVec3 point;
    bool laterAssigned = false;
    ASSERT_TRUE(slots.getSlotPoint(second, point, laterAssigned));
    ASSERT_TRUE(laterAssigned);
    const zdVec3 towardsSlot = (point - boss->getPosition()).normalized();
    const zdVec3 towardsDestination = (later - boss->getPosition()).normalized();
    EXPECT_GT(towardsSlot.dot(towardsDestination), 0.999f);

    // Slot mode 1, or a target without an action controller, takes no slot.
    pgmDisplacementRequest free = request;
    free.slotMode = 1;
    free.reserveSurroundingSlot(walker);
    EXPECT_EQ(slots.getRequestCount(), 0);
    slots.update(kDt, false, nullptr, 0, false);
    EXPECT_TRUE(free.computeDestination(walker, nullptr, first, nullptr));
    gcoGameActor* squad = spawn(*level, "squad", "PlaySquad");
    pgmDisplacementRequest toSquad = request;
    toSquad.target.setActor(squad, pgmDisplacementTargetKind_ACTOR_NEAR);
    toSquad.reserveSurroundingSlot(walker);
    EXPECT_TRUE(toSquad.computeDestination(walker, nullptr, first, nullptr));
}

TEST_F(DisplacementArrivalTest, APathControllerWalksTheCharacterAlongAWaypointPathToItsEnd)
{
    const zdVec3 points[] = {{0, 300, 0}, {300, 300, 0}, {300, 600, 0}};
    pgmGAcWaypointPath* waypoints[3] = {};
    for (int32_t i = 0; i < 3; ++i)
    {
        CommonCore::zdString name;
        pgmGAcWaypointPath::formatWaypointName(name, "patrol", i, false);
        waypoints[i] = gcoInstanceAs<pgmGAcWaypointPath>(spawn(*level, name.c_str(), "WaypointPath"));
        ASSERT_NE(waypoints[i], nullptr);
        waypoints[i]->setPosition(points[i]);
        waypoints[i]->setPathName("patrol");
        waypoints[i]->setIndex(i);
    }
    pgmPathDisplacementController path;
    path.setMode(pgmPathDisplacementMode_ONCE);
    path.setPath(walker, "patrol");
    ASSERT_EQ(path.getState(), pgmPathDisplacementState_PATROLING);
    // The point a look-ahead along the path, on the ground.
    EXPECT_NEAR(path.getPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(path.getPosition().y, 300.0f, 1e-3f);
    EXPECT_GT(path.getDirection().x, 0.0f);

    // As a patrol drives it: an order to the point; once there, the point
    // moves on and the next order follows, until the path is done.
    pgmGCoCharacterActionController& actions = *walker->getActionController();
    bool started = false;
    bool finished = false;
    float nearestCorner = 1.0e9f;
    int frames = 0;
    for (; frames < 900; ++frames)
    {
        if (!actions.getCurrentOrder().request.target.isValid())
        {
            if (started)
                path.resume(walker);
            pgmDisplacementOrder order;
            path.computeOrder(walker, walker, order, 200.0f, -1.0f, 0.0f);
            if (!order.request.target.isValid())
            {
                finished = true;
                break;
            }
            EXPECT_EQ(order.controller, &path);
            actions.startDisplacement(order);
            started = true;
        }
        frame();
        nearestCorner = std::min(nearestCorner, (walker->getPosition() - points[1]).length());
    }
    EXPECT_TRUE(finished) << "after " << frames << " frames in state " << path.getState();
    EXPECT_EQ(path.getState(), pgmPathDisplacementState_NONE);
    EXPECT_EQ(path.getWaypointIndex(), -1);
    EXPECT_LT(nearestCorner, 150.0f) << "it went round the corner";
    EXPECT_LT((walker->getPosition() - points[2]).length(), 60.0f);

    // Saved and read back: the place on the path, without direction.
    ZendelHost::Archive saved;
    saved.startWriting();
    path.startAt(walker, 1);
    const zdVec3 at = path.getPosition();
    ASSERT_TRUE(path.serialize(saved));
    EXPECT_EQ(saved.findValue("State")->text, "PATROLING");
    EXPECT_EQ(saved.findValue("Mode")->text, "ONCE");
    pgmPathDisplacementController read;
    saved.startReading();
    ASSERT_TRUE(read.serialize(saved));
    EXPECT_EQ(read.getState(), pgmPathDisplacementState_PATROLING);
    EXPECT_EQ(read.getWaypointIndex(), path.getWaypointIndex());
    EXPECT_EQ(read.getPosition(), at);
    EXPECT_EQ(read.getDirection(), zdVec3());
}

TEST_F(DisplacementArrivalTest, WithoutToleranceAnOrderEndsAQuarterSecondOfTravelShortWithoutApproach)
{
    const zdVec3 destination{0.0f, 600.0f, 0.0f};
    pgmDisplacementOrder order = pgmMakeDisplacementOrderToPosition(destination, 200.0f, 0.0f, nullptr);
    order.request.pathMode = 0;
    pgmGCoCharacterActionController& actions = *walker->getActionController();
    ASSERT_TRUE(actions.startDisplacement(order));
    int frames = 0;
    bool approached = false;
    while (actions.getCurrentOrder().request.target.isValid() && frames < 300)
    {
        frame();
        approached |= walker->getMovementController()->getRootMotionWeight() < 1.0f;
        ++frames;
    }
    ASSERT_LT(frames, 300);
    EXPECT_FALSE(approached) << "no timed approach: root motion alone";
    // Within 200 x 0.25 of the goal when it stops asking for steps; the walk
    // fading out carries it a little further.
    const float left = destination.y - walker->getPosition().y;
    EXPECT_LT(left, 50.0f);
    EXPECT_GT(left, 0.0f);
}

// A standing character sent off: the hand-over from the idle into the walk
// waits for the idle's pass to end, or cuts it short when it interrupts;
// either way the step plays, then the walk, which moves it.
class DisplacementArrivalStepTest : public DisplacementArrivalTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DisplacementArrivalStepTest, AStandingCharacterSentOffStepsIntoTheWalkWhenTheIdleGivesWay)
{
    const bool interrupt = GetParam();
    pliActionInfo* idle = pliActionLibrary::findAction("idle");
    ASSERT_NE(idle, nullptr);
    ASSERT_EQ(idle->transitions.getCount(), 1u);
    const_cast<pliTransitionInfo&>(idle->transitions.get()[0]).interrupt = interrupt;
    pgmGCoCharacterActionController& actions = *walker->getActionController();
    // Standing: the displacement slot plays the idle.
    for (int i = 0; i < 10; ++i)
        frame();
    pgmActionSlot* slot = actions.getBlender().findSlot(pgmActionSlotMask_DISPLACEMENT);
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->state, pgmActionSlotState_PLAYING);

    pgmDisplacementOrder order = pgmMakeDisplacementOrderToPosition({0.0f, 900.0f, 0.0f}, 200.0f, 0.0f, nullptr);
    order.request.pathMode = 0;
    ASSERT_TRUE(actions.startDisplacement(order));
    // The clips the slot's animation played, in order, and the frame each began.
    std::vector<std::string> clips;
    std::vector<int> began;
    float yWhenStepping = -1.0f;
    for (int f = 0; f < 90; ++f)
    {
        frame();
        for (const auto& playing : host.animation().playing(walker->getEngineId()))
            if (playing.handle == slot->handle && (clips.empty() || clips.back() != playing.clip))
            {
                clips.push_back(playing.clip);
                began.push_back(f);
                if (playing.clip == "idle_to_walk")
                    yWhenStepping = walker->getPosition().y;
            }
    }
    const std::vector<std::string> expected = interrupt ? std::vector<std::string>{"idle_to_walk", "walk"}
                                                        : std::vector<std::string>{"idle", "idle_to_walk", "walk"};
    ASSERT_EQ(clips, expected);
    const size_t step = clips.size() - 2;
    // Waiting, the step comes when the idle's 2 s pass ends (10 frames of it
    // were played standing); interrupting, at once.
    EXPECT_NEAR(began[step], interrupt ? 0 : 50, 2);
    // The step plays its 0.4 s, then the walk.
    EXPECT_NEAR(began[step + 1] - began[step], 12, 2);
    EXPECT_NEAR(yWhenStepping, 0.0f, 1.0f) << "no move before the step";
    // Walking at 200 a second for the rest.
    EXPECT_GT(walker->getPosition().y, 200.0f * float(90 - began[step + 1]) / 30.0f - 30.0f);
}

INSTANTIATE_TEST_SUITE_P(WaitingOrInterrupting, DisplacementArrivalStepTest, ::testing::Bool());

// The tactical pause: a walking character stands still on every paused
// frame, though its walk goes on playing, and walks on after the pause.
TEST_F(DisplacementArrivalTest, APausedFrameLeavesAWalkingCharacterStanding)
{
    pgmDisplacementOrder order = pgmMakeDisplacementOrderToPosition({2000.0f, 0.0f, 0.0f}, 200.0f, 30.0f, nullptr);
    order.request.pathMode = 0;
    pgmGCoCharacterActionController& actions = *walker->getActionController();
    ASSERT_TRUE(actions.startDisplacement(order));
    for (int i = 0; i < 30; ++i)
        frame();
    const zdVec3 walking = walker->getPosition();
    ASSERT_GT(walking.length(), 50.0f) << "it walks";

    m_frame.skipWork = true;
    for (int i = 0; i < 10; ++i)
    {
        frame();
        EXPECT_NEAR((walker->getPosition() - walking).length(), 0.0f, 0.01f) << "paused frame " << i;
    }
    m_frame.skipWork = false;
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_GT((walker->getPosition() - walking).length(), 20.0f) << "it walks on after the pause";
}
