// Path following: a character walked point by point along what the behaviour
// hands out reaches a goal behind a wall without crossing it (the straight
// line checked blocked by rays, a route asked of the host's path service, the
// look-ahead choosing the next points); straight requests never ask the host;
// unreachable goals report failure; a changed request keeps its route only
// under the same path key.
#include "PlayGame/PathWorldFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Movement/pgmPathFollowingBehaviour.h"

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
class PathFollowingTest : public ZendelTest::PathWorldTest
{
protected:
    void SetUp() override
    {
        PathWorldTest::SetUp();
        addBox({-2000, -2000, -10}, {2000, 2000, 0});
        addBox(kWallMin, kWallMax);
        walker = spawnCharacter("Walker", {-500, 0, 0});
        follower = gcoInstanceAs<pgmPathFollowingBehaviour>(gcoGameObjectDefinition::createByName("PathFollowing"));
        ASSERT_NE(follower, nullptr);
        follower->setOwner(walker);
        follower->setActorDimensions(walker);
    }
    void TearDown() override
    {
        if (follower)
        {
            follower->release(true);
            follower->destroy(gcoGameObject::kDestroyFree);
        }
        EXPECT_EQ(host.physics().liveShapeCount(), 0u);
        EXPECT_EQ(host.paths().liveQueryCount(), 0u);
        PathWorldTest::TearDown();
    }
    static pgmDisplacementRequest toPosition(const zdVec3& goal, int32_t pathMode = 2)
    {
        pgmDisplacementRequest request;
        request.initToPosition(goal);
        request.pathMode = pathMode;
        return request;
    }
    // One controller step on a heavy turn, then the host's frame end.
    void step(const pgmDisplacementRequest& request)
    {
        follower->setHeavyTurn(true);
        follower->setRequest(request);
        follower->update(1.0f / 30.0f);
        endFrame();
    }
    static bool insideWall(const zdVec3& p)
    {
        return p.x > kWallMin.x && p.x < kWallMax.x && p.y > kWallMin.y && p.y < kWallMax.y;
    }

    static constexpr zdVec3 kWallMin{0, -600, 0};
    static constexpr zdVec3 kWallMax{100, 600, 300};
    pgmGAcCharacter* walker = nullptr;
    pgmPathFollowingBehaviour* follower = nullptr;
};

TEST_F(PathFollowingTest, ACharacterWalkedAlongTheNextPointsGoesAroundTheWall)
{
    const zdVec3 goal{600, 100, 0};
    const pgmDisplacementRequest request = toPosition(goal);
    constexpr float kStride = 40.0f;
    bool askedHost = false;
    bool reached = false;
    for (int frame = 0; frame < 200 && !reached; ++frame)
    {
        step(request);
        askedHost = askedHost || !host.paths().queries().empty();
        EXPECT_GE(follower->getProgress(), follower->getPath().getCount() ? 0.0f : -1.0f);
        EXPECT_LE(follower->getProgress(), std::max(0.0f, follower->getPathLength()));
        zdVec3 next;
        zdVec3 destination;
        if (!follower->getNextPathPoint(next) || !follower->getDestination(destination))
            continue;
        const zdVec3 position = walker->getPosition();
        zdVec3 to = next - position;
        to.z = 0.0f;
        const float length = to.length();
        const zdVec3 moved = length > kStride ? position + to * (kStride / length) : zdVec3(next.x, next.y, 0);
        ASSERT_FALSE(insideWall(moved)) << "frame " << frame << " at " << moved.x << ", " << moved.y;
        walker->setPosition(moved);
        reached = pgmLength2D(moved - goal) < 50.0f;
    }
    EXPECT_TRUE(askedHost); // the straight line was blocked
    EXPECT_TRUE(reached);
    EXPECT_TRUE(follower->lastPathRequestSucceeded());
    ASSERT_FALSE(host.paths().queries().empty());
    const Zendel::zdiPathQuery& asked = host.paths().queries().front();
    EXPECT_EQ(asked.object, walker->getEngineId());
    EXPECT_EQ(asked.fixedMask, 0x63u);
    EXPECT_EQ(asked.start[2], 200.0f); // raised above the character's feet
    EXPECT_EQ(asked.lastQueryFound, 1);
}

TEST_F(PathFollowingTest, AStraightRequestNeverAsksTheHostAndHandsItsDestinationAtOnce)
{
    const zdVec3 goal{-500, 800, 0}; // on the open side
    step(toPosition(goal, 0));
    zdVec3 next;
    ASSERT_TRUE(follower->getNextPathPoint(next));
    EXPECT_EQ(next, goal);
    zdVec3 destination;
    ASSERT_TRUE(follower->getDestination(destination));
    EXPECT_EQ(destination, goal);
    EXPECT_EQ(follower->getPath().getCount(), 2);
    for (int frame = 0; frame < 5; ++frame)
        step(toPosition(goal, 0));
    EXPECT_TRUE(host.paths().queries().empty());
    EXPECT_FALSE(follower->isPathRequestPending());
}

