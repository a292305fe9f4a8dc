// The grid of places: the cells around a point are visited row by row and,
// within a cell, in index order; a visit within a distance finds every place
// that near; places that are not finite are left out;
// a square too wide, a centre that is not finite or a build short of room
// send the caller back to its own walk.
#include "support/HostFixture.h"

#include "Play/PlayGame/Fights/pgmPlaceGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <tuple>
#include <vector>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
class PlaceGridTest : public ZendelTest::HostTest
{
};

std::vector<int32_t> placesAround(const pgmPlaceGrid& grid, const zdVec3& centre, int32_t span, bool* answered)
{
    std::vector<int32_t> seen;
    *answered = grid.visitAround(centre, span,
                                 [&](int32_t index)
                                 {
                                     seen.push_back(index);
                                     return true;
                                 });
    return seen;
}

TEST_F(PlaceGridTest, VisitsTheCellsAroundAPointRowByRowInIndexOrder)
{
    const float inf = std::numeric_limits<float>::infinity();
    const zdVec3 places[] = {
        {150, 150, 0},  // 0: cell (1, 1)
        {-10, 10, 0},   // 1: cell (0, -1)
        {50, -50, 0},   // 2: cell (-1, 0)
        {120, 110, 0},  // 3: cell (1, 1)
        {inf, 0, 0},    // 4: left out
        {20, 30, 9e9f}, // 5: cell (0, 0): height does not count
        {900, 900, 0},  // 6: far away
    };
    pgmPlaceGrid grid;
    ASSERT_TRUE(grid.begin(100.0f, 7));
    for (int32_t i = 6; i >= 0; --i)
        grid.add(places[i], i);
    ASSERT_TRUE(grid.finish());

    bool answered = false;
    struct Case
    {
        zdVec3 centre;
        int32_t span;
        std::vector<int32_t> seen;
    } cases[] = {
        {{50, 50, 0}, 0, {5}},         {{50, 50, 0}, 1, {2, 1, 5, 0, 3}}, // rows -1, 0, 1
        {{150, 150, 0}, 1, {5, 0, 3}}, {{850, 850, 0}, 1, {6}},           {{-500, -500, 0}, 2, {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(placesAround(grid, c.centre, c.span, &answered), c.seen) << c.centre.x << ", span " << c.span;
        EXPECT_TRUE(answered);
    }

    // A visit that stops at the first place it wants.
    int32_t visits = 0;
    EXPECT_TRUE(grid.visitAround({50, 50, 0}, 1, [&](int32_t) { return ++visits < 2; }));
    EXPECT_EQ(visits, 2);

    // What the caller must walk itself.
    EXPECT_TRUE(placesAround(grid, {inf, 0, 0}, 1, &answered).empty());
    EXPECT_FALSE(answered);
    EXPECT_TRUE(placesAround(grid, {0, 0, 0}, pgmPlaceGrid::kMostSpan + 1, &answered).empty());
    EXPECT_FALSE(answered);
    EXPECT_TRUE(placesAround(grid, {0, 0, 0}, -1, &answered).empty());
    EXPECT_FALSE(answered);
}

TEST_F(PlaceGridTest, CrowdsAndScatteredPlacesAreVisitedAsTheirCellsSay)
{
    // Seeded layouts: a crowd on a compact block of cells (its starts are
    // kept), the same crowd with one place far off and places scattered
    // wide (searched), each added in falling and in rising index order;
    // each visit must give the places of the cells in the square, row by
    // row, column by column, in index order.
    std::mt19937 random(6402);
    const auto uniform = [&](float low, float high)
    { return std::uniform_real_distribution<float>(low, high)(random); };
    struct Layout
    {
        float spread;
        bool outlier;
        bool indexed;
    } layouts[] = {{1500.0f, false, true}, {1500.0f, true, false}, {1.0e6f, false, false}};
    const float cell = 130.0f;
    for (const Layout& layout : layouts)
    {
        std::vector<zdVec3> places;
        for (int32_t i = 0; i < 300; ++i)
            places.push_back({uniform(-layout.spread, layout.spread), uniform(-layout.spread, layout.spread), 0});
        if (layout.outlier)
            places[17] = {4.0e5f, -3.0e5f, 0};
        const int32_t count = int32_t(places.size());
        pgmPlaceGrid grid;
        for (int32_t q = 0; q < 400; ++q)
        {
            // One draw a statement: compilers work out a call's arguments
            // in different orders.
            zdVec3 centre = places[q % count];
            if (q % 10 != 0)
            {
                centre.x = uniform(-1.2f, 1.2f) * layout.spread;
                centre.y = uniform(-1.2f, 1.2f) * layout.spread;
                centre.z = 0;
            }
            const int32_t span = q % (pgmPlaceGrid::kMostSpan + 1);
            if (q % 200 == 0)
            {
                ASSERT_TRUE(grid.begin(cell, count));
                for (int32_t k = 0; k < count; ++k)
                    grid.add(places[q == 0 ? count - 1 - k : k], q == 0 ? count - 1 - k : k);
                ASSERT_TRUE(grid.finish());
                EXPECT_EQ(grid.isIndexed(), layout.indexed);
            }
            const int32_t row = pgmPlaceGrid::cellOf(centre.y, cell);
            const int32_t column = pgmPlaceGrid::cellOf(centre.x, cell);
            std::vector<std::tuple<int32_t, int32_t, int32_t>> inSquare;
            for (int32_t i = 0; i < int32_t(places.size()); ++i)
            {
                const int32_t r = pgmPlaceGrid::cellOf(places[i].y, cell);
                const int32_t c = pgmPlaceGrid::cellOf(places[i].x, cell);
                if (std::abs(r - row) <= span && std::abs(c - column) <= span)
                    inSquare.emplace_back(r, c, i);
            }
            std::sort(inSquare.begin(), inSquare.end());
            std::vector<int32_t> expected;
            for (const auto& entry : inSquare)
                expected.push_back(std::get<2>(entry));
            bool answered = false;
            ASSERT_EQ(placesAround(grid, centre, span, &answered), expected) << layout.spread << " query " << q;
            EXPECT_TRUE(answered);
            // A visit that stops early stops at the place it wants.
            if (expected.size() > 2)
            {
                std::vector<int32_t> seen;
                grid.visitAround(centre, span,
                                 [&](int32_t index)
                                 {
                                     seen.push_back(index);
                                     return seen.size() < 2;
                                 });
                EXPECT_EQ(seen, std::vector<int32_t>(expected.begin(), expected.begin() + 2));
            }
        }
    }
}

TEST_F(PlaceGridTest, AVisitWithinADistanceFindsEveryPlaceThatNearAndUnusableBuildsAnswerNothing)
{
    pgmPlaceGrid grid;
    // Every place within the distance is found, wherever the centre lies
    // in its cell; a place well beyond it in another row is not.
    for (float x : {0.0f, 0.5f, 99.9f, -0.1f, -100.0f})
        for (float d : {0.0f, 40.0f, 100.0f, 260.0f})
        {
            const zdVec3 centre(x, x, 0), place(x + 0.7f * d, x - 0.7f * d, 0), far(x, x + d + 250.0f, 0);
            ASSERT_TRUE(grid.begin(100.0f, 2));
            grid.add(place, 7);
            grid.add(far, 8);
            ASSERT_TRUE(grid.finish());
            std::vector<int32_t> seen;
            EXPECT_TRUE(grid.visitWithin(centre, d,
                                         [&](int32_t index)
                                         {
                                             seen.push_back(index);
                                             return true;
                                         }));
            EXPECT_EQ(seen, std::vector<int32_t>{7}) << x << " " << d;
        }
    // Distances it does not answer for: the caller walks.
    const auto none = [](int32_t) { return true; };
    EXPECT_FALSE(grid.visitWithin({0, 0, 0}, -1.0f, none));
    EXPECT_FALSE(grid.visitWithin({0, 0, 0}, std::nanf(""), none));
    EXPECT_FALSE(grid.visitWithin({0, 0, 0}, 100.0f * float(pgmPlaceGrid::kMostSpan) + 1.0f, none));
    EXPECT_FALSE(grid.visitWithin({std::nanf(""), 0, 0}, 10.0f, none));

    // More places than the room made: the grid does not answer.
    pgmPlaceGrid small;
    ASSERT_TRUE(small.begin(100.0f, 2));
    for (int32_t i = 0; i < 40; ++i)
        small.add({float(i), 0, 0}, i);
    EXPECT_FALSE(small.finish());
    EXPECT_FALSE(small.isBuilt());
    bool answered = true;
    EXPECT_TRUE(placesAround(small, {0, 0, 0}, 1, &answered).empty());
    EXPECT_FALSE(answered);
    // Sizes that make no cells.
    for (float size : {0.0f, -5.0f, std::numeric_limits<float>::infinity(), std::nanf("")})
        EXPECT_FALSE(grid.begin(size, 1)) << size;
}

TEST_F(PlaceGridTest, ReservedRoomServesTheFirstBuildsAndALargerBuildStillAnswers)
{
    // A crowd built in index order (sorted by counting) and in falling order
    // (sorted and indexed after), then a crowd larger than the room: each
    // build answers as a grid made for it alone, and those within the room
    // ask the host for nothing.
    std::vector<zdVec3> places;
    for (int32_t i = 0; i < 40; ++i)
        places.push_back({float((i * 37) % 500), float((i * 53) % 400), 0});
    const auto visits = [](const pgmPlaceGrid& grid)
    {
        std::vector<int32_t> seen;
        for (const zdVec3& centre : {zdVec3(0, 0, 0), zdVec3(250, 200, 0), zdVec3(480, 390, 0)})
        {
            bool answered = false;
            const std::vector<int32_t> around = placesAround(grid, centre, 1, &answered);
            EXPECT_TRUE(answered);
            seen.insert(seen.end(), around.begin(), around.end());
            seen.push_back(-1);
        }
        return seen;
    };
    const auto build = [&](pgmPlaceGrid& grid, int32_t count, bool falling)
    {
        ASSERT_TRUE(grid.begin(100.0f, count));
        for (int32_t k = 0; k < count; ++k)
        {
            const int32_t i = falling ? count - 1 - k : k;
            grid.add(places[i], i);
        }
        ASSERT_TRUE(grid.finish());
        EXPECT_TRUE(grid.isIndexed());
    };
    pgmPlaceGrid kept;
    ASSERT_TRUE(kept.reserve(16));
    struct Case
    {
        int32_t count;
        bool falling;
        bool withinRoom;
    } cases[] = {{16, false, true}, {12, true, true}, {40, false, false}, {40, true, true}};
    for (const Case& c : cases)
    {
        const uint64_t allocations = memory().allocationCount();
        build(kept, c.count, c.falling);
        if (c.withinRoom)
        {
            EXPECT_EQ(memory().allocationCount(), allocations) << c.count << (c.falling ? " falling" : " rising");
        }
        pgmPlaceGrid fresh;
        build(fresh, c.count, c.falling);
        EXPECT_EQ(visits(kept), visits(fresh)) << c.count << (c.falling ? " falling" : " rising");
    }
}
} // namespace
