// The host's path service on Recast and Detour: routes across a world's
// static geometry, answered when the frame ends, that go around what stands
// in the way; failures for goals off the mesh or out of reach; refreshes of a
// held route for a moved goal. Query points stand above the ground, as the
// game raises them.
#include "support/HostFixture.h"

#include <cmath>

namespace
{
using ZendelTest::HostTest;
using namespace ZendelHost;
using Point = PathService::Point;

class PathServiceTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        world = &host.scene().createWorld("Level");
        host.scene().setCurrentWorld(world);
        // A floor 4000 wide (top at z 0) and a wall across the x axis at x 0
        // to 100, y -600 to 600.
        ASSERT_TRUE(host.physics().addBox({world, {-2000, -2000, -10}, {2000, 2000, 0}, 0x1, 0}));
        ASSERT_TRUE(host.physics().addBox({world, kWallMin, kWallMax, 0x1, 0}));
    }
    void TearDown() override
    {
        host.physics().clearWorld(world);
        HostTest::TearDown();
    }
    PathService& paths() { return host.paths(); }

    // A query as the game lays it out: both ends raised by 200.
    static Zendel::zdiPathQuery query(const Point& from, const Point& to, float maxDistance = 0.0f)
    {
        Zendel::zdiPathQuery q;
        q.fixedMask = 0x63;
        q.start[0] = from[0];
        q.start[1] = from[1];
        q.start[2] = from[2] + 200.0f;
        q.end[0] = to[0];
        q.end[1] = to[1];
        q.end[2] = to[2] + 200.0f;
        q.maxDistance = maxDistance;
        return q;
    }
    // The route's points: the start, the nodes, the goal.
    std::vector<Point> route(Zendel::zdiPathHandle handle, const Point& from, const Point& to)
    {
        std::vector<Point> points{from};
        for (int32_t i = 0; i < paths().getNodeCount(handle); ++i)
        {
            Point p;
            EXPECT_TRUE(paths().getNodePosition(paths().getNode(handle, i), p.data()));
            points.push_back(p);
        }
        points.push_back(to);
        return points;
    }
    // Whether some point of the polyline comes within `margin` of the wall (2-D).
    static bool touchesWall(const std::vector<Point>& points, float margin)
    {
        for (size_t i = 1; i < points.size(); ++i)
            for (int s = 0; s <= 100; ++s)
            {
                const float t = float(s) / 100.0f;
                const float x = points[i - 1][0] + (points[i][0] - points[i - 1][0]) * t;
                const float y = points[i - 1][1] + (points[i][1] - points[i - 1][1]) * t;
                if (x > kWallMin[0] - margin && x < kWallMax[0] + margin && y > kWallMin[1] - margin &&
                    y < kWallMax[1] + margin)
                    return true;
            }
        return false;
    }

    static constexpr Point kWallMin{0, -600, 0};
    static constexpr Point kWallMax{100, 600, 300};
    World* world = nullptr;
};

TEST_F(PathServiceTest, ARouteIsAnsweredAtTheFrameEndAndGoesAroundTheWall)
{
    const Point from{-500, 0, 0};
    const Point to{600, 100, 0};
    const Zendel::zdiPathHandle handle = paths().startQuery(query(from, to));
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(paths().getQueryStatus(handle), PathService::kQueryPending);
    EXPECT_EQ(paths().getNodeCount(handle), 0);

    host.endFrame();
    ASSERT_EQ(paths().getQueryStatus(handle), Zendel::zdiPathService::kQueryDone);
    ASSERT_GE(paths().getNodeCount(handle), 1);
    const std::vector<Point> points = route(handle, from, to);
    EXPECT_TRUE(touchesWall({from, to}, 0.0f)); // the straight line would cross it
    EXPECT_FALSE(touchesWall(points, 0.0f));
    for (const Point& p : points)
        EXPECT_NEAR(p[2], 0.0f, 10.0f); // on the floor
    EXPECT_EQ(paths().getNode(handle, paths().getNodeCount(handle)), nullptr);

    // A second query on the same geometry reuses the mesh; new geometry builds it again.
    const Zendel::zdiPathHandle again = paths().startQuery(query(from, to));
    host.endFrame();
    EXPECT_EQ(paths().meshBuilds(), 1);
    EXPECT_EQ(paths().getNodeCount(again), paths().getNodeCount(handle));
    ASSERT_TRUE(host.physics().addBox({world, {0, 600, 0}, {100, 2000, 300}, 0x1, 0})); // closes the north side
    const Zendel::zdiPathHandle south = paths().startQuery(query(from, to));
    host.endFrame();
    EXPECT_EQ(paths().meshBuilds(), 2);
    ASSERT_EQ(paths().getQueryStatus(south), Zendel::zdiPathService::kQueryDone);
    for (const Point& p : route(south, from, to))
        EXPECT_LT(p[1], 600.0f);

    for (Zendel::zdiPathHandle h : {handle, again, south})
        paths().releaseQuery(h);
    EXPECT_EQ(paths().liveQueryCount(), 0u);
    paths().releaseQuery(handle); // twice: counted, harmless
    paths().releaseQuery(0);
    EXPECT_EQ(paths().badReleases(), 1);
    EXPECT_EQ(paths().getQueryStatus(handle), Zendel::zdiPathService::kQueryFailed);
}

