// Displacement records: targets, requests (destinations, arrival, facing,
// sameness), the order builders and the route geometry.
#include "support/HostFixture.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Movement/pgmDisplacementPath.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"

#include <vector>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
// Each test gets a fresh world here, and the actors it makes through actorAt are kept in a list,
// so that TearDown destroys them and the tests needn't.
class DisplacementRequestTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        world = &host.scene().createWorld("Level");
    }
    void TearDown() override
    {
        // The actors go before the base teardown, since the engine objects they were made on come
        // from the host's scene.
        for (gcoGameActor* actor : actors)
            actor->destroy(gcoGameObject::kDestroyFree);
        HostTest::TearDown();
    }
    // A plain actor (a squad, no character: melee range 100) at a place, turned by yaw degrees.
    gcoGameActor* actorAt(const zdVec3& position, float yawDegrees = 0.0f)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, "Actor" + std::to_string(actors.size()));
        auto* actor =
            gcoInstanceAs<gcoGameActor>(gcoGameObjectDefinition::createByNameWithArg("PlaySquad", object.getHandle()));
        EXPECT_NE(actor, nullptr);
        actor->setPosition(position);
        actor->setRotationDegrees({0.0f, 0.0f, yawDegrees});
        actors.push_back(actor);
        return actor;
    }

    ZendelHost::World* world = nullptr;
    std::vector<gcoGameActor*> actors;
};

