// Projectile paths: the ballistic record (positions, velocities, plane
// crossings), and the computer that samples a flight into rays the host
// answers a frame later and cuts the flight at its first hit.
#include "PlayGame/PathWorldFixture.h"

#include "Play/PlayGame/Movement/pgmProjectilePathComputer.h"

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
TEST(BallisticPath, PositionsVelocitiesAndTheEnd)
{
    pgmBallisticPath path{{0, 0, 10}, {100, 0, 50}, -20.0f, pgmBallisticPath::kNoEnd};
    EXPECT_FALSE(path.hasEnd());
    const zdVec3 at2 = path.positionAt(2.0f);
    EXPECT_FLOAT_EQ(at2.x, 200.0f);
    EXPECT_FLOAT_EQ(at2.z, 10.0f + 100.0f - 40.0f);
    EXPECT_FLOAT_EQ(path.getVelocityAt(2.0f).z, 10.0f);
    path.endTime = 1.0f;
    EXPECT_TRUE(path.hasEnd());
    EXPECT_EQ(path.positionAt(5.0f), path.positionAt(1.0f)); // past the end reads the end
    EXPECT_EQ(path.getVelocityAt(5.0f), path.getVelocityAt(1.0f));
    path.clearEnd();
    EXPECT_EQ(path.endTime, -1.0f);
}

TEST(BallisticPath, PlaneCrossings)
{
    struct Case
    {
        const char* what;
        pgmBallisticPath path;
        pgmPlane plane;
        int count;
        float times[2];
    };
    const Case cases[] = {
        // z(t) = 100t - 50t²: crosses z = 0 going up at 0 and coming down at 2.
        {"rises and falls through a floor",
         {{0, 0, 0}, {10, 0, 100}, -100.0f, -1},
         pgmMakePlane({0, 0, 1}, {}),
         2,
         {2.0f, 0.0f}},
        {"only grazes the top of the arc",
         {{0, 0, 0}, {10, 0, 100}, -100.0f, -1},
         pgmMakePlane({0, 0, 1}, {0, 0, 50}),
         1,
         {1.0f, 0}},
        {"stays below a ceiling", {{0, 0, 0}, {10, 0, 100}, -100.0f, -1}, pgmMakePlane({0, 0, 1}, {0, 0, 60}), 0, {}},
        {"without gravity meets a wall once",
         {{0, 0, 0}, {10, 0, 0}, 0.0f, -1},
         pgmMakePlane({-1, 0, 0}, {50, 0, 0}),
         1,
         {5.0f, 0}},
        {"without gravity along a wall never",
         {{0, 0, 0}, {0, 10, 0}, 0.0f, -1},
         pgmMakePlane({-1, 0, 0}, {50, 0, 0}),
         0,
         {}},
    };
    for (const Case& c : cases)
    {
        float times[2] = {-7.0f, -7.0f};
        ASSERT_EQ(c.path.intersectPlane(c.plane, times), c.count) << c.what;
        for (int i = 0; i < c.count; ++i)
            EXPECT_NEAR(times[i], c.times[i], 1e-4f) << c.what;
    }
}

class ProjectilePathTest : public ZendelTest::PathWorldTest
{
protected:
    void SetUp() override
    {
        PathWorldTest::SetUp();
        addBox({-5000, -5000, -10}, {5000, 5000, 0}, 0x1); // floor
        shooter = spawnCharacter("Shooter", {0, 0, 0});
        computer.setOwner(shooter);
        computer.start = {0, 0, 100};
        computer.target = {1000, 0, 100};
    }
    void TearDown() override
    {
        computer.release(true);
        EXPECT_EQ(host.physics().liveShapeCount(), 0u);
        PathWorldTest::TearDown();
    }
    pgmGAcCharacter* shooter = nullptr;
    pgmProjectilePathComputer computer;
};

