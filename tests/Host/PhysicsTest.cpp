// The host's physics on Bullet: rays meeting the nearest body of their mask,
// sweeps, and capsule characters falling, standing and sliding in fixed steps.
#include "support/HostFixture.h"

#include <algorithm>
#include <cmath>

namespace
{
using ZendelTest::HostTest;
using namespace ZendelHost;
using Vector = PhysicsService::Vector;

// Tests the host's physics service through its public calls, comparing each answer with one worked
// out by hand or by a brute-force check. Every test starts from a fresh level holding a floor, a
// wall and a ramp, kept apart by group bits so that a mask chooses which of them a ray, sweep or
// character can meet. Immediate queries answer at once, queued rays, query shapes and ground
// queries wait for the end of the frame, and simulated characters move only when fixed steps run.
// The later tests reach the same service through the game's interfaces, with bodies tied to engine
// objects and rays cast from the pointer. Object 0 stands for geometry that nobody owns.
class PhysicsTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        world = &host.scene().createWorld("Level");
        // A floor (group 1, top at z 0), a wall owned by object 7 (group 0x20,
        // x 50 to 60) and a ramp mesh owned by object 9 (group 2) rising from
        // z 0 at x -20 to z 10 at x -30.
        ASSERT_TRUE(physics().addBox({world, {-100, -100, -10}, {100, 100, 0}, 0x1, 0}));
        ASSERT_TRUE(physics().addBox({world, {50, -100, 0}, {60, 100, 100}, 0x20, 7}));
        // The ramp is one quad cut into two triangles along the diagonal from vertex 0 to vertex
        // 2. It rises 10 over a run of 10, so its slope is 45 degrees, and the floor still lies
        // beneath it for rays that ignore it.
        ASSERT_TRUE(physics().addMesh(
            {world, {{-20, -10, 0}, {-30, -10, 10}, {-30, 10, 10}, {-20, 10, 0}}, {{0, 1, 2}, {0, 2, 3}}, 0x2, 9}));
    }
    PhysicsService& physics() { return host.physics(); }

    World* world = nullptr;
};

TEST_F(PhysicsTest, RaysMeetTheNearestBodyOfTheirMaskButNeverTheIgnoredObject)
{
    struct Case
    {
        const char* what;
        Vector origin, direction;
        float length;
        Zendel::zdiEngineId ignored;
        uint32_t mask;
        bool hits;
        Zendel::zdiEngineId object;
        float distance;
        Vector normal;
    };
    // Each component of a unit vector at 45 degrees, used both for slanted directions and for the
    // ramp's normal.
    const float s = std::sqrt(0.5f);
    // Distances run along the ray. From x 45, z 8, heading down at 45 degrees, the wall's face is
    // 5 away in x and so 5 / s, about 7.07, along the ray, while the floor 8 below is 8 / s, about
    // 11.31. Over the ramp at x -25 the surface stands at z 5, so a ray from z 30 meets it after
    // 25.
    const Case cases[] = {
        {"down onto the floor", {5, 5, 30}, {0, 0, -1}, 40, 0, 0x1, true, 0, 30, {0, 0, 1}},
        {"floor out of reach", {5, 5, 30}, {0, 0, -1}, 20, 0, 0x1, false, 0, 0, {}},
        {"wall in the mask", {0, 0, 50}, {1, 0, 0}, 100, 0, 0x61, true, 7, 50, {-1, 0, 0}},
        {"wall not in the mask", {0, 0, 50}, {1, 0, 0}, 100, 0, 0x1, false, 0, 0, {}},
        {"wall ignored: the floor beyond it", {45, 0, 8}, {s, 0, -s}, 200, 7, 0x21, true, 0, 8 / s, {0, 0, 1}},
        {"the wall stands before the floor", {45, 0, 8}, {s, 0, -s}, 200, 0, 0x21, true, 7, 5 / s, {-1, 0, 0}},
        {"the ramp above the floor", {-25, 0, 30}, {0, 0, -1}, 100, 0, 0x3, true, 9, 25, {s, 0, s}},
        {"ramp ignored", {-25, 0, 30}, {0, 0, -1}, 100, 9, 0x3, true, 0, 30, {0, 0, 1}},
        {"zero direction", {5, 5, 30}, {0, 0, 0}, 40, 0, 0x1, false, 0, 0, {}},
        {"no mask", {5, 5, 30}, {0, 0, -1}, 40, 0, 0, false, 0, 0, {}},
        {"not a number", {NAN, 5, 30}, {0, 0, -1}, 40, 0, 0x1, false, 0, 0, {}},
    };
    // Each case casts exactly one ray, including those with a zero direction, an empty mask or a
    // NaN origin, so the record checked afterwards must hold as many entries as the table.
    for (const Case& c : cases)
    {
        Zendel::zdiPhysicsHit hit;
        // A wrong outcome ends the test here, before the hit is compared with numbers that would
        // mean nothing.
        ASSERT_EQ(physics().rayCast(world, &hit, c.origin.data(), c.direction.data(), c.length, c.ignored, c.mask),
                  c.hits)
            << c.what;
        if (!c.hits)
            continue;
        EXPECT_EQ(hit.object, c.object) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
        // The position must agree with the distance: it is the point reached by going that far
        // along the direction from the origin.
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_NEAR(hit.position[i], c.origin[i] + c.direction[i] * c.distance, 1e-3f) << c.what;
            EXPECT_NEAR(hit.normal[i], c.normal[i], 1e-4f) << c.what;
        }
    }
    // Every query is recorded; another world has no geometry.
    EXPECT_EQ(physics().queries().size(), std::size(cases));
    World& other = host.scene().createWorld("Other");
    const float down[3] = {0, 0, -1}, above[3] = {5, 5, 30};
    // The hit pointer may be null when only the yes or no matters. With all mask bits set, the
    // miss can only come from the world being empty.
    EXPECT_FALSE(physics().findGround(&other, nullptr, above, down, 100, ~0u));
    EXPECT_TRUE(physics().findGround(world, nullptr, above, down, 100, 0x1));
    // Ground searches enter the same record as rays and are told apart by this flag.
    EXPECT_TRUE(physics().queries().back().ground);
}