TEST_F(PathServiceTest, GoalsOffTheMeshOrOutOfReachFail)
{
    // A platform 1000 up, walkable on top but reached by nothing.
    ASSERT_TRUE(host.physics().addBox({world, {1000, 1000, 0}, {1400, 1400, 1000}, 0x1, 0}));
    struct Case
    {
        const char* what;
        Point goal;
        float maxDistance;
        int32_t status;
    };
    const Case cases[] = {
        {"beyond the floor", {5000, 0, 0}, 0.0f, Zendel::zdiPathService::kQueryFailed},
        {"on the platform", {1200, 1200, 1000}, 0.0f, Zendel::zdiPathService::kQueryFailed},
        {"near enough below the platform", {1200, 1200, 1000}, 400.0f, Zendel::zdiPathService::kQueryDone},
    };
    for (const Case& c : cases)
    {
        const Zendel::zdiPathHandle handle = paths().startQuery(query({-500, 0, 0}, c.goal, c.maxDistance));
        host.endFrame();
        EXPECT_EQ(paths().getQueryStatus(handle), c.status) << c.what;
        if (c.status == Zendel::zdiPathService::kQueryFailed)
        {
            EXPECT_EQ(paths().getNodeCount(handle), 0) << c.what;
        }
        paths().releaseQuery(handle);
    }
    EXPECT_EQ(paths().queries().size(), 3u);
}

TEST_F(PathServiceTest, AHeldRouteIsRefreshedForAGoalReachedFromItsLastCorner)
{
    Zendel::zdiPathQuery fresh = query({-500, 0, 0}, {600, 100, 0});
    EXPECT_FALSE(paths().prepareRefresh(0, &fresh)); // nothing held
    const Zendel::zdiPathHandle handle = paths().startQuery(fresh);
    EXPECT_FALSE(paths().prepareRefresh(handle, &fresh)); // not answered yet
    host.endFrame();
    ASSERT_TRUE(paths().prepareRefresh(handle, &fresh));

    struct Case
    {
        const char* what;
        float goal[3];
        int32_t answer;
    };
    const Case cases[] = {
        {"moved a little", {700, 200, 200}, PathService::kRefreshDone},
        {"moved round the wall", {-300, 0, 200}, PathService::kRefreshDone},
        {"moved off the floor", {5000, 0, 200}, Zendel::zdiPathService::kRefreshFailed},
    };
    for (const Case& c : cases)
    {
        uint32_t words[2] = {0, 0};
        paths().startRefresh(0, handle, c.goal, 0x63, 0, 0.0f, false, words);
        EXPECT_EQ(paths().pollRefresh(words, true), Zendel::zdiPathService::kRefreshPending) << c.what;
        host.endFrame();
        EXPECT_EQ(paths().pollRefresh(words, true), c.answer) << c.what;
        EXPECT_EQ(paths().pollRefresh(words, true), Zendel::zdiPathService::kRefreshFailed) << c.what; // taken
    }
    paths().releaseQuery(handle);
}

// A mesh is built once per process from a geometry and settings and shared:
// another host on the same level routes alike without a build of its own,
// and a changed geometry gets a mesh of its own that leaves the shared one
// as it was.
TEST_F(PathServiceTest, AnotherHostOnTheSameLevelReusesTheMeshAndChangedGeometryGetsItsOwn)
{
    const Point from{-500, 0, 200}; // raised, as the game asks
    const Point to{600, 100, 200};
    std::vector<Point> first;
    ASSERT_TRUE(paths().findRoute(world, from, to, 0.0f, first));
    const int built = PathService::meshesBuiltInProcess();

    ZendelHost::Host other;
    World& level = other.scene().createWorld("Level");
    ASSERT_TRUE(other.physics().addBox({&level, {-2000, -2000, -10}, {2000, 2000, 0}, 0x1, 0}));
    ASSERT_TRUE(other.physics().addBox({&level, kWallMin, kWallMax, 0x1, 0}));
    std::vector<Point> second;
    ASSERT_TRUE(other.paths().findRoute(&level, from, to, 0.0f, second));
    EXPECT_EQ(second, first);
    EXPECT_EQ(PathService::meshesBuiltInProcess(), built);
    EXPECT_EQ(other.paths().meshBuilds(), 1);

    // Closing the wall's north end (a box no other case makes) sends the
    // other host's route south; this host's mesh is untouched.
    ASSERT_TRUE(other.physics().addBox({&level, {0, 600, 0}, {100, 1900, 310}, 0x1, 0}));
    ASSERT_TRUE(other.paths().findRoute(&level, from, to, 0.0f, second));
    EXPECT_NE(second, first);
    for (const Point& p : second)
        EXPECT_LT(p[1], 600.0f);
    std::vector<Point> again;
    ASSERT_TRUE(paths().findRoute(world, from, to, 0.0f, again));
    EXPECT_EQ(again, first);
    other.physics().clearWorld(&level);
}
} // namespace
