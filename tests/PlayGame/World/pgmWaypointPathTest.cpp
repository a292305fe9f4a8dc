// Waypoint paths: neighbours found by name, the ends, the nearest waypoint,
// stepping and moving along the path by a distance with the travel modes,
// straight and curved segments.
#include "PlayGame/PathWorldFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"
#include "hostArchive.h"

#include <cmath>
#include <limits>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
// Tests moving along a waypoint path: finding neighbours, ends and the nearest waypoint, stepping
// and advancing by distance, curves, and reading and writing waypoint data. The fixture gives each
// engine object the formatted name of its path and index, because a waypoint reaches its
// neighbours through that name and checks the index it finds there. Most tests use a straight line
// of four waypoints 100 apart, so that a ratio along a segment converts directly into an x
// position. The functions that move take the remaining distance and the direction by reference and
// change them, so tests reset both before calls whose result depends on them.
class WaypointPathTest : public ZendelTest::PathWorldTest
{
protected:
    pgmGAcWaypointPath* waypoint(const char* path, int32_t index, const zdVec3& position)
    {
        // Built by the same formatter the lookups depend on; an object named otherwise would not
        // be found as a neighbour.
        CommonCore::zdString name;
        pgmGAcWaypointPath::formatWaypointName(name, path, index, false);
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name.c_str());
        auto* created = gcoInstanceAs<pgmGAcWaypointPath>(
            gcoGameObjectDefinition::createByNameWithArg("WaypointPath", object.getHandle()));
        EXPECT_NE(created, nullptr);
        if (!created)
            return nullptr;
        created->setPosition(position);
        created->setPathName(path);
        created->setIndex(index);
        actors.push_back(created);
        return created;
    }
    // A straight path of four waypoints 100 apart along x.
    void makeLine()
    {
        // Waypoint i stands at x = 100 * i, so ratio 0.3 on the segment from waypoint 2 is x =
        // 230.
        for (int32_t i = 0; i < 4; ++i)
            line[i] = waypoint("line", i, {100.0f * float(i), 0.0f, 0.0f});
    }
    // Null until makeLine runs, so a test that uses the line must call it first.
    pgmGAcWaypointPath* line[4] = {};
};