TEST_F(PhysicsTest, TheQueryRecordKeepsTheLatestQueriesWithoutGrowingWithoutEnd)
{
    // A long session asks several rays a frame: the record stays bounded and
    // still ends with the latest query, in order.
    const float down[3] = {0, 0, -1};
    // The 3 extra queries keep the total off a whole multiple of the limit, so the record is not
    // looked at only where a full block has just ended.
    const size_t asked = 5 * PhysicsService::kQueryRecordLimit + 3;
    for (size_t i = 0; i < asked; ++i)
    {
        // The x coordinate serves as the query's number modulo 100, which lets the record's order
        // be read back later, and it stays over the floor.
        const float origin[3] = {float(i % 100), 0, 30};
        physics().rayCast(world, nullptr, origin, down, 40, 0, 0x1);
    }
    const std::vector<PhysicsService::Query>& record = physics().queries();
    ASSERT_GE(record.size(), PhysicsService::kQueryRecordLimit);
    // The record may grow to twice its limit, which leaves room for dropping old entries in bulk
    // rather than one at each query.
    EXPECT_LE(record.size(), 2 * PhysicsService::kQueryRecordLimit);
    // Entry i must be query number asked - size + i. With 13 asked and 5 kept, for example, entry
    // 0 would be query 8 and entry 4 query 12, the last one asked.
    for (size_t i = 0; i < record.size(); ++i)
        ASSERT_EQ(record[i].origin[0], float((asked - record.size() + i) % 100)) << i;
}

TEST_F(PhysicsTest, AmongManyBodiesEveryRayMeetsTheNearestFaceItCrosses)
{
    // A field of pillars (group 4, objects 100 on) on the floor: rays of all
    // lengths and directions, most reaching no body at all, others crossing
    // several or ending just short of one. Each answer is checked against the
    // boxes' own slab entries, to within Bullet's tolerance for a ray that
    // enters near an edge; rays too close to a tie, a grazing pass or their
    // end are left out, where that tolerance may decide either way.
    struct Pillar
    {
        Vector low, high;
        Zendel::zdiEngineId object;
    };
    // The reference list must hold the same boxes as the physics world for the mask used below, so
    // the floor from the set-up is entered here by hand.
    std::vector<Pillar> boxes = {{{-100, -100, -10}, {100, 100, 0}, 0}}; // the floor
    for (int i = 0; i < 144; ++i)
    {
        // A grid of 12 by 12 pillars, each 2 wide with gaps of 3 between them. For i = 13 the
        // column and row are both 1, so x and y are -25, the height is 2 + 91 % 11 = 5 and the
        // object is 113.
        const float x = -30.0f + float(i % 12) * 5.0f, y = -30.0f + float(i / 12) * 5.0f;
        const float height = 2.0f + float((i * 7) % 11);
        boxes.push_back({{x, y, 0}, {x + 2, y + 2, height}, Zendel::zdiEngineId(100 + i)});
        ASSERT_TRUE(physics().addBox({world, boxes.back().low, boxes.back().high, 0x4, boxes.back().object}));
    }
    // Slab test: on each axis the ray is between the box's two faces for an interval of distances,
    // and it is inside the box where all three intervals overlap. The latest entry and the
    // earliest exit bound that overlap. A negative entry means the ray starts inside the box or
    // already past it.
    const auto entry = [](const Pillar& box, const Vector& from, const Vector& along, float& enter, float& leave)
    {
        enter = -1e30f;
        leave = 1e30f;
        for (int i = 0; i < 3; ++i)
        {
            // A ray parallel to this pair of faces never crosses them: it is either between them
            // all along or never. Dividing by zero here could also give NaN for a start exactly on
            // a face.
            if (along[i] == 0.0f)
            {
                if (from[i] < box.low[i] || from[i] > box.high[i])
                    return false;
                continue;
            }
            // Which face comes first depends on the sign of the direction, hence the min and max
            // in the next two lines.
            const float t0 = (box.low[i] - from[i]) / along[i], t1 = (box.high[i] - from[i]) / along[i];
            enter = std::max(enter, std::min(t0, t1));
            leave = std::min(leave, std::max(t0, t1));
        }
        return enter <= leave;
    };
    // A fixed seed makes every run cast the same rays, so a failing ray number can be reproduced.
    uint32_t seed = 12345;
    const auto next = [&seed](float low, float high)
    {
        // The multiplication wraps modulo 2^32, which unsigned arithmetic defines. Only the upper
        // 24 bits are used: a float holds them exactly, and the low bits of such a generator
        // repeat in short cycles.
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * float(seed >> 8) / float(1u << 24);
    };
    constexpr float kUnclear = 0.15f;
    int checked = 0, hits = 0, misses = 0;
    for (int n = 0; n < 3000; ++n)
    {
        // Braced initialisers are evaluated from left to right, so the draws reach x, y and z in a
        // fixed order.
        const Vector from = {next(-45, 45), next(-45, 45), next(0.5f, 16)};
        // Every third ray is exactly level, which takes the parallel branch of the slab test for
        // z. The others lean downwards more often than up.
        Vector along = {next(-1, 1), next(-1, 1), n % 3 == 0 ? 0.0f : next(-0.6f, 0.3f)};
        const float norm = std::sqrt(along[0] * along[0] + along[1] * along[1] + along[2] * along[2]);
        // Very short vectors are dropped before the division below, which would break down on a
        // zero length.
        if (norm < 0.1f)
            continue;
        for (float& a : along)
            a /= norm;
        const float length = next(0.5f, 60);
        const Pillar* nearest = nullptr;
        // Starting best at the ray's length keeps boxes entered beyond its end from becoming the
        // nearest. With a length of 20 and entries at 12 and then 7, best goes 20, 12, 7 and
        // second ends at 12.
        float best = length, second = 1e30f;
        bool unclear = false;
        for (const Pillar& box : boxes)
        {
            float enter, leave;
            // A box lying wholly behind the start is skipped, but one left less than 0.15 behind
            // is kept and then marks the ray as unclear.
            if (!entry(box, from, along, enter, leave) || leave < -kUnclear)
                continue;
            if (enter < kUnclear || leave - enter < kUnclear || std::fabs(enter - length) < kUnclear)
                unclear = true; // starts inside or against it, grazes it or ends at its face
            if (enter < best)
            {
                second = best;
                best = enter;
                nearest = &box;
            }
            else
                second = std::min(second, enter);
        }
        // Two entries less than 0.15 apart are a near tie, in which either object could rightly be
        // reported.
        if (unclear || (nearest && second - best < kUnclear))
            continue;
        ++checked;
        Zendel::zdiPhysicsHit hit;
        // Mask 0x5 joins the floor's 0x1 and the pillars' 0x4. The wall and the ramp stay out
        // because the reference list does not hold them.
        const bool met = physics().rayCast(world, &hit, from.data(), along.data(), length, 0, 0x5);
        // This has to be an ASSERT: if the service reported a hit where none is expected, the code
        // below would read through a null nearest.
        ASSERT_EQ(met, nearest != nullptr) << "ray " << n;
        if (!met)
        {
            ++misses;
            continue;
        }
        ++hits;
        EXPECT_EQ(hit.object, nearest->object) << "ray " << n;
        EXPECT_NEAR(hit.distance, best, 0.1f) << "ray " << n;
    }
    // The field gives both answers plenty of times.
    EXPECT_GT(hits, 500);
    EXPECT_GT(misses, 500);
    // At least two thirds of the 3000 rays must survive the filters, otherwise the test could pass
    // by skipping nearly everything.
    EXPECT_GT(checked, 2000);
}