TEST_F(ProjectilePathTest, TheFlightReachesTheTargetAndItsRaysRunHalfAgainPast)
{
    computer.start = {0, 0, 1000}; // high enough that no ray meets the floor
    computer.target = {1000, 0, 1000};
    EXPECT_FALSE(computer.update()); // casts the first batch
    const pgmBallisticPath& path = computer.getWorkingPath();
    const zdVec3 atTarget = path.positionAt(1.0f); // 1000 units at 1000 a second
    EXPECT_NEAR((atTarget - computer.target).length(), 0.0f, 1e-3f);

    // Four rays ending at 0.375, 0.75, 1.125 and 1.5 flight times.
    const float ends[] = {0.375f, 0.75f, 1.125f, 1.5f};
    const Zendel::zdiQueryShape* shape = computer.getRange().getFirst();
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_NE(shape, nullptr);
        const pgmRayQuery* q = shape->getQuery();
        EXPECT_EQ(q->userIndex, i + 1);
        EXPECT_EQ(q->mask, 0x21u);
        EXPECT_EQ(q->ignoredActor, shooter->getEngineId());
        const zdVec3 end = zdVec3(q->start[0], q->start[1], q->start[2]) +
                           zdVec3(q->direction[0], q->direction[1], q->direction[2]) * q->length;
        EXPECT_NEAR((end - path.positionAt(ends[i])).length(), 0.0f, 1e-2f) << i;
        shape = shape->getNext();
    }

    pgmBallisticPath result;
    EXPECT_FALSE(computer.getResultPath(result)); // nothing collected yet
    EXPECT_FALSE(computer.update());              // still pending: nothing changes
    endFrame();
    computer.update(); // collects, casts the next batch
    ASSERT_TRUE(computer.getResultPath(result));
    // With nothing met the path ends where the last ray ends.
    EXPECT_NEAR(result.endTime, 1.5f, 1e-4f);
}

TEST_F(ProjectilePathTest, APathIsCutAtItsFirstHit)
{
    addBox({600, -500, 0}, {700, 500, 1000}, 0x20); // a wall across the flight
    computer.update();
    endFrame();
    computer.update();
    pgmBallisticPath result;
    ASSERT_TRUE(computer.getResultPath(result));
    const zdVec3 end = result.positionAt(result.endTime);
    EXPECT_NEAR(end.x, 600.0f, 0.5f);
    EXPECT_NEAR(result.endTime, 0.6f, 1e-3f);

    // A hit surface the path never crosses ahead (here: runs parallel to)
    // ends the path where its ground track reaches the hit.
    addBox({250, 2950, 0}, {350, 3050, 20}); // a step, out of the flight's way
    Zendel::zdiQueryShape* first = nullptr;
    Zendel::zdiQueryShape* last = nullptr;
    pgmRayQuery down;
    down.start[0] = 300.0f;
    down.start[1] = 3000.0f;
    down.start[2] = 50.0f;
    down.direction[2] = -1.0f;
    down.length = 100.0f;
    down.mask = 0x1;
    host.physics().runQuery(world, &first, &last, down);
    endFrame();
    pgmBallisticPath level{{0, 3000, 100}, {1000, 0, 0}, 0.0f, -1};
    EXPECT_TRUE(pgmProjectilePathComputer::collideShape(level, *first));
    EXPECT_NEAR(level.endTime, 0.3f, 1e-5f);
    host.physics().releaseQuery(first, last);
}

TEST_F(ProjectilePathTest, ATargetAboveTheStartCastsNothingAndKeepsThePreviousResult)
{
    computer.update();
    endFrame();
    computer.update();
    pgmBallisticPath before;
    ASSERT_TRUE(computer.getResultPath(before));
    endFrame();

    struct Case
    {
        const char* what;
        zdVec3 target;
        float speed;
    };
    const Case cases[] = {{"straight above", {0, 0, 900}, 1000.0f}, {"no speed", {1000, 0, 100}, 0.0f}};
    for (const Case& c : cases)
    {
        computer.target = c.target;
        computer.horizontalSpeed = c.speed;
        EXPECT_FALSE(computer.update()) << c.what;
        EXPECT_EQ(computer.getRange().getFirst(), nullptr) << c.what;
        endFrame();
        EXPECT_FALSE(computer.update()) << c.what;
        pgmBallisticPath after;
        ASSERT_TRUE(computer.getResultPath(after)) << c.what;
        EXPECT_EQ(after.endTime, before.endTime) << c.what;
        EXPECT_EQ(after.velocity, before.velocity) << c.what;
    }
}
} // namespace