void expectAt(const zdVec3& actual, const zdVec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST_F(WaypointPathTest, NeighboursAndEndsAreFoundByName)
{
    makeLine();
    CommonCore::zdString name;
    pgmGAcWaypointPath::formatWaypointName(name, "line", 12, true);
    EXPECT_STREQ(name.c_str(), "line_solving_waypoint_12");
    EXPECT_EQ(line[1]->getNext(), line[2]);
    EXPECT_EQ(line[1]->getPrevious(), line[0]);
    EXPECT_EQ(line[0]->getPrevious(), nullptr);
    EXPECT_EQ(line[3]->getNext(), nullptr);
    EXPECT_EQ(line[0]->getWaypoint(3), line[3]);
    EXPECT_EQ(line[2]->getFirst(), line[0]);
    EXPECT_EQ(line[2]->getLast(), line[3]);
    EXPECT_EQ(line[3]->getColor(), zdVec3(83.0f, 19.0f, 130.0f));

    // A gap ends the walks; another path's waypoints are not neighbours.
    pgmGAcWaypointPath* gap[] = {waypoint("gap", 0, {0, 500, 0}), waypoint("gap", 1, {100, 500, 0}),
                                 waypoint("gap", 3, {300, 500, 0})};
    // Index 2 is missing: walking forward from 0 stops at 1, and walking back from 3 does not get
    // past 3 itself.
    EXPECT_EQ(gap[0]->getLast(), gap[1]);
    EXPECT_EQ(gap[2]->getFirst(), gap[2]);
    // The nearest waypoint; a tie keeps the lower index.
    EXPECT_EQ(line[3]->findNearest({140, 30, 0}), line[1]);
    // Exactly 50 from both waypoint 1 and waypoint 2.
    EXPECT_EQ(line[3]->findNearest({150, 0, 0}), line[1]);
}

TEST_F(WaypointPathTest, StepsAndTheNearestWithNextFollowTheTravelMode)
{
    makeLine();
    struct Case
    {
        int32_t mode;
        pgmGAcWaypointPath* expected;
        bool forwardAfter;
    } cases[] = {{pgmPathDisplacementMode_LOOP, line[0], true},
                 {pgmPathDisplacementMode_ONEWAY_AND_RETURN, line[3], false},
                 {pgmPathDisplacementMode_ONCE, nullptr, true}};
    // Each case steps forward off the last waypoint. A loop goes to the first, one way and return
    // stays on the last and reverses, and a path travelled once gives null; ended is set in all
    // three.
    for (const Case& c : cases)
    {
        bool forward = true, ended = false;
        EXPECT_EQ(line[3]->step(c.mode, forward, ended), c.expected) << c.mode;
        EXPECT_TRUE(ended);
        EXPECT_EQ(forward, c.forwardAfter) << c.mode;
    }
    // ended starts out true to show that a step inside the path clears it.
    bool forward = true, ended = true;
    EXPECT_EQ(line[1]->step(pgmPathDisplacementMode_ONCE, forward, ended), line[2]);
    EXPECT_FALSE(ended);

    // Just past waypoint 1 on the way to 2: 2; just before it: 1.
    EXPECT_EQ(line[0]->findNearestAndNext({110, 0, 0}, pgmPathDisplacementMode_LOOP, forward, ended), line[2]);
    EXPECT_EQ(line[0]->findNearestAndNext({90, 0, 0}, pgmPathDisplacementMode_LOOP, forward, ended), line[1]);
}

TEST_F(WaypointPathTest, AdvanceMovesByADistanceAcrossSegmentsAndPathEnds)
{
    makeLine();
    // One segment: from its middle by 80, 30 are left at its end.
    float ratio = 0.0f, budget = 80.0f;
    zdVec3 position, direction;
    // The middle of the segment is x = 150. Reaching its end at 200 uses 50 of the 80 and leaves
    // 30 in the budget.
    line[1]->advanceOnSegment(0.5f, 0.05f, ratio, budget, position, direction);
    EXPECT_FLOAT_EQ(ratio, 1.0f);
    EXPECT_NEAR(budget, 30.0f, 1e-3f);
    expectAt(position, {200, 0, 0});
    // The call above used up part of the budget, so it is filled again.
    budget = 80.0f;
    // The sign of the step gives the direction: a negative one runs back to ratio 0.
    line[1]->advanceOnSegment(0.5f, -0.05f, ratio, budget, position, direction);
    EXPECT_FLOAT_EQ(ratio, 0.0f);
    EXPECT_NEAR(budget, 30.0f, 1e-3f);

    // from and ratio give the start, budget the distance to travel. reached is the waypoint whose
    // segment the move ends in, ratioOut the place on that segment, and left the distance that
    // could not be used. For the backward case, x = 150 less 80 is 70, which is ratio 0.7 on the
    // segment from waypoint 0.
    struct Case
    {
        const char* what;
        pgmGAcWaypointPath* from;
        float ratio;
        bool forward;
        int32_t mode;
        float budget;
        pgmGAcWaypointPath* reached;
        float ratioOut;
        zdVec3 position;
        bool forwardAfter;
        float left;
    } cases[] = {
        {"on into the next segment",
         line[1],
         0.5f,
         true,
         pgmPathDisplacementMode_ONCE,
         80,
         line[2],
         0.3f,
         {230, 0, 0},
         true,
         0},
        {"backward into the previous one",
         line[1],
         0.5f,
         false,
         pgmPathDisplacementMode_ONCE,
         80,
         line[0],
         0.7f,
         {70, 0, 0},
         false,
         0},
        {"a path travelled once ends",
         line[2],
         0.5f,
         true,
         pgmPathDisplacementMode_ONCE,
         80,
         nullptr,
         0.0f,
         {300, 0, 0},
         true,
         30},
        {"a loop starts again at the first",
         line[2],
         0.5f,
         true,
         pgmPathDisplacementMode_LOOP,
         80,
         line[0],
         0.3f,
         {30, 0, 0},
         true,
         0},
        {"one way and return turns back",
         line[2],
         0.5f,
         true,
         pgmPathDisplacementMode_ONEWAY_AND_RETURN,
         80,
         line[2],
         0.7f,
         {270, 0, 0},
         false,
         0},
    };
    // The last three cases start at x = 250 and have 30 left at the path's end. Travelled once,
    // the path keeps the 30 and reaches null; the loop spends it from the first waypoint, with no
    // charge for the jump, and stops at 30; one way and return spends it going back to 270.
    for (const Case& c : cases)
    {
        // -1 lies outside the range of a ratio, so a value that was not written would show.
        float left = c.budget, out = -1.0f;
        bool forward = c.forward;
        pgmGAcWaypointPath* reached = nullptr;
        c.from->advance(c.ratio, 0.05f, c.mode, left, forward, reached, out, position, direction);
        EXPECT_EQ(reached, c.reached) << c.what;
        EXPECT_NEAR(out, c.ratioOut, 1e-4f) << c.what;
        expectAt(position, c.position);
        EXPECT_EQ(forward, c.forwardAfter) << c.what;
        EXPECT_NEAR(left, c.left, 1e-3f) << c.what;
        // At the end of a path travelled once there is no segment to travel on, so the direction
        // is not compared.
        if (c.reached)
        {
            // forward is the value after the call, so the case that turns back must point along
            // negative x.
            EXPECT_GT(direction.x * (forward ? 1.0f : -1.0f), 0.0f) << c.what << ": the way it travels";
        }
    }
}

// A waypoint whose own index disagrees with its name (level data read
// wrong) is no neighbour: the walk along the path ends there instead of
// going round the same waypoint for ever.
TEST_F(WaypointPathTest, AWaypointWhoseIndexDisagreesWithItsNameEndsThePath)
{
    pgmGAcWaypointPath* first = waypoint("bad", 0, {0.0f, 0.0f, 0.0f});
    pgmGAcWaypointPath* second = waypoint("bad", 1, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The engine name still says 0. The next of index -1 is looked up as 0 and finds this same
    // waypoint, whose index does not match, so the result is null.
    first->setIndex(-1);
    EXPECT_EQ(first->getNext(), nullptr);
    // The object named for index 0 exists but says it is -1, so it is refused from this side too.
    EXPECT_EQ(second->getPrevious(), nullptr);
    // Both modes carry on at the path's end and could go round without using any distance, as the
    // waypoints share one position. That advance returns at all is part of the check.
    for (int32_t mode : {int32_t(pgmPathDisplacementMode_LOOP), int32_t(pgmPathDisplacementMode_ONEWAY_AND_RETURN)})
    {
        float left = 100.0f, out = -1.0f;
        bool forward = true;
        pgmGAcWaypointPath* reached = nullptr;
        zdVec3 position, direction;
        first->advance(0.0f, 0.05f, mode, left, forward, reached, out, position, direction);
        expectAt(position, {0.0f, 0.0f, 0.0f});
    }

    // The largest index level data can give has no next.
    pgmGAcWaypointPath* last = waypoint("bad", std::numeric_limits<int32_t>::max(), {0.0f, 0.0f, 0.0f});
    ASSERT_NE(last, nullptr);
    // One more than this index would overflow int32_t.
    EXPECT_EQ(last->getNext(), nullptr);
    EXPECT_EQ(last->getLast(), last);
}

TEST_F(WaypointPathTest, ACurvedSegmentRunsThroughBothWaypointsAlongTheirTangents)
{
    pgmGAcWaypointPath* from = waypoint("curve", 0, {0, 0, 0});
    pgmGAcWaypointPath* to = waypoint("curve", 1, {1000, 1000, 0});
    // Called on the first waypoint, it must make the second one curved as well.
    from->setCurveOnWholePath(true);
    EXPECT_TRUE(to->isCurve());
    // Leaving along +x, arriving along +y: the curve bulges below the chord.
    to->setRotationDegrees({0, 0, 90});
    expectAt(from->positionAt(0.0f), {0, 0, 0});
    expectAt(from->positionAt(1.0f), {1000, 1000, 0});
    const zdVec3 middle = from->positionAt(0.5f);
    // On the straight chord x and y would be equal.
    EXPECT_GT(middle.x, middle.y);

    // No budget: the start point, one step on.
    float ratio = 0.0f, budget = 0.0f;
    zdVec3 position, direction;
    from->advanceOnSegment(0.25f, 0.05f, ratio, budget, position, direction);
    expectAt(position, from->positionAt(0.25f));
    // The position is that of the start ratio 0.25, while the ratio returned is already one step
    // of 0.05 further.
    EXPECT_NEAR(ratio, 0.3f, 1e-5f);
    // A budget longer than the curve ends at its end with the rest left.
    budget = 5000.0f;
    from->advanceOnSegment(0.0f, 0.05f, ratio, budget, position, direction);
    EXPECT_FLOAT_EQ(ratio, 1.0f);
    expectAt(position, {1000, 1000, 0}, 1e-2f);
    EXPECT_GT(budget, 0.0f);
    // The chord from (0, 0) to (1000, 1000) is about 1414 long, so a longer curve must leave less
    // than 3586 of the 5000.
    EXPECT_LT(budget, 5000.0f - 1414.0f) << "the curve is longer than its chord";

    from->setActionChance(1.5f);
    EXPECT_EQ(from->getActionChance(), 1.0f);
    EXPECT_TRUE(from->setAvailable(false));
    EXPECT_FALSE(from->isAvailable());
}

TEST_F(WaypointPathTest, LevelDataGivesThePathAndTheActionAsFarAsItsVersionHoldsThem)
{
    makeLine();
    pgmGAcWaypointPath& from = *line[2];
    from.setCurve(true);
    from.setStopRadius(80.0f);
    from.setWaypointType(pgmGAcWaypointPath::kTypeAction);
    from.setActionType(94);
    from.setActionChance(0.25f);
    ZendelHost::Archive written;
    written.startWriting();
    ASSERT_TRUE(from.serialize(written));
    // The type is stored as a word, not as its number.
    EXPECT_EQ(written.findValue("waypointType")->text, "ACTION");

    // Version 3 gives back what was written. Version 2 still reads the curve but leaves radius,
    // chance, type and action at their defaults, and version 1 leaves out the curve too.
    const struct
    {
        int64_t version;
        bool curve;
        float stopRadius;
        float chance;
    } rows[] = {{3, true, 80.0f, 0.25f}, {2, true, 250.0f, 0.5f}, {1, false, 250.0f, 0.5f}};
    for (const auto& row : rows)
    {
        ZendelHost::Archive archive;
        // Every row starts from the same full set of entries with just the version number
        // replaced. The newer values are therefore present in the older rows, and the version
        // alone decides whether they are read.
        archive.assign(written.entries());
        archive.setIntegers("WaypointPathClassVersion", row.version);
        archive.startReading();
        // A fresh waypoint per row, so that a field not read shows its default and not the
        // previous row's value.
        pgmGAcWaypointPath read;
        ASSERT_TRUE(read.serialize(archive));
        EXPECT_EQ(read.getPathName(), "line") << row.version;
        EXPECT_EQ(read.getIndex(), 2);
        EXPECT_EQ(read.isCurve(), row.curve) << row.version;
        EXPECT_FLOAT_EQ(read.getStopRadius(), row.stopRadius);
        EXPECT_FLOAT_EQ(read.getActionChance(), row.chance);
        EXPECT_EQ(read.getWaypointType(), row.version == 3 ? 1 : 0);
        EXPECT_EQ(read.getActionType(), row.version == 3 ? 94 : 0);
    }

    // The saved game keeps whether a patrol holds the waypoint.
    from.setAvailable(false);
    ZendelHost::Archive saved;
    saved.startWriting();
    ASSERT_TRUE(from.serializeState(saved));
    // Set to the opposite of the saved value, so the check below passes only if reading restores
    // it.
    from.setAvailable(true);
    saved.startReading();
    ASSERT_TRUE(from.serializeState(saved));
    EXPECT_FALSE(from.isAvailable());
}