TEST_F(PhysicsTest, MalformedGeometryIsRefusedAndWorldsClearApart)
{
    EXPECT_FALSE(physics().addBox({world, {0, 0, 0}, {0, 1, 1}, 0x1, 0})) << "flat box";
    EXPECT_FALSE(physics().addBox({world, {0, 0, 0}, {1, 1, 1}, 0, 0})) << "no group";
    // The triangle names vertex 2, but only vertices 0 and 1 exist.
    EXPECT_FALSE(physics().addMesh({world, {{0, 0, 0}, {1, 0, 0}}, {{0, 1, 2}}, 0x1, 0})) << "index out of range";
    EXPECT_FALSE(physics().addMesh({world, {{0, 0, 0}}, {}, 0x1, 0})) << "no triangle";
    // Still the three bodies of the set-up: a refused call leaves nothing behind.
    EXPECT_EQ(physics().staticCount(world), 3u);
    // Two caps of radius 0.5 already need a height of 1.0, more than the 0.8 given. Id 0 means
    // that no character was made.
    EXPECT_EQ(physics().addCharacter({world, {0, 0, 0}, 0.5f, 0.8f, 0x4, 0x1, 0}), 0u) << "shorter than its caps";

    World& other = host.scene().createWorld("Other");
    ASSERT_TRUE(physics().addBox({&other, {0, 0, 0}, {1, 1, 1}, 0x1, 0}));
    // Both worlds hold geometry at this point, so the counts below show that clearing one does not
    // reach into the other.
    physics().clearWorld(world);
    EXPECT_EQ(physics().staticCount(world), 0u);
    EXPECT_EQ(physics().staticCount(&other), 1u);
}

TEST_F(PhysicsTest, SweptShapesStopAtTheirFirstContact)
{
    Zendel::zdiPhysicsHit hit;
    ASSERT_TRUE(physics().sweepSphere(world, &hit, {0, 0, 20}, {100, 0, 20}, 2, 0, 0x20));
    EXPECT_EQ(hit.object, 7u);
    // The distance is how far the centre travels: it stops one radius, 2, before the face at x 50.
    EXPECT_NEAR(hit.distance, 48, 1e-2f);
    // The position is the point of contact on the wall, not the sphere's centre, which is at x 48.
    EXPECT_NEAR(hit.position[0], 50, 1e-2f);
    EXPECT_NEAR(hit.normal[0], -1, 1e-3f);
    EXPECT_FALSE(physics().sweepSphere(world, &hit, {0, 0, 20}, {100, 0, 20}, 2, 7, 0x20)) << "ignored";
    // A capsule (foot positions) dropped onto the floor stops with its foot on it.
    ASSERT_TRUE(physics().sweepCapsule(world, &hit, {5, 5, 10}, {5, 5, -10}, 0.5f, 2, 0, 0x1));
    // Sweep positions are those of the foot, so the fall from z 10 to the floor measures 10 with
    // neither radius nor height taken off.
    EXPECT_NEAR(hit.distance, 10, 1e-2f);
    EXPECT_NEAR(hit.normal[2], 1, 1e-3f);
}

TEST_F(PhysicsTest, SweptShapesMeetWhatTheyPassWithinTheirReach)
{
    // A pillar (group 0x40, object 30) on the floor and a standing character
    // (group 0x80, object 31): shapes passing them just within or just beyond
    // their reach, ending just short of them or just on them.
    ASSERT_TRUE(physics().addBox({world, {20, -1, 0}, {22, 1, 10}, 0x40, 30}));
    // No step runs in this test, so the character stays where it was put and must be open to
    // sweeps as soon as it is added.
    ASSERT_NE(physics().addCharacter({world, {-20, 0, 0}, 1, 4, 0x80, 0x1, 31}), 0u);
    struct Case
    {
        const char* what;
        bool capsule; // else a sphere
        Vector from, to;
        float radius;
        Zendel::zdiEngineId ignored;
        Zendel::zdiEngineId object; // 0: nothing met
        float distance;             // checked when not negative
    };
    // The pillar's side is at y 1, so a sphere of radius 2 passing at y 2.5 has a gap of 1.5 and
    // touches, while at y 3.5 the gap is 2.5 and it does not. Head on, contact comes with the
    // centre at x 18: a path ending at 17.5 misses and one ending at 18.5 hits after 18. From
    // above, the top at z 10 stops the centre at z 12, which is 8 below the start at 20.
    const Case cases[] = {
        {"by the pillar within reach", false, {0, 2.5f, 5}, {40, 2.5f, 5}, 2, 0, 30, -1},
        {"by the pillar beyond reach", false, {0, 3.5f, 5}, {40, 3.5f, 5}, 2, 0, 0, -1},
        {"the pillar ignored", false, {0, 2.5f, 5}, {40, 2.5f, 5}, 2, 30, 0, -1},
        {"short of its face", false, {0, 0, 5}, {17.5f, 0, 5}, 2, 0, 0, -1},
        {"onto its face", false, {0, 0, 5}, {18.5f, 0, 5}, 2, 0, 30, 18},
        {"down onto its top", false, {21, 0, 20}, {21, 0, 11.5f}, 2, 0, 30, 8},
        {"down, staying above it", false, {21, 0, 20}, {21, 0, 12.5f}, 2, 0, 0, -1},
        {"by the character within reach", false, {-40, 2.5f, 2}, {0, 2.5f, 2}, 2, 0, 31, -1},
        {"by the character beyond reach", false, {-40, 3.5f, 2}, {0, 3.5f, 2}, 2, 0, 0, -1},
        {"a capsule against the pillar", true, {21, 2, 5}, {21, 1.2f, 5}, 0.5f, 0, 30, -1},
        {"a capsule short of it", true, {21, 2, 5}, {21, 1.8f, 5}, 0.5f, 0, 0, -1},
    };
    for (const Case& c : cases)
    {
        Zendel::zdiPhysicsHit hit;
        // Mask 0xC0 covers just the pillar and the character, so neither the floor nor the wall
        // can answer in their place. Capsules in this table are all 2 tall.
        const bool met = c.capsule ? physics().sweepCapsule(world, &hit, c.from, c.to, c.radius, 2, c.ignored, 0xC0)
                                   : physics().sweepSphere(world, &hit, c.from, c.to, c.radius, c.ignored, 0xC0);
        ASSERT_EQ(met, c.object != 0) << c.what;
        if (!met)
            continue;
        EXPECT_EQ(hit.object, c.object) << c.what;
        // Glancing contacts carry -1, since only the object met is checked for them.
        if (c.distance >= 0)
        {
            EXPECT_NEAR(hit.distance, c.distance, 1e-2f) << c.what;
        }
    }
}

