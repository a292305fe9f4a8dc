// The shared geometry and character queries: angles and yaws, frames built
// from directions (also vertical and zero ones), shape tests, segment
// distances, smoothing, ray-cast masks, debug steps, sides and facing of
// actors, stance translation by data version, the action-type tables, the
// animation request record and the intrusive link list.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdRandom.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Utils/pgmLinkList.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "hostLibraryWriter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
constexpr float kPi = CommonCore::kPi;

// Catches the NaN or infinity that normalising a zero or vertical direction can produce.
bool finite(const zdVec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(CharacterGeometry, AnglesAndYaws)
{
    // The raw gap between 3 and -3 is 6 radians, but the short way across the ±pi seam is 2*pi -
    // 6, about 0.283. A half turn comes out as +pi, not -pi.
    EXPECT_NEAR(pgmAngleDifference(3.0f, -3.0f), 2.0f * kPi - 6.0f, 1e-5f);
    EXPECT_NEAR(pgmAngleDifference(0.0f, kPi), kPi, 1e-6f);
    // Wrapped angles are non-negative: -pi/2 gains a full turn and becomes 3*pi/2.
    EXPECT_NEAR(pgmWrapAngle(-kPi / 2.0f), 1.5f * kPi, 1e-5f);

    // 42 is a marker no yaw can equal, so the failing call below proves that it leaves the output
    // alone.
    float yaw = 42.0f;
    ASSERT_TRUE(pgmComputeYaw(yaw, {0, 0, 0}, {0, -1, 0}));
    EXPECT_NEAR(yaw, 1.5f * kPi, 1e-5f);
    yaw = 42.0f;
    // Only the horizontal offset counts for a yaw. It is 0.0005 here, too short to give a
    // direction, and the height of 5 does not help.
    EXPECT_FALSE(pgmComputeYaw(yaw, {0, 0, 0}, {0.0005f, 0, 5}));
    EXPECT_EQ(yaw, 42.0f);
    float pitch = 7.0f;
    // Pitch fails only for the coinciding points here; the straight vertical offset below, which
    // has no yaw, still gives pi/2.
    EXPECT_FALSE(pgmComputePitch(pitch, {1, 1, 1}, {1, 1, 1}));
    ASSERT_TRUE(pgmComputePitch(pitch, {0, 0, 0}, {0, 0, 5}));
    EXPECT_NEAR(pitch, kPi / 2.0f, 1e-5f);

    // Inputs outside -1 to 1, as rounding in a dot product can produce, are clamped: 1.5 acts as 1
    // and -1.5 as -1, where std::acos would return NaN.
    EXPECT_EQ(pgmSafeAcos(1.5f), 0.0f);
    EXPECT_EQ(pgmSafeAcos(-1.5f), kPi);
    EXPECT_EQ(pgmVectorAngle({0, 0, 0}), 0.0f);
    // Unlike pgmComputeYaw, which gives 3*pi/2 for the same direction, this angle is signed and
    // stays at -pi/2.
    EXPECT_NEAR(pgmVectorAngle({0, -2, 0}), -kPi / 2.0f, 1e-6f);
    EXPECT_EQ(pgmLength2D({3, 4, 100}), 5.0f);
}

TEST(CharacterGeometry, BasesAreDefinedForEveryDirection)
{
    // In each row up is the cross product of right and the normalised direction. For (0, 0, 5)
    // that is (0, -1, 0) x (0, 0, 1) = (-1, 0, 0). The zero row has no direction and takes the
    // values of the +X row.
    struct Case
    {
        zdVec3 direction, right, up;
    } cases[] = {
        {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},  {{0, 0, 5}, {0, -1, 0}, {-1, 0, 0}}, // vertical: the right of +X
        {{0, 0, -2}, {0, -1, 0}, {1, 0, 0}},                                      // vertical downwards
        {{0, 0, 0}, {0, -1, 0}, {0, 0, 1}},                                       // zero: the frame of +X
        {{0, 3, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases)
    {
        // Starting from 9 makes an output that is never written fail the comparison.
        zdVec3 right{9, 9, 9};
        zdVec3 up{9, 9, 9};
        pgmMakeBasisFromDirection(c.direction, right, up);
        ASSERT_TRUE(finite(right) && finite(up));
        EXPECT_NEAR((right - c.right).length(), 0.0f, 1e-5f) << c.direction.x << c.direction.y << c.direction.z;
        EXPECT_NEAR((up - c.up).length(), 0.0f, 1e-5f) << c.direction.x << c.direction.y << c.direction.z;
    }
    // A zero direction must not divide by its length. The x coordinate is exactly 0, not the 2
    // that the frame of +X would give.
    const zdVec3 coordinates = pgmToBasisCoordinates({2, -3, 4}, {0, 0, 0});
    EXPECT_TRUE(finite(coordinates));
    EXPECT_EQ(coordinates.x, 0.0f);
}

TEST(CharacterGeometry, ShapesSegmentsAndSmoothing)
{
    // The radius is exclusive and the height inclusive: a distance of exactly 10 is outside, while
    // a height of exactly 5 is inside.
    EXPECT_FALSE(pgmIsWithinCylinder({0, 0, 0}, {10, 0, 0}, 10.0f, 5.0f));
    EXPECT_TRUE(pgmIsWithinCylinder({0, 0, 0}, {9, 0, 5}, 10.0f, 5.0f));
    EXPECT_FALSE(pgmIsWithinCylinder({0, 0, 0}, {0, 0, 5.5f}, 10.0f, 5.0f));

    EXPECT_FALSE(pgmIsInSector({0, 0, 1}, {1, 0, 0}, kPi, 10.0f, -5.0f, 5.0f)); // no horizontal offset
    EXPECT_FALSE(pgmIsInSector({1, 0, 0}, {0, 0, 1}, kPi, 10.0f, -5.0f, 5.0f)); // no horizontal direction
    // The angle is the whole opening, so pi/2 allows 45 degrees to each side. (5, 1) lies about 11
    // degrees off the axis and is inside; (1, 5) lies about 79 degrees off and is outside.
    EXPECT_TRUE(pgmIsInSector({5, 1, 0}, {1, 0, 0}, kPi / 2.0f, 10.0f, -5.0f, 5.0f));
    EXPECT_FALSE(pgmIsInSector({1, 5, 0}, {1, 0, 0}, kPi / 2.0f, 10.0f, -5.0f, 5.0f));
    EXPECT_FALSE(pgmIsInSector({11, 0, 0}, {1, 0, 0}, kPi, 10.0f, -5.0f, 5.0f));

    // An impossible start value, so that the 0 expected after the call must have been written by
    // it.
    float t = -9.0f;
    // With 0 as the third argument the nearest point is the start itself, so the result is 3*3 +
    // 4*4 = 25 with t at 0.
    EXPECT_FLOAT_EQ(pgmSegmentDistanceSquared({0, 0, 0}, {1, 0, 0}, 0.0f, {3, 4, 0}, t), 25.0f);
    EXPECT_EQ(t, 0.0f);
    // t is a fraction of the segment, not a length: the foot of the perpendicular is at x 5 of 10,
    // hence 0.5.
    EXPECT_FLOAT_EQ(pgmDistanceToSegment({0, 0, 0}, {10, 0, 0}, {5, 3, 0}, t), 3.0f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    // The point lies past the end, so the distance is taken to (10, 0, 0): an offset of (3, 4)
    // gives 5.
    EXPECT_FLOAT_EQ(pgmDistanceToSegment({0, 0, 0}, {10, 0, 0}, {13, 4, 0}, t), 5.0f);
    EXPECT_FLOAT_EQ(pgmDistanceToSegment({1, 1, 1}, {1, 1, 1}, {1, 1, 3}, t), 2.0f); // a point segment
    EXPECT_TRUE(std::isfinite(t));

    EXPECT_EQ(pgmSmoothstep(0.5f), 0.5f);
    EXPECT_EQ(pgmSmoothInterpolate(10.0f, 20.0f, 0.0f, 2.0f, 1.0f), 15.0f);
    // Equal start and end times must not divide by zero. Before that time the first value holds,
    // and from that time on the second.
    EXPECT_EQ(pgmSmoothInterpolate(10.0f, 20.0f, 1.0f, 1.0f, 0.5f), 10.0f); // an empty interval is a step
    EXPECT_EQ(pgmSmoothInterpolate(10.0f, 20.0f, 1.0f, 1.0f, 1.0f), 20.0f);

    uint32_t mask = 0x100;
    // The mode's bits are added to the caller's mask, never assigned: 0x73 joins the 0x100 already
    // there.
    pgmAddRaycastModeMask(4, mask);
    EXPECT_EQ(mask, 0x173u);
    // A mode the function does not know leaves the mask as it was.
    pgmAddRaycastModeMask(9, mask);
    EXPECT_EQ(mask, 0x173u);

    float size = 0.0f;
    int32_t count = 0;
    // A step of 0 cannot divide the range, so it yields one step of size 0.
    pgmDebugDrawSteps(0.0f, 10.0f, 0.0f, size, count, true);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(size, 0.0f);
    // With fitting, the count is rounded down to 3 and the size stretched to 10/3, so that the
    // steps end exactly on the range.
    pgmDebugDrawSteps(0.0f, 10.0f, 3.0f, size, count, true);
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(size, 10.0f / 3.0f);
    // Without fitting the requested size stays 3 and the count becomes 4, because three steps
    // would cover only 9 of the 10.
    pgmDebugDrawSteps(0.0f, 10.0f, 3.0f, size, count, false);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(size, 3.0f);
}

// The expected numbers are written out as literals, so renumbering a stance or an action type
// shows up here as a failure.
TEST(CharacterTables, StancesActionsAndAttackResults)
{
    // Data of 835 numbered ASSASSIN 4 and NORMAL 15; today NORMAL is 4.
    EXPECT_EQ(pgmTranslateStance(835, 15), 4);
    EXPECT_EQ(pgmTranslateStance(835, 4), 4);   // ASSASSIN no longer exists: NORMAL
    EXPECT_EQ(pgmTranslateStance(800, 25), 31); // OBJECT_OPEN
    EXPECT_EQ(pgmTranslateStance(810, 24), 18); // CS_PARALYZED
    // A number the old table does not know falls back to 4, NORMAL, as a stance that was dropped
    // does.
    EXPECT_EQ(pgmTranslateStance(810, 99), 4);
    // Data of version 837 already uses today's numbers, so 7 passes through unchanged.
    EXPECT_EQ(pgmTranslateStance(837, 7), 7);

    EXPECT_EQ(pgmStanceChangeActionType(4), 25);
    EXPECT_EQ(pgmStanceChangeActionType(32), 1);
    // 0 is the answer for a stance without a change action; the fallback lookup below uses it the
    // same way for 46.
    EXPECT_EQ(pgmStanceChangeActionType(3), 0);
    EXPECT_EQ(pgmFallbackActionType(53), 47);
    EXPECT_EQ(pgmFallbackActionType(74), 4);
    EXPECT_EQ(pgmFallbackActionType(46), 0);

    EXPECT_EQ(pgmReactionActionType(5, 17, 4, true), 55);  // PUSH from behind
    EXPECT_EQ(pgmReactionActionType(1, 17, 4, false), 52); // the side wins over the impactor
    EXPECT_EQ(pgmReactionActionType(0, 17, 1, false), 0);
    EXPECT_EQ(pgmReactionActionType(7, 18, 1, false), 73);
    EXPECT_EQ(pgmReactionActionType(1, 24, 1, true), 80);
    EXPECT_EQ(pgmReactionActionType(1, 26, 1, false), 0);
    EXPECT_EQ(pgmCounterSkillPurpose(23), 19);

    // Matching is wider than equality: 1 accepts 17, and 15 accepts 12 but not 17. A first
    // argument of 0 refuses the result 1.
    EXPECT_FALSE(pgmAttackResultMatches(0, 1));
    EXPECT_TRUE(pgmAttackResultMatches(1, 17));
    EXPECT_TRUE(pgmAttackResultMatches(15, 12));
    EXPECT_FALSE(pgmAttackResultMatches(15, 17));
    EXPECT_TRUE(pgmAttackResultMatches(17, 17));
}

TEST(CharacterTables, AnimationRequestStartsFromItsDefaults)
{
    pgmAnimationRequest request;
    // init sets the defaults but does not touch this field, so the 77 must survive it. Code that
    // relies on reserved has to set it itself.
    request.reserved = 77;
    pgmAnimationRequest::init(request);
    EXPECT_EQ(request.speed, 1.0f);
    EXPECT_EQ(request.duration, -1.0f);
    EXPECT_EQ(request.layer, 1);
    EXPECT_EQ(request.priorities[3], 2);
    EXPECT_EQ(request.trailer, 2);
    EXPECT_EQ(request.reserved, 77);
    EXPECT_EQ(request.animationName.get(), nullptr);
}

// Membership is kept in the node's list pointer, not derived from its neighbours: a node alone in
// a list has none, yet must be refused by a second add.
TEST(LinkList, NodesJoinOnceAndLeaveOnlyTheirOwnList)
{
    pgmLinkList list;
    pgmLinkList other;
    pgmLink a, b, c;
    EXPECT_TRUE(list.add(a));
    EXPECT_FALSE(list.add(a)); // alone in the list, still refused
    EXPECT_FALSE(other.add(a));
    EXPECT_TRUE(list.add(b));
    EXPECT_TRUE(list.add(c));
    // remove checks the owner first; a call on the wrong list changes nothing, and b still points
    // to its own list.
    EXPECT_FALSE(other.remove(b));
    EXPECT_EQ(b.list, &list);
    // Taking out the middle of a, b, c has to join a and c in both directions.
    EXPECT_TRUE(list.remove(b));
    EXPECT_EQ(a.newer, &c);
    EXPECT_EQ(c.older, &a);
    // unlink needs no list argument and returns the older neighbour, here a, which then is both
    // newest and oldest.
    EXPECT_EQ(pgmLink::unlink(c), &a);
    EXPECT_EQ(list.getNewest(), &a);
    EXPECT_EQ(list.getOldest(), &a);
    EXPECT_TRUE(list.add(b));
    // Releasing everything clears the list's ends and the nodes' list pointers but keeps the links
    // between nodes. That is why unlinking b afterwards still returns a and clears a.newer.
    list.unlinkAll();
    EXPECT_EQ(a.list, nullptr);
    EXPECT_EQ(list.getOldest(), nullptr);
    EXPECT_EQ(pgmLink::unlink(b), &a); // released nodes still join their neighbours
    EXPECT_EQ(a.newer, nullptr);
}

// Gives each test a world in which the object definitions can create actors, and spawn() to fill
// it with characters. Whatever a test creates must be entered in actors or states, because
// TearDown destroys only what it finds there.
class CharacterQueryTest : public ZendelTest::HostTest
{
protected:
    // The base fixture comes first because the host must exist, and the world gets its instance
    // table before any test spawns an actor into it.
    void SetUp() override
    {
        HostTest::SetUp();
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
    }
    // Undoes the setup backwards: the characters go before the definitions they point to, then the
    // instance table, and the host last.
    void TearDown() override
    {
        for (auto* state : states)
            state->destroy(gcoGameObject::kDestroyFree);
        for (auto* actor : actors)
        {
            // Each actor is released before it is destroyed; a test that removes one early has to
            // keep this order too.
            actor->release(true);
            actor->destroy(gcoGameObject::kDestroyFree);
        }
        m_builder.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        HostTest::TearDown();
    }
    // A character at (x, y) facing yawDegrees, with a definition and a state.
    pgmGAcCharacter* spawn(const char* name, float x, float y, float yawDegrees)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        const float position[3] = {x, y, 0.0f};
        // Object rotations are in degrees, whereas the queries under test work in radians.
        const float rotation[3] = {0.0f, 0.0f, yawDegrees};
        object.setPosition(position);
        object.setRotation(rotation);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        // EXPECT rather than ASSERT, since the fatal form returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_NE(character, nullptr);
        // Every character gets a definition of its own, so a test can change the range or type of
        // one without affecting the others.
        auto* definition = m_builder.create<pliCharacter>();
        definition->collision->capsuleZOffset = 10.0f;
        definition->collision->capsuleHeight = 80.0f;
        definition->collision->capsuleRadius = 20.0f;
        character->setCharacterElement(definition);
        auto* state = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        EXPECT_NE(state, nullptr);
        state->setAttributeBase(pliLibECharacterAttribute_DETECTION_VISIBILITY_HEIGHT, 1.0f);
        character->setCharacterState(state);
        actors.push_back(character);
        states.push_back(state);
        return character;
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    // Held by the base type so that the game state actor can be cleaned up through the same list.
    std::vector<gcoGameActor*> actors;
    std::vector<pgmCharacterState*> states;
    // Owns the definitions handed to the characters, so it must not be cleared while a character
    // still uses one.
    ZendelHost::LibraryBuilder m_builder;
};

TEST_F(CharacterQueryTest, SidesFacingAndBodies)
{
    pgmGAcCharacter* target = spawn("target", 0.0f, 0.0f, 0.0f); // faces +X
    pgmGAcCharacter* ahead = spawn("ahead", 100.0f, 0.0f, 180.0f);
    pgmGAcCharacter* left = spawn("left", 0.0f, 100.0f, 0.0f);
    // 117.5 degrees to the right of the target's facing. Four equal quarters would start the back
    // at 135 degrees, so this point shows that BACK reaches further round than that.
    const float a = 117.5f * CommonCore::kDegreesToRadians;
    pgmGAcCharacter* backRight = spawn("backRight", 100.0f * std::cos(a), -100.0f * std::sin(a), 0.0f);
    pgmGAcCharacter* same = spawn("same", 0.0f, 0.0f, 90.0f);

    EXPECT_EQ(pgmGetRelativeSide(ahead, target), 1);     // FRONT
    EXPECT_EQ(pgmGetRelativeSide(left, target), 3);      // LEFT
    EXPECT_EQ(pgmGetRelativeSide(backRight, target), 4); // BACK
    EXPECT_EQ(pgmGetRelativeSide(nullptr, target), 0);
    EXPECT_FALSE(pgmIsBehind(ahead, target));
    EXPECT_TRUE(pgmIsBehind(backRight, target));
    EXPECT_EQ(pgmGetRelativeSide(same, target), 1); // one point: yaw 0, straight ahead
    EXPECT_NEAR(pgmFacingCosine(target, ahead), 1.0f, 1e-5f);
    // Two actors at one point have no direction between them; the cosine is then exactly 0, not
    // NaN.
    EXPECT_EQ(pgmFacingCosine(target, same), 0.0f);

    // Angles in the actor's frame grow to the right, opposite to the world yaw, which grows from
    // +X towards +Y.
    EXPECT_NEAR(pgmAngleInActorFrame(*target, {0, -1, 0}), kPi / 2.0f, 1e-5f); // to its right
    // Local axes are right, forward, up. Facing +X, 1 to the right is (0, -1, 0) and 2 forward is
    // (2, 0, 0), so (1, 2, 3) becomes (2, -1, 3).
    const zdVec3 world = pgmLocalToWorldDirection(*target, {1, 2, 3});
    EXPECT_NEAR((world - zdVec3{2, -1, 3}).length(), 0.0f, 1e-5f);
    const zdVec3 local = pgmWorldToLocalDirection(*target, world);
    EXPECT_NEAR((local - zdVec3{1, 2, 3}).length(), 0.0f, 1e-5f);

    zdVec3 centre, up;
    float radius = 0.0f;
    pgmGetCharacterBodyFrame(*target, centre, up, radius);
    EXPECT_EQ(radius, 20.0f);
    EXPECT_NEAR(centre.z, 20.0f, 1e-5f);
    EXPECT_NEAR(up.z, 80.0f, 1e-5f);
    float zOffset = 0.0f;
    EXPECT_NEAR(pgmGetCharacterVisibleHeight(*target, zOffset), 130.0f, 1e-4f);
    EXPECT_EQ(zOffset, 10.0f);

    // Two actors that are no characters have melee ranges of 100.
    EXPECT_EQ(pgmGetMeleeRange(nullptr), 100.0f);
}

TEST_F(CharacterQueryTest, MeleeRangesAndEdgeDistances)
{
    pgmGAcCharacter* a = spawn("a", 0.0f, 0.0f, 0.0f);
    pgmGAcCharacter* b = spawn("b", 100.0f, 0.0f, 0.0f);
    pgmGAcCharacter* bare = spawn("bare", 0.0f, 40.0f, 0.0f);
    const_cast<pliCharacter*>(a->getCharacterElement())->fight->meleeRange = 30.0f;
    const_cast<pliCharacter*>(b->getCharacterElement())->fight->meleeRange = 20.0f;
    // A character without a definition has a range of 0, unlike a null actor, which gets the
    // default of 100.
    bare->setCharacterElement(nullptr);

    // The actor and the resolved-character forms agree for each kind of character.
    struct Case
    {
        const pgmGAcCharacter* character;
        float range;
    };
    for (const Case& c : {Case{a, 30.0f}, Case{b, 20.0f}, Case{bare, 0.0f}})
    {
        EXPECT_EQ(pgmGetMeleeRange(c.character), c.range);
        EXPECT_EQ(pgmGetMeleeRange(*c.character), c.range);
    }
    // The distance between the centres less both ranges: 100 - 30 - 20 = 50.
    EXPECT_NEAR(pgmGetCharacterEdgeDistance(a, b), 50.0f, 1e-4f);
    EXPECT_EQ(pgmGetCharacterEdgeDistance(a, bare), 10.0f); // 40 apart, 30 + 0 of reach
    // Now 100 - 90 - 30 would be -20. The clamp to 0 also keeps this case apart from -1, which
    // stands for a missing character.
    const_cast<pliCharacter*>(b->getCharacterElement())->fight->meleeRange = 90.0f;
    EXPECT_EQ(pgmGetCharacterEdgeDistance(b, a), 0.0f); // overlapping reaches never go below 0
    EXPECT_EQ(pgmGetCharacterEdgeDistance(nullptr, a), -1.0f);
}

TEST_F(CharacterQueryTest, TheMeleeRangeBoundFollowsBindingsAndRanges)
{
    // Ranges far above those of any other character alive, so that ours set
    // the bound.
    const auto setRange = [](pliCharacter* definition, float range) { definition->fight->meleeRange = range; };
    // Folds the two outcomes into one number: the bound itself, or -1 when the call reports that
    // it cannot tell one.
    const auto bound = []
    {
        float value = -1.0f;
        return pgmGAcCharacter::getMeleeRangeBound(value) ? value : -1.0f;
    };
    pgmGAcCharacter* a = spawn("a", 0.0f, 0.0f, 0.0f);
    pgmGAcCharacter* b = spawn("b", 100.0f, 0.0f, 0.0f);
    pliCharacter* ofA = a->getCharacterElement();
    pliCharacter* ofB = b->getCharacterElement();
    setRange(ofA, 5000.0f);
    setRange(ofB, 7000.0f);
    EXPECT_EQ(bound(), 7000.0f);
    // The bound must be read from the definitions when asked, because nothing announces this write
    // to a field.
    setRange(ofA, 9000.0f); // a definition changed after binding counts at once
    EXPECT_EQ(bound(), 9000.0f);
    a->setCharacterElement(ofB); // the definition no character holds no longer counts
    EXPECT_EQ(bound(), 7000.0f);
    a->setCharacterElement(ofA);
    EXPECT_EQ(bound(), 9000.0f);

    // A range that is negative or not a number leaves the bound untold.
    for (float odd : {-1.0f, std::nanf(""), INFINITY})
    {
        // One odd range is enough to withhold the bound, although the 9000 of the other definition
        // is still valid.
        setRange(ofB, odd);
        EXPECT_EQ(bound(), -1.0f) << odd;
    }
    setRange(ofB, 7000.0f);

    // A character leaving takes its binding along; the other holder of the
    // same definition keeps it counted.
    a->setCharacterElement(ofB);
    b->release(true);
    b->destroy(gcoGameObject::kDestroyFree);
    // Already destroyed here, so it must leave the list or TearDown would destroy it a second
    // time. Its state stays in states and is freed there.
    actors.erase(std::find(actors.begin(), actors.end(), b));
    EXPECT_EQ(bound(), 7000.0f);
    a->setCharacterElement(nullptr);
    // With neither large definition held, only the small ranges of other characters remain. The
    // check against 0 shows that the bound is known again and not -1.
    EXPECT_LT(bound(), 5000.0f);
    EXPECT_GE(bound(), 0.0f);

    // More definitions in use than the table holds: untold until they are
    // gone, whichever order they go in.
    std::vector<pgmGAcCharacter*> crowd;
    // Each spawn binds a new definition, which makes 80 different ones in use at the same time.
    for (int32_t i = 0; i < 80; ++i)
        crowd.push_back(spawn(("c" + std::to_string(i)).c_str(), 0.0f, float(i), 0.0f));
    setRange(crowd[0]->getCharacterElement(), 6000.0f);
    EXPECT_EQ(bound(), -1.0f);
    // Odd characters let go from the back and even ones from the front, so bindings leave in mixed
    // order. Characters 2 to 38 move to ofA, and only crowd[0] keeps its own definition.
    for (int32_t i = 79; i >= 1; i -= 2)
        crowd[size_t(i)]->setCharacterElement(nullptr);
    for (int32_t i = 2; i < 80; i += 2)
        crowd[size_t(i)]->setCharacterElement(i < 40 ? ofA : nullptr);
    // Two definitions are left in use, ofA with 19 holders and that of crowd[0]. The larger range,
    // 6500 against 6000, must win.
    setRange(ofA, 6500.0f);
    EXPECT_EQ(bound(), 6500.0f);
}

TEST_F(CharacterQueryTest, StateAccessorsInfosAndResistance)
{
    pgmGAcCharacter* hero = spawn("hero", 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(pgmGetCharacterStateValue(nullptr, 4), -1);
    pgmSetCharacterStateValue(hero, pliECharacterStateType_VISIBILITY, 3);
    EXPECT_TRUE(pgmIsCorpseHidden(hero));
    // The resolved-character form reads the same kept state, and -1 without one.
    EXPECT_EQ(pgmGetCharacterStateValue(*hero, pliECharacterStateType_VISIBILITY), 3);
    pgmGAcCharacter* stateless = spawn("stateless", 50.0f, 0.0f, 0.0f);
    // Only the character's link is dropped; the state is still listed in states, so TearDown frees
    // it.
    stateless->setCharacterState(nullptr);
    EXPECT_EQ(pgmGetCharacterStateValue(*stateless, pliECharacterStateType_VISIBILITY), -1);
    EXPECT_EQ(pgmGetCharacterStateValue(stateless, pliECharacterStateType_VISIBILITY), -1);
    EXPECT_EQ(pgmGetAnimationSpeedFactor(hero), 1.0f);
    EXPECT_EQ(pgmGetAnimationSpeedFactor(nullptr), 1.0f);

    pgmAddCharacterEffectInfo(hero, "Burn", 0, false);
    pgmAddCharacterEffectInfo(hero, "Hit", 0, true); // the fight's debug events are off
    // The flag is static and would outlive this test, so it is switched back right after the one
    // call that needs it.
    pgmFightManager::s_debugEvents = true;
    pgmAddCharacterEffectInfo(hero, "Hit", 0, true);
    pgmFightManager::s_debugEvents = false;
    const auto& infos = pgmGetCharacterState(hero)->getQuickInfos();
    // Three calls leave two entries, since the first "Hit" came while debug events were off. The
    // check is fatal because the lines below index both entries.
    ASSERT_EQ(infos.getCount(), 2);
    EXPECT_STREQ(infos[0].text.c_str(), "#GUI_EFFECT_Burn");
    EXPECT_STREQ(infos[1].text.c_str(), "DBGEvent - Hit");
    EXPECT_EQ(infos[1].kind, 8);

    // A resistance of 1 holds except on the top draw; 0 never holds.
    pgmGetCharacterState(hero)->setAttributeBase(pliLibECharacterAttribute_RESIST_REACTION_ALL, 1.0f);
    // A fixed seed makes the draw repeatable, so this check cannot hit the top draw by chance in
    // some runs.
    CommonCore::randomSeed(3);
    EXPECT_TRUE(pgmRollReactionResistance(hero, 1, false));
    pgmGetCharacterState(hero)->setAttributeBase(pliLibECharacterAttribute_RESIST_REACTION_ALL, 0.0f);
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(pgmRollReactionResistance(hero, 5, true));
}
} // namespace

namespace
{
// Needs no world or characters: the sector goes straight to the host's debug drawing, which
// records the lines.
class DebugSectorTest : public ZendelTest::HostTest
{
};

TEST_F(DebugSectorTest, SectorsDrawArcsStepsAndRadials)
{
    pgmDebugSector sector;
    sector.origin = {10, 0, 0};
    // Axes A and B span the plane of the arcs, and C is the direction in which the distances run.
    sector.axisA = {1, 0, 0};
    sector.axisB = {0, 1, 0};
    sector.axisC = {0, 0, 1};
    sector.distanceStart = 0.0f;
    sector.distanceEnd = 20.0f;
    sector.distanceStep = 20.0f;
    sector.angleStart = 0.0f;
    sector.angleEnd = kPi / 2.0f;
    sector.angleStep = kPi / 4.0f;
    sector.innerRadius = 1.0f;
    sector.outerRadius = 5.0f;
    sector.green = 200;
    sector.layer = 3;
    sector.fit = true;
    pgmDebugDrawSector(sector);
    // 3 angles x 2 distances: 6 radials, 8 arc pieces, 6 steps along axisC.
    const auto& lines = host.debugDraw().lines();
    // Angles 0, 45 and 90 degrees at distances 0 and 20 give 3 x 2 = 6 radials. The arcs have 2
    // gaps x 2 radii x 2 distances = 8 pieces, and 3 angles x 2 radii give 6 lines along C.
    ASSERT_EQ(lines.size(), 20u);
    // The first radial lies at angle 0 along axis A, from origin 10 plus the inner radius 1 to 10
    // plus the outer radius 5.
    EXPECT_EQ(lines[0].from[0], 11.0f);
    EXPECT_EQ(lines[0].to[0], 15.0f);
    EXPECT_EQ(lines[0].green, 200);
    EXPECT_EQ(lines[0].layer, 3);
    EXPECT_EQ(lines.back().to[2], 20.0f);
}
} // namespace

namespace
{
// Offers a small fixed scene and a host that records each ray query, so tests can check how often
// and from where the code asked.
class RayQueryTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        world = &host.scene().createWorld("Level");
        // A floor at z 0 (group 1) and a wall at x 50 to 60 (group 0x20) owned by object 7.
        host.physics().addBox({world, {-100, -100, -10}, {100, 100, 0}, 0x1, 0});
        host.physics().addBox({world, {50, -100, 0}, {60, 100, 100}, 0x20, 7});
    }
    ZendelHost::World* world = nullptr;
};

TEST_F(RayQueryTest, GroundAndSegmentsMeetTheMaskedGeometry)
{
    zdVec3 position{5, 5, 30};
    // The floor is 30 below, out of reach for a probe of 20. The failure must leave the position
    // as it was, since the next call starts from it.
    EXPECT_FALSE(pgmFindGroundPosition(world, position, 20.0f));
    EXPECT_EQ(position.z, 30.0f);
    ASSERT_TRUE(pgmFindGroundPosition(world, position, 40.0f));
    EXPECT_EQ(position.z, 0.0f);

    zdVec3 hit;
    uint32_t visible = 0;
    pgmAddRaycastModeMask(1, visible); // VISIBLE: 0x61
    ASSERT_TRUE(pgmRaycastSegment(world, {0, 0, 50}, {100, 0, 50}, &hit, visible, false, nullptr));
    EXPECT_FLOAT_EQ(hit.x, 50.0f);
    // The same segment with only the floor's group in the mask passes through the wall.
    EXPECT_FALSE(pgmRaycastSegment(world, {0, 0, 50}, {100, 0, 50}, &hit, 0x1, false, nullptr));
    // A miss both ways asks twice, the second time from the end.
    EXPECT_FALSE(pgmRaycastSegment(world, {0, 0, 50}, {40, 0, 50}, nullptr, visible, true, nullptr));
    // Two ground probes, one hit, one masked miss and two for the miss both ways make 6. The last
    // one starts at the end, x 40, and points back along -X.
    ASSERT_EQ(host.physics().queries().size(), 6u);
    EXPECT_EQ(host.physics().queries().back().origin[0], 40.0f);
    EXPECT_EQ(host.physics().queries().back().direction[0], -1.0f);
    // A too-short segment asks nothing.
    EXPECT_FALSE(pgmRaycastSegment(world, {0, 0, 50}, {0.0005f, 0, 50}, &hit, visible, true, nullptr));
    EXPECT_EQ(host.physics().queries().size(), 6u);
}
} // namespace

namespace
{
TEST_F(CharacterQueryTest, PlayerTypeExcludesTheOtherPlayerCharacter)
{
    pgmGAcCharacter* hero = spawn("hero", 0.0f, 0.0f, 0.0f);
    pgmGAcCharacter* mira = spawn("mira", 10.0f, 0.0f, 0.0f);
    pgmGAcCharacter* orc = spawn("orc", 20.0f, 0.0f, 0.0f);
    // The type belongs to the definition, and each spawned character has its own, so orc keeps the
    // default type.
    hero->getCharacterElement()->type = pliLibECharacterType_PLAYER;
    mira->getCharacterElement()->type = pliLibECharacterType_PLAYER;
    // Without a game state every character of PLAYER type counts.
    EXPECT_TRUE(pgmIsPlayerTypeCharacter(mira));
    EXPECT_FALSE(pgmIsPlayerTypeCharacter(orc));
    // Which character is controlled is known only to the game state, so without one the answer is
    // null.
    EXPECT_EQ(pgmGetControlledCharacter(world), nullptr);

    ZendelHost::EngineObject& object = host.scene().createObject(*world, pgmGAcGameState::kObjectName);
    auto* gameState =
        static_cast<pgmGAcGameState*>(gcoGameObjectDefinition::createByNameWithArg("GameState", object.getHandle()));
    ASSERT_NE(gameState, nullptr);
    // Entered with the characters so that TearDown releases and destroys it as well.
    actors.push_back(gameState);
    ASSERT_TRUE(gameState->addPlayerCharacter(hero));
    ASSERT_TRUE(gameState->addPlayerCharacter(mira));
    gameState->setControlledIndex(0);
    EXPECT_EQ(pgmGetControlledCharacter(world), hero);
    EXPECT_TRUE(pgmIsPlayerTypeCharacter(hero));
    EXPECT_FALSE(pgmIsPlayerTypeCharacter(mira)); // the other player character
    // Exclusion follows the controlled index: of the two registered characters only the controlled
    // one counts, so both answers swap.
    gameState->setControlledIndex(1);
    EXPECT_FALSE(pgmIsPlayerTypeCharacter(hero));
    EXPECT_TRUE(pgmIsPlayerTypeCharacter(mira));

    // Set on mira, who is controlled at this point with index 1; the world query has to go through
    // the game state to reach her state.
    pgmGetCharacterState(mira)->setAttributeBase(pliLibECharacterAttribute_FEATS_EXP_BONUS, 0.25f);
    EXPECT_EQ(pgmGetControlledExpBonus(world), 0.25f);
}
} // namespace