void expectNear(const zdVec3& actual, const zdVec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST_F(DisplacementRequestTest, DistanceRangeStopsWithinTheRangeOnTheLineToTheActor)
{
    // Walker and target stand at different heights, 5 and 20, so the z of a result shows whose
    // height was taken.
    gcoGameActor* walker = actorAt({1000.0f, 0.0f, 5.0f});
    gcoGameActor* target = actorAt({0.0f, 0.0f, 20.0f});
    zdVec3 destination;

    // A position target without distances: the position itself.
    pgmDisplacementTarget place;
    place.setPosition({50.0f, 60.0f, 7.0f}, pgmDisplacementTargetKind_POSITION);
    pgmDisplacementRequest request;
    request.initWithDistanceRange(place, -1.0f, -1.0f);
    ASSERT_TRUE(request.computeDestination(walker, nullptr, destination, nullptr));
    expectNear(destination, {50.0f, 60.0f, 7.0f});

    // An actor target: both melee ranges (100 each for plain actors) added,
    // on the line from the target to the walker, at the target's height.
    request.initToActorInRange(target, 1, -1.0f, -1.0f);
    ASSERT_TRUE(request.computeDestination(walker, nullptr, destination, nullptr));
    // The -1 of the unset distances enters the sum as a plain number: 100 + 100 - 1 = 199 from the
    // target at x 0.
    expectNear(destination, {199.0f, 0.0f, 20.0f});

    // Already inside the range: the walker's own horizontal place.
    request.initToActorInRange(target, 1, 100.0f, 2000.0f);
    ASSERT_TRUE(request.computeDestination(walker, nullptr, destination, nullptr));
    // With the melee ranges added the range runs from 300 to 2200, and the walker at 1000 lies
    // inside it. Its height 5 is still replaced by the target's 20.
    expectNear(destination, {1000.0f, 0.0f, 20.0f});

    // Slot modes ask for a surrounding slot only of characters with an
    // action controller: a plain actor target gives the same line.
    request.initToActorInRange(target, 3, -1.0f, -1.0f);
    ASSERT_TRUE(request.computeDestination(walker, nullptr, destination, nullptr));
    expectNear(destination, {199.0f, 0.0f, 20.0f});

    // A route: the point back from its end by the maximum distance, unless
    // the last segment is shorter than the minimum (then extended).
    pgmDisplacementPath path;
    ASSERT_TRUE(path.setStraight({1000.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}));
    request.initToActorInRange(target, 1, 50.0f, 100.0f);
    ASSERT_TRUE(request.computeDestination(walker, &path, destination, nullptr));
    // The maximum is 100 plus both melee ranges, so the point lies 300 back from the route's end.
    // Its height 0 is the route's, not the target's 20.
    expectNear(destination, {300.0f, 0.0f, 0.0f});
    ASSERT_TRUE(path.setStraight({100.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(request.computeDestination(walker, &path, destination, nullptr));
    // This route of 100 is shorter than the minimum of 50 + 200, so the point goes back past the
    // route's start to x 250.
    expectNear(destination, {250.0f, 0.0f, 0.0f});
}

TEST_F(DisplacementRequestTest, OffsetAndPositionDestinationsAndArrival)
{
    // Facing +y (yaw 90): the offset (right 10, forward 100) lies at (10, 100) turned.
    gcoGameActor* target = actorAt({500.0f, 500.0f, 0.0f}, 90.0f);
    gcoGameActor* walker = actorAt({0.0f, 0.0f, 0.0f});
    pgmDisplacementRequest request;
    request.initToActorOffset(target, 1, {10.0f, 100.0f, 0.0f});
    EXPECT_EQ(request.target.kind, pgmDisplacementTargetKind_ACTOR_NEAR);
    zdVec3 destination;
    ASSERT_TRUE(request.computeDestination(walker, nullptr, destination, nullptr));
    // An actor facing +y has its right at +x, which gives 500 + 10 and 500 + 100.
    expectNear(destination, {510.0f, 600.0f, 0.0f});
    request.initToActorOffset(target, 1, {0.0f, 0.0f, 30.0f});
    // The same initialiser picks the kind from the offset: the one with a horizontal part gave
    // ACTOR_NEAR, this one with height alone gives ACTOR_PLACE.
    EXPECT_EQ(request.target.kind, pgmDisplacementTargetKind_ACTOR_PLACE);

    request.initToPosition({100.0f, 0.0f, 0.0f});
    // The walker is exactly 100 away, so 99 is refused and 100 accepted: the tolerance is
    // inclusive.
    EXPECT_FALSE(request.isReached(walker, 99.0f, true));
    EXPECT_TRUE(request.isReached(walker, 100.0f, true));
    // Not planar: near enough to the target compared with the destination.
    EXPECT_TRUE(request.isWithin(walker, {120.0f, 0.0f, 0.0f}, 0.0f, false) == false);
    request.initToTarget(pgmDisplacementTarget{});
    EXPECT_TRUE(request.isReached(walker, 0.0f, true)) << "an invalid target counts as reached";
}

TEST_F(DisplacementRequestTest, TargetsFacingAndSameness)
{
    gcoGameActor* walker = actorAt({0.0f, 0.0f, 0.0f}); // faces +x
    gcoGameActor* other = actorAt({100.0f, 10.0f, 0.0f});
    pgmDisplacementTarget target;
    target.setActor(other, pgmDisplacementTargetKind_ACTOR_NEAR);
    // The cosine to the other actor is 100 / sqrt(100 * 100 + 10 * 10) = 0.995, between the two
    // values asked.
    EXPECT_TRUE(target.isFacing(*walker, 0.9f));
    EXPECT_FALSE(target.isFacing(*walker, 0.999f));
    expectNear(target.getOffsetToTarget(*walker), {100.0f, 10.0f, 0.0f});

    // A direction is faced above 0.95 whatever cosine is asked.
    target.setDirectionTarget({1.0f, 0.3f, 0.0f}); // cos 0.958
    EXPECT_TRUE(target.isFacing(*walker, 0.999f));
    target.setDirectionTarget({1.0f, 0.4f, 0.0f}); // cos 0.928
    EXPECT_FALSE(target.isFacing(*walker, 0.1f));

    target.setActor(nullptr, pgmDisplacementTargetKind_ACTOR_NEAR);
    EXPECT_FALSE(target.isValid());
    target.setActor(other, 17);
    // An unknown kind is not stored as it comes; the setter falls back to ACTOR_PLACE.
    EXPECT_EQ(target.kind, pgmDisplacementTargetKind_ACTOR_PLACE);

    struct Case
    {
        // Positions needn't match exactly: 3 apart is the same request and 4 apart is not. The
        // last pair is about 1.73 apart.
        zdVec3 a, b;
        bool equal;
    } cases[] = {{{0, 0, 0}, {3, 0, 0}, true}, {{0, 0, 0}, {4, 0, 0}, false}, {{1, 1, 1}, {2, 2, 2}, true}};
    for (const Case& c : cases)
    {
        pgmDisplacementRequest a, b;
        a.initToPosition(c.a);
        b.initToPosition(c.b);
        EXPECT_EQ(a.equals(b), c.equal) << c.b.x;
    }

    // A range is the same request while it lies inside the other's range.
    pgmDisplacementRequest wide, narrow;
    wide.initToActorInRange(other, 1, 100.0f, 500.0f);
    narrow.initToActorInRange(other, 1, 200.0f, 300.0f);
    // The comparison is one-sided: 200 to 300 fits into 100 to 500 but not the other way round, so
    // swapping the two requests changes the answer.
    EXPECT_TRUE(narrow.equals(wide));
    EXPECT_FALSE(wide.equals(narrow));
    pgmDisplacementRequest offsetA, offsetB;
    offsetA.initToActorOffset(other, 1, {0.0f, 100.0f, 0.0f});
    offsetB.initToActorOffset(other, 1, {0.0f, 111.0f, 0.0f});
    // Offsets are compared more loosely than positions: 11 apart differ, 9 apart are still the
    // same.
    EXPECT_FALSE(offsetA.equals(offsetB));
    offsetB.offset = {0.0f, 109.0f, 0.0f};
    EXPECT_TRUE(offsetA.equals(offsetB));
}

TEST_F(DisplacementRequestTest, BuildersFillTheOrder)
{
    gcoGameActor* actor = actorAt({0.0f, 0.0f, 0.0f});
    // Each row pairs a built order with the fields expected of it. The single distance 50 of the
    // first row fills both minimum and maximum, and -1 stands where the builder was given no
    // value. A tolerance of 0 is a real value and is kept.
    struct Case
    {
        pgmDisplacementOrder order;
        int32_t targetKind, type, slotMode, facingKind;
        // The two range builders take their numbers in different orders: the actor one minimum,
        // maximum, speed, tolerance, the position one speed, tolerance, minimum, maximum. So 90,
        // 2, 5, 6 becomes a range of 5 to 6 at speed 90.
        float minimum, maximum, speed, tolerance;
    } cases[] = {
        {pgmMakeDisplacementOrder(actor, 2, 50.0f, 300.0f, 5.0f, nullptr), pgmDisplacementTargetKind_ACTOR_NEAR,
         pgmDisplacementRequestType_DISTANCE_RANGE, 2, pgmDisplacementTargetKind_ACTOR_NEAR, 50.0f, 50.0f, 300.0f,
         5.0f},
        {pgmMakeDisplacementOrderToActor(actor, nullptr), pgmDisplacementTargetKind_ACTOR_PLACE,
         pgmDisplacementRequestType_DISTANCE_RANGE, 0, pgmDisplacementTargetKind_ACTOR_PLACE, -1.0f, -1.0f, -1.0f,
         -1.0f},
        {pgmMakeDisplacementOrderToActorInRange(actor, 3, 10.0f, 20.0f, 100.0f, 1.0f, nullptr),
         pgmDisplacementTargetKind_ACTOR_NEAR, pgmDisplacementRequestType_DISTANCE_RANGE, 3,
         pgmDisplacementTargetKind_ACTOR_NEAR, 10.0f, 20.0f, 100.0f, 1.0f},
        {pgmMakeDisplacementOrderToPosition({1, 2, 3}, 200.0f, 0.0f, nullptr), pgmDisplacementTargetKind_POSITION,
         pgmDisplacementRequestType_TO_TARGET, 1, pgmDisplacementTargetKind_NONE, -1.0f, -1.0f, 200.0f, 0.0f},
        {pgmMakeDisplacementOrderToPositionFacing({1, 2, 3}, {0, 1, 0}, nullptr), pgmDisplacementTargetKind_POSITION,
         pgmDisplacementRequestType_TO_TARGET, 1, pgmDisplacementTargetKind_DIRECTION, -1.0f, -1.0f, -1.0f, -1.0f},
        {pgmMakeDisplacementOrderToPositionInRange({1, 2, 3}, {0, 1, 0}, 90.0f, 2.0f, 5.0f, 6.0f, nullptr),
         pgmDisplacementTargetKind_POSITION, pgmDisplacementRequestType_DISTANCE_RANGE, 1,
         pgmDisplacementTargetKind_DIRECTION, 5.0f, 6.0f, 90.0f, 2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.targetKind * 100 + c.type * 10 + c.slotMode);
        EXPECT_EQ(c.order.request.target.kind, c.targetKind);
        EXPECT_EQ(c.order.request.type, c.type);
        EXPECT_EQ(c.order.request.slotMode, c.slotMode);
        EXPECT_EQ(c.order.facingTarget.kind, c.facingKind);
        EXPECT_EQ(c.order.request.minDistance, c.minimum);
        EXPECT_EQ(c.order.request.maxDistance, c.maximum);
        EXPECT_EQ(c.order.speed, c.speed);
        EXPECT_EQ(c.order.request.arrivalTolerance, c.tolerance);
        EXPECT_EQ(c.order.request.mode, 3);
        EXPECT_EQ(c.order.request.pathMode, 2);
        EXPECT_EQ(c.order.built, 1);
        EXPECT_EQ(c.order.time, -1.0f);
    }
}

TEST_F(DisplacementRequestTest, RouteGeometryIsMeasuredOnTheGround)
{
    pgmDisplacementPath path;
    EXPECT_EQ(path.getStoredLength(), -1.0f);
    // A ramp of footprint 300 then a step of 0.005 and a stretch of 100.
    const zdVec3 points[] = {{0, 0, 0}, {300, 0, 400}, {300.005f, 0, 400}, {300, 100, 400}};
    ASSERT_TRUE(path.assign(points, 4));
    // The ramp counts with its footprint of 300, not its 500 in space; the last stretch adds 100.
    EXPECT_NEAR(path.getStoredLength(), 400.0f, 0.01f);

    zdVec3 out, direction;
    int32_t index = -1;
    path.getPointAtDistance(150.0f, out, index);
    expectNear(out, {150.0f, 0.0f, 200.0f});
    EXPECT_EQ(index, 0);
    path.getPointAtDistance(350.0f, out, index);
    EXPECT_EQ(index, 2) << "the near-zero segment is skipped";
    EXPECT_FALSE(path.getPointAndDirectionAtDistance(1000.0f, out, direction, index));
    // Past the end the call returns false but still fills its outputs, with the last point and its
    // index.
    expectNear(out, {300.0f, 100.0f, 400.0f});
    EXPECT_EQ(index, 3);
    ASSERT_TRUE(path.getPointAndDirectionAtDistance(10.0f, out, direction, index));
    // Distances are measured on the ground, yet the direction is a unit vector in space: 300 / 500
    // and 400 / 500.
    expectNear(direction, {0.6f, 0.0f, 0.8f});

    EXPECT_NEAR(path.getDistanceAlong({300.0f, 50.0f, 400.0f}), 350.0f, 0.01f);
    // The point is 1600 above the route, so height does count in the search for a near segment.
    EXPECT_EQ(path.getDistanceAlong({300.0f, 50.0f, 2000.0f}), -1.0f) << "farther than 300 from every segment";

    // Back from the end: stops at the previous point unless extended.
    EXPECT_NEAR(path.getPointBackFromEnd(500.0f, out, false), 100.0f, 0.01f);
    // The return value is the distance really gone back, 100 of the 500 asked, and the point is
    // where the last segment begins.
    expectNear(out, {300.005f, 0.0f, 400.0f}, 0.01f);
    EXPECT_EQ(path.getPointBackFromEnd(500.0f, out, true), 500.0f);
    // Extended, the point follows the last segment's line to y 100 - 500 = -400. The slant of that
    // segment moves x by about 0.025, hence the wider tolerance.
    expectNear(out, {300.0f, -400.0f, 400.0f}, 0.1f);
    EXPECT_EQ(path.getPointBackFromEnd(-5.0f, out, false), 0.0f);

    pgmDisplacementPath single;
    ASSERT_TRUE(single.addPoint({1, 2, 3}));
    // One point makes no segment, so there is nothing to measure along, even for the point itself.
    EXPECT_EQ(single.getDistanceAlong({1, 2, 3}), -1.0f);
    path.clear();
    EXPECT_EQ(path.getCount(), 0);
    EXPECT_EQ(path.getStoredLength(), -1.0f);
}