TEST_F(PhysicsTest, GravityBringsACharacterDownToTheGroundWhereItStays)
{
    const PhysicsService::CharacterId hero = physics().addCharacter({world, {0, 0, 5}, 0.4f, 1.8f, 0x4, 0x21, 11});
    ASSERT_NE(hero, 0u);
    // The return value is the number of fixed steps run: 30 for half a second, hence sixty to the
    // second.
    EXPECT_EQ(physics().step(0.5f), 30);
    Vector at;
    ASSERT_TRUE(physics().characterPosition(hero, at));
    // Half a second of free fall: about g t^2 / 2.
    EXPECT_NEAR(at[2], 5 - 0.5f * PhysicsService::kGravity * 0.25f, 0.1f);
    EXPECT_FALSE(physics().isOnGround(hero));
    EXPECT_LT(physics().verticalSpeed(hero), -4.0f);

    // With the first half second this makes 1.5 seconds, enough to fall the 5 units and come to
    // rest.
    physics().step(1.0f);
    ASSERT_TRUE(physics().characterPosition(hero, at));
    EXPECT_NEAR(at[2], 0, 0.02f);
    EXPECT_TRUE(physics().isOnGround(hero));
    EXPECT_EQ(physics().verticalSpeed(hero), 0.0f);
    // The position is compared exactly after another second, so even a tiny drift or bounce while
    // standing would fail.
    physics().step(1.0f);
    Vector still;
    ASSERT_TRUE(physics().characterPosition(hero, still));
    EXPECT_EQ(still, at) << "standing is at rest";

    // Rays meet the character by its group, unless it is the ignored object.
    const float from[3] = {-10, 0, 1}, east[3] = {1, 0, 0};
    Zendel::zdiPhysicsHit hit;
    // The ray runs level at height 1, within the straight part of the capsule, and starts 10 from
    // its axis. The surface is one radius nearer, at 9.6.
    ASSERT_TRUE(physics().rayCast(world, &hit, from, east, 100, 0, 0x4));
    EXPECT_EQ(hit.object, 11u);
    EXPECT_NEAR(hit.distance, 9.6f, 1e-2f);
    EXPECT_FALSE(physics().rayCast(world, &hit, from, east, 100, 11, 0x4));

    // Removal must end both ways of finding the character: its id stops answering and rays pass
    // through where it stood.
    ASSERT_TRUE(physics().removeCharacter(hero));
    EXPECT_FALSE(physics().characterPosition(hero, at));
    EXPECT_FALSE(physics().rayCast(world, &hit, from, east, 100, 0, 0x4));
}

TEST_F(PhysicsTest, MovesSlideAlongWallsAndWalkingOffAnEdgeFalls)
{
    // It starts a hair above the floor and is given a short settling time, so the moves below
    // begin from standing rather than falling.
    const PhysicsService::CharacterId hero = physics().addCharacter({world, {40, 0, 0.01f}, 0.5f, 2, 0x4, 0x21, 0});
    physics().step(0.1f);
    ASSERT_TRUE(physics().isOnGround(hero));
    // Diagonally into the wall: stopped at it in x, sliding on in y.
    for (int i = 0; i < 60; ++i)
    {
        // A request is made anew before each step. The final y of about 60 after 60 steps shows
        // that each push of 1 is spent once.
        physics().requestMove(hero, {1, 1, 0});
        physics().step(PhysicsService::kFixedStep);
    }
    Vector at;
    ASSERT_TRUE(physics().characterPosition(hero, at));
    // The face at x 50 less the radius of 0.5.
    EXPECT_NEAR(at[0], 49.5f, 0.02f);
    EXPECT_NEAR(at[1], 60, 0.5f) << "the x part of each push is lost, the y part kept";
    EXPECT_NEAR(at[2], 0, 0.02f);
    EXPECT_TRUE(physics().isOnGround(hero));

    // The floor ends at y 100: off the edge the character falls.
    physics().teleport(hero, {0, 99, 0.002f});
    // Twenty pushes of 0.25 would carry it 5 units, from y 99 to 104. The edge is reached after 4
    // of them, which leaves enough steps for the fall to show.
    for (int i = 0; i < 20; ++i)
    {
        physics().requestMove(hero, {0, 0.25f, 0});
        physics().step(PhysicsService::kFixedStep);
    }
    ASSERT_TRUE(physics().characterPosition(hero, at));
    // Beyond 100.5 the whole capsule, of radius 0.5, is clear of the floor's edge.
    EXPECT_GT(at[1], 100.5f);
    EXPECT_LT(at[2], -0.1f);
    EXPECT_FALSE(physics().isOnGround(hero));
}

TEST_F(PhysicsTest, SlopesAreClimbedOnlyWhenTheyCanBeStoodOn)
{
    // A steep face (rising 3 per 1 along -y) beside the gentle ramp.
    ASSERT_TRUE(physics().addMesh(
        {world, {{0, -20, 0}, {10, -20, 0}, {10, -21, 3}, {0, -21, 3}}, {{0, 1, 2}, {0, 2, 3}}, 0x2, 0}));
    // Mask 0x3 joins the floor and the slopes. The characters themselves are in group 0x4, so the
    // three do not block one another.
    const PhysicsService::CharacterId walker = physics().addCharacter({world, {-15, 0, 0}, 0.4f, 1.8f, 0x4, 0x3, 0});
    const PhysicsService::CharacterId climber = physics().addCharacter({world, {5, -15, 0}, 0.4f, 1.8f, 0x4, 0x3, 0});
    // Dropped onto the steep face, a third slides down it to the floor.
    const PhysicsService::CharacterId dropped =
        physics().addCharacter({world, {5, -20.8f, 4}, 0.4f, 1.8f, 0x4, 0x3, 0});
    // The dropped character is given no moves, so whatever carries it off the steep face comes
    // from its own fall.
    for (int i = 0; i < 120; ++i)
    {
        physics().requestMove(walker, {-0.1f, 0, 0});
        physics().requestMove(climber, {0, -0.1f, 0});
        physics().step(PhysicsService::kFixedStep);
    }
    Vector at;
    ASSERT_TRUE(physics().characterPosition(walker, at));
    // Up the ramp, slowed by its slope: only the part along it is kept.
    EXPECT_LT(at[0], -22.5f);
    // A level push of 0.1 against a 45 degree slope keeps the part along it, 0.05 forward and 0.05
    // up. About 50 of the 120 steps go on the 5 units of flat ground, and the remaining 70 bring
    // roughly 3.5 of height, well over this bound.
    EXPECT_GT(at[2], 2.0f);
    EXPECT_TRUE(physics().isOnGround(walker));
    ASSERT_TRUE(physics().characterPosition(climber, at));
    // Unhindered, 120 pushes of 0.1 would take it from y -15 to -27, right through the face that
    // begins at y -20.
    EXPECT_LT(at[2], 0.3f) << "not up the steep face";
    EXPECT_GT(at[1], -20.5f);
    ASSERT_TRUE(physics().characterPosition(dropped, at));
    EXPECT_NEAR(at[2], 0, 0.02f);
    EXPECT_GT(at[1], -20.5f);
    EXPECT_TRUE(physics().isOnGround(dropped));
}