TEST_F(PathFollowingTest, AFollowerWithAnOwnerWalksItsFirstStraightPathInTheRoomMadeWithIt)
{
    // The owner's room is made when the owner is set: a character's first
    // walk in a level asks the host for nothing.
    const uint64_t before = memory().allocationCount();
    follower->setHeavyTurn(true);
    follower->setRequest(toPosition({-500, 800, 0}, 0));
    follower->update(1.0f / 30.0f);
    EXPECT_EQ(memory().allocationCount(), before);
    EXPECT_EQ(follower->getPath().getCount(), 2);
}

TEST_F(PathFollowingTest, TheAnsweredRaysAreDrawnForDebugging)
{
    const pgmDisplacementRequest request = toPosition({-500, 800, 0});
    follower->debugDrawQueries(true, true, true); // keeps the answers from now on
    for (int frame = 0; frame < 8; ++frame)
        step(request);
    ASSERT_NE(follower->getChosenCandidate(), -1);
    host.debugDraw().clear();
    follower->debugDrawQueries(true, false, false);
    const size_t best = host.debugDraw().lines().size();
    EXPECT_GT(best, 0u);
    for (const auto& line : host.debugDraw().lines())
        EXPECT_EQ(std::max(line.red, line.green), 255); // the chosen candidate at full intensity
    host.debugDraw().clear();
    follower->debugDrawQueries(true, true, false);
    EXPECT_GT(host.debugDraw().lines().size(), best); // and the others
    host.debugDraw().clear();
    follower->debugDrawQueries(false, false, false);
    EXPECT_TRUE(host.debugDraw().lines().empty());
}

TEST_F(PathFollowingTest, AGoalOutOfReachReportsFailureAndNoPoint)
{
    // A closed pen around (1200, 1200): its floor cannot be walked to.
    addBox({1000, 1000, 0}, {1400, 1040, 300});
    addBox({1000, 1360, 0}, {1400, 1400, 300});
    addBox({1000, 1040, 0}, {1040, 1360, 300});
    addBox({1360, 1040, 0}, {1400, 1360, 300});
    const pgmDisplacementRequest request = toPosition({1200, 1200, 0});
    for (int frame = 0; frame < 12; ++frame)
        step(request);
    EXPECT_FALSE(follower->lastPathRequestSucceeded());
    zdVec3 next;
    EXPECT_FALSE(follower->getNextPathPoint(next));
    ASSERT_GE(host.paths().queries().size(), 2u);
    EXPECT_EQ(host.paths().queries()[0].lastQueryFound, 1);
    EXPECT_EQ(host.paths().queries()[1].lastQueryFound, 0); // the host learns the last one failed
}

TEST_F(PathFollowingTest, ARouteQueryDroppedInFlightIsNotTakenForAFailure)
{
    const pgmDisplacementRequest request = toPosition({600, 100, 0});
    for (int frame = 0; frame < 6 && follower->getQueryState() != pgmPathFollowingBehaviour::kQueryHostRoute; ++frame)
        step(request);
    ASSERT_EQ(follower->getQueryState(), pgmPathFollowingBehaviour::kQueryHostRoute);
    step(toPosition({700, -100, 0})); // another goal before the answer
    EXPECT_NE(follower->getQueryState(), pgmPathFollowingBehaviour::kQueryHostRoute);
    EXPECT_TRUE(follower->lastPathRequestSucceeded());
    EXPECT_EQ(host.paths().badReleases(), 0);
}

TEST_F(PathFollowingTest, AChangedRequestKeepsItsRouteOnlyUnderTheSamePathKey)
{
    int keyA = 0;
    pgmDisplacementRequest request = toPosition({600, 100, 0});
    request.pathReference = &keyA;
    for (int frame = 0; frame < 6 && follower->getPath().getCount() == 0; ++frame)
        step(request);
    ASSERT_GT(follower->getPath().getCount(), 2); // a route around the wall
    ASSERT_NE(follower->getPathHandle(), 0u);

    struct Case
    {
        const char* what;
        const void* key;
        bool kept;
    };
    const Case cases[] = {{"same key", &keyA, true}, {"no key", nullptr, false}};
    for (const Case& c : cases)
    {
        pgmDisplacementRequest moved = toPosition({700, -100, 0});
        moved.pathReference = c.key;
        follower->setRequest(request); // the last one served
        follower->update(0.0f);
        const int32_t before = follower->getPath().getCount();
        follower->setRequest(moved);
        EXPECT_EQ(follower->getPath().getCount(), c.kept ? before : 0) << c.what;
        EXPECT_EQ(follower->getPathHandle(), 0u) << c.what; // the host's route goes either way
        EXPECT_FALSE(follower->isPathRequestPending()) << c.what;
        follower->setRequest(request);
        for (int frame = 0; frame < 6 && follower->getPathHandle() == 0; ++frame)
            step(request);
    }

    follower->releasePath();
    EXPECT_EQ(follower->getPath().getCount(), 0);
    EXPECT_EQ(host.paths().liveQueryCount(), 0u);
}
} // namespace