TEST_F(PhysicsTest, AsynchronousRaysAreAnsweredWhenTheFrameEnds)
{
    using Answer = PhysicsService::Answer;
    // Nothing in group 0x40 exists yet when this ray is queued. Its later hit therefore shows that
    // the cast happens at the end of the frame and not when it is asked.
    const PhysicsService::Ticket late = physics().queueRayCast(world, {0, 0, 50}, {1, 0, 0}, 40, 0, 0x40);
    const PhysicsService::Ticket wall = physics().queueRayCast(world, {0, 0, 50}, {1, 0, 0}, 100, 0, 0x20);
    Zendel::zdiPhysicsHit hit;
    // Asking while the answer is pending does not use up the ticket: the same one gives its hit
    // below.
    EXPECT_EQ(physics().takeRayResult(wall, &hit), Answer::Pending);
    // Geometry placed during the frame is there when the frame's rays are answered.
    ASSERT_TRUE(physics().addBox({world, {30, -1, 40}, {31, 1, 60}, 0x40, 12}));
    physics().endFrame();
    ASSERT_EQ(physics().takeRayResult(late, &hit), Answer::Hit);
    EXPECT_EQ(hit.object, 12u);
    EXPECT_EQ(hit.distance, 30.0f);
    ASSERT_EQ(physics().takeRayResult(wall, &hit), Answer::Hit);
    EXPECT_EQ(hit.object, 7u);
    EXPECT_EQ(physics().takeRayResult(wall, &hit), Answer::Unknown) << "taken once";

    // A world that goes answers its pending rays as missed.
    const PhysicsService::Ticket lost = physics().queueRayCast(world, {0, 0, 50}, {1, 0, 0}, 100, 0, 0x20);
    // The answer is there without another endFrame, so a caller waiting on a ray of a cleared
    // world is not left pending.
    physics().clearWorld(world);
    EXPECT_EQ(physics().takeRayResult(lost, &hit), Answer::Missed);
    // Ticket 0 belongs to no ray.
    EXPECT_EQ(physics().takeRayResult(0, &hit), Answer::Unknown);
}

// The game's query shapes: straight down from above the floor, short of it
// (a miss) or reaching it 30 below (a hit).
Zendel::zdiRayQuery downRay(bool reachesTheFloor, int32_t index)
{
    Zendel::zdiRayQuery ray;
    ray.start[0] = 5.0f;
    ray.start[1] = 5.0f;
    ray.start[2] = 30.0f;
    ray.direction[2] = -1.0f;
    ray.length = reachesTheFloor ? 40.0f : 20.0f;
    ray.mask = 0x1;
    // The index is how the tests recognise a ray again when they walk a chain of shapes.
    ray.userIndex = index;
    return ray;
}

TEST_F(PhysicsTest, QueryShapesAreAnsweredInTheOrderAskedHoweverManyLive)
{
    // Two batches asked in turn, long enough to need more than one block of
    // shapes each; every third ray falls short.
    constexpr int32_t kRays = 1500;
    // Each batch is a linked chain held by its first and last shape. Both start as null, and
    // runQuery fills them and appends each new shape at the end.
    Zendel::zdiQueryShape* first[2] = {};
    Zendel::zdiQueryShape* last[2] = {};
    // The two batches take turns, so shapes taken one after the other belong to different chains,
    // and each chain must still keep its own order.
    for (int32_t i = 0; i < kRays; ++i)
        for (int b = 0; b < 2; ++b)
            physics().runQuery(world, &first[b], &last[b], downRay(i % 3 != 0, i));
    EXPECT_EQ(physics().liveShapeCount(), size_t(2 * kRays));
    // States below kQueryHit mean that there is no answer yet.
    EXPECT_LT(last[1]->getState(), Zendel::zdiQueryShape::kQueryHit) << "pending until the frame ends";
    physics().endFrame();
    for (int b = 0; b < 2; ++b)
    {
        int32_t index = 0;
        // The index counts the shapes walked and must match the number each ray was given, which
        // catches lost, doubled and reordered links alike.
        for (const Zendel::zdiQueryShape* shape = first[b]; shape; shape = shape->getNext(), ++index)
        {
            ASSERT_EQ(shape->getQuery()->userIndex, index) << "batch " << b;
            Zendel::zdiPhysicsHit hit;
            const int32_t state = shape->getResult(&hit);
            if (index % 3 == 0)
                ASSERT_EQ(state, Zendel::zdiQueryShape::kQueryMissed) << index;
            else
            {
                ASSERT_EQ(state, Zendel::zdiQueryShape::kQueryHit) << index;
                ASSERT_EQ(hit.distance, 30.0f) << index;
            }
        }
        EXPECT_EQ(index, kRays) << "batch " << b;
    }

    // A batch released and asked again is answered anew, the other kept.
    physics().releaseQuery(first[0], last[0]);
    // The released shapes no longer belong to this batch. Null pointers make runQuery start a new
    // chain instead of linking after one of them.
    first[0] = last[0] = nullptr;
    for (int32_t i = 0; i < 3; ++i)
        physics().runQuery(world, &first[0], &last[0], downRay(true, 100 + i));
    physics().endFrame();
    int32_t asked = 0;
    for (const Zendel::zdiQueryShape* shape = first[0]; shape; shape = shape->getNext(), ++asked)
    {
        EXPECT_EQ(shape->getQuery()->userIndex, 100 + asked);
        EXPECT_EQ(shape->getState(), Zendel::zdiQueryShape::kQueryHit);
    }
    EXPECT_EQ(asked, 3);
    // The other batch must come through the release and the second frame with its chain intact,
    // ending at index 1499.
    EXPECT_EQ(last[1]->getQuery()->userIndex, kRays - 1);
    EXPECT_EQ(physics().liveShapeCount(), size_t(kRays + 3));
    for (int b = 0; b < 2; ++b)
        physics().releaseQuery(first[b], last[b]);
    EXPECT_EQ(physics().liveShapeCount(), 0u);
    EXPECT_EQ(physics().shapeFaults(), 0);
}

TEST_F(PhysicsTest, BatchesReleasedBeforeTheFrameEndsAreNotAnsweredAndTheirShapesServeAgain)
{
    // Three batches asked; the middle one released unanswered, its shapes
    // taken again by a later batch of the same frame.
    Zendel::zdiQueryShape* first[4] = {};
    Zendel::zdiQueryShape* last[4] = {};
    // Batch b carries the indices 10 * b and 10 * b + 1. The rays of batch 1 are the ones that
    // would miss.
    for (int b = 0; b < 3; ++b)
        for (int32_t i = 0; i < 2; ++i)
            physics().runQuery(world, &first[b], &last[b], downRay(b != 1, 10 * b + i));
    // Kept only to compare addresses after the release; it is not read through.
    const Zendel::zdiQueryShape* released = first[1];
    physics().releaseQuery(first[1], last[1]);
    physics().runQuery(world, &first[3], &last[3], downRay(false, 30));
    physics().runQuery(world, &first[3], &last[3], downRay(true, 31));
    // Either of the two new shapes may be the reused one, as the order in which released shapes
    // are handed out is left open.
    EXPECT_TRUE(first[3] == released || last[3] == released) << "a released shape serves again";
    physics().endFrame();

    // Batch 1 is left out because its shapes now belong to batch 3 or to nobody. Of the rest only
    // ray 30 falls short, so an answer or query left over in a reused shape would show up as a
    // wrong state or index.
    for (int b : {0, 2, 3})
    {
        int32_t asked = 0;
        for (const Zendel::zdiQueryShape* shape = first[b]; shape; shape = shape->getNext(), ++asked)
        {
            const int32_t index = shape->getQuery()->userIndex;
            EXPECT_EQ(index, 10 * b + asked);
            EXPECT_EQ(shape->getState(),
                      index == 30 ? Zendel::zdiQueryShape::kQueryMissed : Zendel::zdiQueryShape::kQueryHit)
                << index;
        }
        EXPECT_EQ(asked, 2) << "batch " << b;
    }
    // Three batches of two remain; the released pair no longer counts.
    EXPECT_EQ(physics().liveShapeCount(), 6u);
    EXPECT_EQ(physics().shapeFaults(), 0);
}

TEST_F(PhysicsTest, ShapesPassedBackThatAreNotLiveOnesAreFaultsAndLeftAlone)
{
    // A complete implementation of the interface that the service never handed out. It claims to
    // have been hit, so it can only be told apart by where it comes from, not by what it answers.
    struct ForeignShape final : Zendel::zdiQueryShape
    {
        Zendel::zdiQueryShape* getNext() const override { return nullptr; }
        const Zendel::zdiRayQuery* getQuery() const override { return nullptr; }
        int32_t getState() const override { return kQueryHit; }
        int32_t getResult(Zendel::zdiPhysicsHit*) const override { return kQueryHit; }
    } foreign;
    Zendel::zdiQueryShape* first = nullptr;
    Zendel::zdiQueryShape* last = nullptr;
    physics().runQuery(world, &first, &last, downRay(true, 1));
    Zendel::zdiQueryShape* gone = nullptr;
    Zendel::zdiQueryShape* goneLast = nullptr;
    physics().runQuery(world, &gone, &goneLast, downRay(true, 2));
    physics().releaseQuery(gone, goneLast);

    struct Case
    {
        const char* what;
        Zendel::zdiQueryShape* shape;
    };
    // Three ways for a pointer to be wrong: a shape handed out and since given back, an object
    // from elsewhere, and an address 8 bytes into a live shape, which lies within the host's own
    // storage but is not the start of a shape.
    const Case cases[] = {
        {"released", gone},
        {"not the host's", &foreign},
        {"inside a live shape", reinterpret_cast<Zendel::zdiQueryShape*>(reinterpret_cast<char*>(first) + 8)},
    };
    int faults = 0;
    for (const Case& c : cases)
    {
        physics().releaseQuery(c.shape, c.shape);
        Zendel::zdiQueryShape* resultFirst = nullptr;
        Zendel::zdiQueryShape* resultLast = nullptr;
        physics().collectResults(world, c.shape, c.shape, &resultFirst, &resultLast);
        // Asked to link a ray after it: nothing is linked.
        Zendel::zdiQueryShape* head = nullptr;
        // The tail is where runQuery would write its link, so a bad one must be refused before
        // anything is stored through it.
        Zendel::zdiQueryShape* tail = c.shape;
        physics().runQuery(world, &head, &tail, downRay(true, 3));
        // One fault each for releaseQuery, collectResults and runQuery, so the running total goes
        // 3, 6, 9 over the cases.
        faults += 3;
        EXPECT_EQ(physics().shapeFaults(), faults) << c.what;
        EXPECT_EQ(resultFirst, nullptr) << c.what;
        EXPECT_EQ(head, nullptr) << c.what;
        EXPECT_EQ(tail, c.shape) << c.what;
        // Only the first batch's shape is live: the refused runQuery must not hold on to a shape
        // it could not link.
        EXPECT_EQ(physics().liveShapeCount(), 1u) << c.what;
    }
    physics().endFrame();
    EXPECT_EQ(first->getState(), Zendel::zdiQueryShape::kQueryHit) << "the live batch is answered";
    // The case that pointed inside this shape must not have altered its link.
    EXPECT_EQ(first->getNext(), nullptr);
    physics().releaseQuery(first, last);
    EXPECT_EQ(physics().liveShapeCount(), 0u);
}

TEST_F(PhysicsTest, GroundQueriesAreAnsweredWhenTheFrameEndsWithTheGroundsMaterial)
{
    // Grass on the floor's right half; the query never meets the objects it ignores.
    ASSERT_TRUE(physics().addBox({world, {0, -100, 0}, {100, 100, 1}, 0x1, 0, PhysicsService::materialId("grass")}));
    EXPECT_FALSE(physics().addBox({world, {0, 0, 0}, {1, 1, 1}, 0x1, 0, 99})) << "no such material";
    auto ask = [&](const Vector& start, Zendel::zdiEngineId ignored)
    {
        Zendel::zdiGroundQuery query;
        std::copy(start.begin(), start.end(), query.start);
        query.length = 500.0f;
        // Both places for ignored objects get the same id, and 0 stands for ignoring nobody.
        query.ignored[0] = query.ignored[1] = ignored;
        return physics().startGroundQuery(world, query);
    };
    const Zendel::zdiGroundQueryHandle onGrass = ask({20, 0, 50}, 0);
    const Zendel::zdiGroundQueryHandle onStone = ask({-80, 0, 50}, 0);
    // This starts above the wall, whose top is at z 100. Were object 7 not ignored, the answer
    // would be that top and not the grass at z 1.
    const Zendel::zdiGroundQueryHandle throughWall = ask({55, 0, 150}, 7);
    ASSERT_NE(onGrass, 0u);
    Zendel::zdiPhysicsHit hit;
    EXPECT_EQ(physics().getGroundQueryResult(onGrass, &hit), Zendel::zdiPhysicsService::kGroundQueryRunning);
    physics().endFrame();
    ASSERT_EQ(physics().getGroundQueryResult(onGrass, &hit), Zendel::zdiQueryShape::kQueryHit);
    EXPECT_EQ(hit.material, 1);
    EXPECT_EQ(hit.position[2], 1.0f);
    ASSERT_EQ(physics().getGroundQueryResult(onStone, &hit), Zendel::zdiQueryShape::kQueryHit);
    EXPECT_EQ(hit.material, 0);
    ASSERT_EQ(physics().getGroundQueryResult(throughWall, &hit), Zendel::zdiQueryShape::kQueryHit);
    EXPECT_EQ(hit.position[2], 1.0f) << "the ignored wall let it through to the grass";
    // The start is already below the floor's underside at z -10, so nothing lies further down.
    const Zendel::zdiGroundQueryHandle below = ask({20, 0, -200}, 0);
    physics().endFrame();
    EXPECT_EQ(physics().getGroundQueryResult(below, &hit), Zendel::zdiQueryShape::kQueryMissed);
    EXPECT_EQ(physics().liveGroundQueryCount(), 4u) << "answers are kept until released";

    // The fourth query, below, is not released here. The first handle is then asked again to show
    // that a released answer is gone.
    for (Zendel::zdiGroundQueryHandle handle : {onGrass, onStone, throughWall})
        physics().releaseGroundQuery(handle);
    EXPECT_EQ(physics().getGroundQueryResult(onGrass, &hit), Zendel::zdiPhysicsService::kGroundQueryNone);
    // A query whose world goes is answered with nothing.
    const Zendel::zdiGroundQueryHandle lost = ask({20, 0, 50}, 0);
    // The query is still unanswered when its world is cleared. Unlike a queued ray, which then
    // reports a miss, it ends as if there were no such query.
    physics().clearWorld(world);
    physics().endFrame();
    EXPECT_EQ(physics().getGroundQueryResult(lost, &hit), Zendel::zdiPhysicsService::kGroundQueryNone);
}

TEST_F(PhysicsTest, TheSameCallsGiveTheSamePath)
{
    // The set-up gave its geometry to the host's service, so each run adds a floor and an obstacle
    // to the service it is handed.
    auto run = [&](PhysicsService& service)
    {
        service.addBox({world, {-100, -100, -10}, {100, 100, 0}, 0x1, 0});
        service.addBox({world, {5, -3, 0}, {6, 3, 3}, 0x1, 0});
        const PhysicsService::CharacterId id = service.addCharacter({world, {0, 0, 2}, 0.4f, 1.8f, 0x4, 0x1, 0});
        std::vector<Vector> path;
        for (int frame = 0; frame < 100; ++frame)
        {
            // The sideways push varies from frame to frame but depends on the frame number alone,
            // so both runs ask for the same moves. Forward, 100 pushes of 0.1 are enough to bring
            // the character against the box at x 5.
            service.requestMove(id, {0.1f, 0.013f * float(frame % 7), 0});
            // A thirtieth of a second is two fixed steps long, so one request here is followed by
            // more than one step's worth of time.
            service.step(1.0f / 30.0f);
            Vector at;
            service.characterPosition(id, at);
            path.push_back(at);
        }
        return path;
    };
    PhysicsService a, b;
    // The positions are compared exactly, without a tolerance: a replay must give the same floats
    // in every frame.
    EXPECT_EQ(run(a), run(b));
}
} // namespace

// The module's character bodies: moved only by its moves, carrying their
// engine object, reporting what they met.
TEST_F(PhysicsTest, ModuleBodiesMoveTheirObjectAndReportContacts)
{
    EngineObject& object = host.scene().createObject(*world, "Walker");
    const float start[3] = {0, 0, 5};
    // The object is placed before its body is made, and the body then starts from there.
    object.setPosition(start);
    // The same service seen through the module's interface, so the direct calls and the interface
    // calls below act on the same bodies.
    Zendel::zdiRigidBodyService& bodies = physics();
    EXPECT_EQ(bodies.createController(&object, 0, 10, -1, 1, 0, 0, 8, true, false), 0u) << "no radius";
    // Groups are given here as a bit number, not as a mask, so 31 is the highest that fits in 32
    // bits.
    EXPECT_EQ(bodies.createController(&object, 0, 10, 2, 1, 0, 0, 32, true, false), 0u) << "no such group";
    // Foot 1 above the object (z offset), straight part 10, radius 2.
    const Zendel::zdiBodyHandle body = bodies.createController(&object, 1, 10, 2, 1, 0, 0, 8, true, false);
    ASSERT_NE(body, 0u);
    EXPECT_EQ(bodies.getCollisionGroup(body), 8);

    // The fixed steps leave it: the module computes its fall.
    physics().step(1.0f);
    float position[3];
    ASSERT_TRUE(bodies.getPosition(body, position));
    EXPECT_FLOAT_EQ(position[2], 5.0f);

    // The expected positions are the object's, and the foot is 1 above it: standing on the floor
    // at z 0 puts the object at -1, plus the skin of 0.01. At the wall the radius of 2 and the
    // skin leave x at 50 - 2 - 0.01 = 47.99.
    struct Step
    {
        const char* what;
        float move[3];
        uint32_t mask;
        uint8_t contacts[3];
        float x, z;
    } steps[] = {
        {"falling freely", {0, 0, -3}, 0x1, {0, 0, 0}, 0, 2},
        {"onto the floor, stopped a skin above it", {0, 0, -10}, 0x1, {0, 0, 1}, 0, -1 + 0.01f},
        {"standing still touches the floor", {0, 0, 0}, 0x1, {0, 0, 1}, 0, -1 + 0.01f},
        {"walking into the wall (x 50) stops at its face", {100, 0, 0}, 0x21, {1, 0, 1}, 48 - 0.01f, -1 + 0.01f},
        {"a mask without the floor falls through it", {0, 0, -5}, 0x20, {0, 0, 0}, 48 - 0.01f, -6 + 0.01f},
    };
    // The steps build on one another: each starts where the last one ended, so their order must
    // not change.
    for (const Step& s : steps)
    {
        // Filled with 9 beforehand, so an entry that move failed to write would not pass for a 0
        // or a 1.
        uint8_t contacts[3] = {9, 9, 9};
        bodies.move(body, s.move[0], s.move[1], s.move[2], 0, s.mask, 0.9f, contacts, true);
        ASSERT_TRUE(bodies.getPosition(body, position)) << s.what;
        EXPECT_NEAR(position[0], s.x, 1e-3f) << s.what;
        EXPECT_NEAR(position[2], s.z, 1e-3f) << s.what;
        EXPECT_NEAR(object.getPosition()[2], s.z, 1e-3f) << "the object follows: " << s.what;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(contacts[i], s.contacts[i]) << s.what << " contact " << i;
    }

    // Placing, syncing from the object, disabling.
    const float place[3] = {10, 10, 0};
    // This call sets the position: the object is at x 10 right after it, with no step or move in
    // between.
    bodies.setVelocity(body, place);
    EXPECT_EQ(object.getPosition()[0], 10.0f);
    const float moved[3] = {-5, 3, 2};
    object.setPosition(moved);
    // This is the opposite direction to move: here the object leads and the body takes over its
    // place.
    bodies.syncFromObject(body);
    ASSERT_TRUE(bodies.getPosition(body, position));
    EXPECT_EQ(position[0], -5.0f);
    Zendel::zdiPhysicsHit hit;
    const float from[3] = {-5, 3, 50}, down[3] = {0, 0, -1};
    // The body was made with group number 8, which a ray's mask names as bit 8.
    ASSERT_TRUE(physics().rayCast(world, &hit, from, down, 100, 0, 1u << 8));
    EXPECT_EQ(hit.object, object.getId());
    bodies.setControllerEnabled(body, false);
    EXPECT_FALSE(physics().rayCast(world, &hit, from, down, 100, 0, 1u << 8)) << "a disabled body is met by nothing";
    uint8_t contacts[3];
    bodies.move(body, 5, 0, 0, 0, 0x1, 0.9f, contacts, true);
    ASSERT_TRUE(bodies.getPosition(body, position));
    EXPECT_EQ(position[0], -5.0f) << "nor does it move";
    bodies.destroyController(body);
    EXPECT_FALSE(bodies.getPosition(body, position));
}

// The pointer's pick: the ray from the view's eye through the pointer's pixel
// (the display's resolution scaled onto the reference screen) meets what the
// pick layers name, nearest first.
TEST_F(PhysicsTest, ThePointerRayPicksThroughTheViewWhatItsLayersName)
{
    // The centre of a display of 1920 by 1080 pixels.
    const float screen[2] = {960.0f, 540.0f};
    float origin[3], direction[3];
    EXPECT_FALSE(physics().getPointerRay(screen, origin, direction)) << "no view yet";
    // The view looks down the x axis from 40 above the floor; a character
    // (group 8, radius 2, 12 tall) stands at x 40, a crate of group 0x4000 at x 20.
    const Zendel::zdiEngineId camera = host.scene().createObject(*world, "View").getId();
    host.setActiveCamera(camera);
    const float eye[3] = {-40.0f, 0.0f, 40.0f};
    const float ahead[3] = {0.0f, 0.0f, 40.0f};
    ASSERT_TRUE(host.parameters().setVec3(camera, "CAMERA\\CamPosition", eye));
    ASSERT_TRUE(host.parameters().setVec3(camera, "CAMERA\\CamLookAt", ahead));
    ASSERT_TRUE(host.parameters().setFloat(camera, "VIEW\\FOV", 60.0f));
    ZendelHost::EngineObject& orc = host.scene().createObject(*world, "Orc");
    const float foot[3] = {40.0f, 0.0f, 0.0f};
    orc.setPosition(foot);
    // A straight part of 8 and two caps of radius 2 give the height of 12.
    ASSERT_NE(physics().createController(&orc, 0, 8, 2, 1, 0, 0, 8, true, false), 0u);
    ASSERT_TRUE(physics().addBox({world, {18, 30, 0}, {22, 34, 4}, 0x4000, 77}));

    // The centre of the screen looks straight ahead, whatever the resolution.
    ASSERT_TRUE(physics().getPointerRay(screen, origin, direction));
    EXPECT_NEAR(origin[0], -40.0f, 1e-4f);
    EXPECT_NEAR(origin[2], 40.0f, 1e-4f);
    EXPECT_NEAR(direction[0], 1.0f, 1e-5f);
    // Any point of a pointer's ray projects back onto the pointer.
    const float corner[2] = {300.0f, 700.0f};
    ASSERT_TRUE(physics().getPointerRay(corner, origin, direction));
    // A point 50 along the ray; the distance is arbitrary, since every point in front of the eye
    // on that ray should fall on the same pixel.
    const float far[3] = {origin[0] + 50.0f * direction[0], origin[1] + 50.0f * direction[1],
                          origin[2] + 50.0f * direction[2]};
    float back[2];
    ASSERT_TRUE(host.projectToScreen(far, back));
    // Projection answers in the reference screen's 1280 by 720, so pixel 300 comes back as 200 and
    // pixel 700 as about 466.67.
    EXPECT_NEAR(back[0], 300.0f * 1280.0f / 1920.0f, 1e-2f);
    EXPECT_NEAR(back[1], 700.0f * 720.0f / 1080.0f, 1e-2f);

    // Where the character and the crate show on the screen (display pixels).
    auto pixelOf = [&](const float point[3], float pixel[2])
    {
        // A failed ASSERT leaves only this lambda, not the test around it.
        ASSERT_TRUE(host.projectToScreen(point, pixel));
        // Undoes the scaling: a reference pixel times 1.5 is a display pixel.
        pixel[0] *= 1920.0f / 1280.0f;
        pixel[1] *= 1080.0f / 720.0f;
    };
    const float chest[3] = {40.0f, 0.0f, 6.0f}, crate[3] = {20.0f, 32.0f, 2.0f}, ground[3] = {10.0f, -20.0f, 0.0f};
    float onOrc[2], onCrate[2], onGround[2];
    pixelOf(chest, onOrc);
    pixelOf(crate, onCrate);
    pixelOf(ground, onGround);
    using Z = Zendel::zdiPhysicsService;
    struct Case
    {
        const char* what;
        const float* pixel;
        uint32_t mask;
        bool hits;
        Zendel::zdiEngineId object;
    };
    // With characters left out, the ray aimed at the chest goes on behind it. It drops 34 over 80
    // units of x, so at the wall's face at x 50 it is still at about z 1.75 and meets the wall
    // before it would reach the floor.
    const Case cases[] = {
        {"the character", onOrc, Z::kPickStatic | Z::kPickCharacters | Z::kPickObjects, true, orc.getId()},
        {"characters left out: the wall behind", onOrc, Z::kPickStatic, true, 7},
        {"the crate", onCrate, 25, true, 77},
        {"the floor", onGround, 25, true, 0},
        {"nothing named", onGround, 2, false, 0},
    };
    // The pixel is first turned into a ray and that ray is cast, so each case tests both halves of
    // a pick together.
    for (const Case& c : cases)
    {
        ASSERT_TRUE(physics().getPointerRay(c.pixel, origin, direction)) << c.what;
        Zendel::zdiPhysicsHit hit;
        EXPECT_EQ(physics().pickCast(world, &hit, origin, direction, 100000.0f, c.mask), c.hits) << c.what;
        if (c.hits)
        {
            EXPECT_EQ(hit.object, c.object) << c.what;
        }
    }
}
