/*
 * Free functions that answer questions about actors and the space around them: angles, local
 * frames, distances, ray casts, attributes, stances and reaction actions. They hold no data of
 * their own; values come from the arguments, from the character's definition and state, or from
 * host services fetched at each call. Most character queries pass through one lookup of the
 * actor's state or definition and fall back to a neutral value when it is absent. Stance and
 * action numbers flow through plain switches, with stances of older data first translated by name.
 * Angles are in radians, and yaw is measured from +X towards +Y.
 */
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdRandom.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiPhysicsService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmAction.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Movement/pgmClearanceTest.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Utils/pgmMatrixFromEulerAngles.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ZendelGame
{
using CommonCore::zdVec3;

namespace
{
constexpr float kCharacterUtilsPi = CommonCore::kPi;
constexpr float kTwoPi = CommonCore::kTwoPi;
// Lengths below this count as zero, so no direction is derived by dividing by them; the debug
// drawing applies the same limit to its step.
constexpr float kNearZero = 0.001f;

const pliCharacter* characterUtilsDefinitionOf(const gcoGameActor* actor)
{
    // The const_cast is there because fromActor takes a mutable actor; the character is only read
    // here. An actor that is no character has no definition.
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor));
    return character ? character->getCharacterElement() : nullptr;
}

const pliCollision* collisionOf(const gcoGameActor* actor)
{
    // Null has two causes, no definition or a definition without collision data, and callers treat
    // both as a capsule of zeros.
    const pliCharacter* definition = characterUtilsDefinitionOf(actor);
    return definition ? definition->collision.get() : nullptr;
}

// The yaw from b to a, 0 when they stand at one point.
float yawTowards(const gcoGameActor& from, const gcoGameActor& to)
{
    // The starting 0 matters: pgmComputeYaw leaves its output untouched when the two points
    // coincide horizontally.
    float yaw = 0.0f;
    pgmComputeYaw(yaw, from.getPosition(), to.getPosition());
    return yaw;
}
} // namespace

// --- angles and vectors

float pgmAngleDifference(float a, float b)
{
    // The signed turn that leads from a to b, from -pi to pi. fmod keeps the sign of b - a and
    // brings it within one turn, so a single correction is enough. With a = 0.1 and b = 6.2 the
    // remainder 6.1 exceeds pi and becomes about -0.18: the short way is backwards.
    float x = std::fmod(b - a, kTwoPi);
    if (x > kCharacterUtilsPi)
        x -= kTwoPi;
    else if (x < -kCharacterUtilsPi)
        x += kTwoPi;
    return x;
}

// Brings an angle into the turn that starts at 0. fmod keeps the sign of its input, hence the
// added turn for negatives: -pi/2 becomes 3pi/2.
float pgmWrapAngle(float a)
{
    float x = std::fmod(a, kTwoPi);
    if (x < 0.0f)
        x += kTwoPi;
    return x;
}

// Rounding can push a cosine computed from a quotient slightly past 1 or -1, where std::acos gives
// NaN; such values are taken as the nearest limit.
float pgmSafeAcos(float c)
{
    if (c > 1.0f)
        return 0.0f;
    if (c < -1.0f)
        return kCharacterUtilsPi;
    return std::acos(c);
}

// Horizontal heading from one point to the other, as 0 to 2pi; z is ignored. On false, out keeps
// its earlier value, so a caller must set it beforehand or check the result.
bool pgmComputeYaw(float& out, const zdVec3& from, const zdVec3& to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length < kNearZero)
        return false;
    // The arc cosine gives only 0 to pi, so the sign is taken from y. Towards (0, -2) from the
    // origin the cosine is 0, the angle pi/2 is negated, and wrapping gives 3pi/2.
    float yaw = pgmSafeAcos(dx / length);
    if (to.y < from.y)
        yaw = -yaw;
    out = pgmWrapAngle(yaw);
    return true;
}

// Elevation of the line between the points, with the same contract as pgmComputeYaw: out is
// untouched on false. A downward pitch comes out near 2pi rather than negative, so compare pitches
// through pgmAngleDifference.
bool pgmComputePitch(float& out, const zdVec3& from, const zdVec3& to)
{
    const float distance = (to - from).length();
    if (distance < kNearZero)
        return false;
    // Horizontal distance over full distance is the cosine of the elevation. One unit across and
    // one down gives pi/4, negated and wrapped to 7pi/4, about 5.50.
    float pitch = pgmSafeAcos(pgmDistance2D(from, to) / distance);
    if (from.z > to.z)
        pitch = -pitch;
    out = pgmWrapAngle(pitch);
    return true;
}

float pgmLength2DSquared(const zdVec3& v) { return v.x * v.x + v.y * v.y; }

float pgmLength2D(const zdVec3& v) { return std::sqrt(pgmLength2DSquared(v)); }

float pgmDistance2DSquared(const zdVec3& a, const zdVec3& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

float pgmDistance2D(const zdVec3& a, const zdVec3& b) { return std::sqrt(pgmDistance2DSquared(a, b)); }

// The angle between v and +X, signed by y, from -pi to pi. The length includes z, so for a vector
// with height this is the angle in space and not the horizontal heading. A y of 0 takes the
// negative branch: (-1, 0, 0) gives -pi.
float pgmVectorAngle(const zdVec3& v)
{
    const float length = v.length();
    if (length == 0.0f)
        return 0.0f;
    const float angle = pgmSafeAcos(v.x / length);
    return v.y / length > 0.0f ? angle : -angle;
}

// 1 when b lies straight ahead along a's X axis, 0 at its side, -1 straight behind, with height
// counted in. A missing actor or two actors at one point also give 0, which a caller cannot tell
// from a target at the side.
float pgmFacingCosine(const gcoGameActor* a, const gcoGameActor* b)
{
    if (!a || !b)
        return 0.0f;
    const zdVec3 axis = a->getAxisX();
    const zdVec3 toB = b->getPosition() - a->getPosition();
    const float lengths = axis.length() * toB.length();
    return lengths > 0.0f ? axis.dot(toB) / lengths : 0.0f;
}

float pgmAngleInActorFrame(const gcoGameActor& actor, const zdVec3& v)
{
    // Zero along the actor's X axis and positive towards its negative Y axis, the opposite turning
    // sense to yaw. v needs no normalising, since atan2 depends on the ratio of the two products.
    return std::atan2(-v.dot(actor.getAxisY()), v.dot(actor.getAxisX()));
}

// --- frames

CommonCore::zdMatrix44 pgmMatrixFromEulerDegrees(float x, float y, float z)
{
    return pgmMatrixFromEulerAngles(x * CommonCore::kDegreesToRadians, y * CommonCore::kDegreesToRadians,
                                    z * CommonCore::kDegreesToRadians);
}

// Completes a direction to a frame of unit vectors, with right kept horizontal. For +X, right is
// (0, -1, 0) and up is (0, 0, 1). For straight up, right stays (0, -1, 0) and up becomes (-1, 0,
// 0).
void pgmMakeBasisFromDirection(const zdVec3& direction, zdVec3& right, zdVec3& up)
{
    const float length = direction.length();
    // A zero direction is taken as +X, the frame the basis starts from.
    const zdVec3 n = length > 0.0f ? direction / length : zdVec3{1.0f, 0.0f, 0.0f};
    const zdVec3 horizontal{n.y, -n.x, 0.0f};
    const float horizontalLength = horizontal.length();
    // A vertical direction has no horizontal normal: it keeps the right of +X.
    right = horizontalLength > 0.0f ? horizontal / horizontalLength : zdVec3{0.0f, -1.0f, 0.0f};
    // right and n are perpendicular unit vectors, so their cross product already has length 1.
    up = right.cross(n);
}

// Components of v along the direction, to its right and upwards. The direction itself is not
// normalised for the first product, so that component is a distance only when the caller passes a
// unit vector.
zdVec3 pgmToBasisCoordinates(const zdVec3& v, const zdVec3& direction)
{
    zdVec3 right;
    zdVec3 up;
    pgmMakeBasisFromDirection(direction, right, up);
    return {v.dot(direction), v.dot(right), v.dot(up)};
}

zdVec3 pgmLocalToWorldDirection(const gcoGameActor& actor, const zdVec3& local)
{
    // Local coordinates are x to the right (negative Y axis), y forward (X axis) and z up. A local
    // (0, 2, 0) is therefore two units ahead of the actor.
    return actor.getAxisX() * local.y - actor.getAxisY() * local.x + actor.getAxisZ() * local.z;
}

zdVec3 pgmLocalToWorldPosition(const gcoGameActor& actor, const zdVec3& local)
{
    return actor.getPosition() + pgmLocalToWorldDirection(actor, local);
}

zdVec3 pgmWorldToLocalDirection(const gcoGameActor& actor, const zdVec3& v)
{
    // The reverse of pgmLocalToWorldDirection, with the same swap of axes. Plain dot products undo
    // it only while the actor's axes are perpendicular and of unit length.
    return {-v.dot(actor.getAxisY()), v.dot(actor.getAxisX()), v.dot(actor.getAxisZ())};
}

// --- shape tests

bool pgmIsWithinCylinder(const zdVec3& a, const zdVec3& b, float radius, float halfHeight)
{
    // The height limit is inclusive and the radius is not, so a radius of 0 contains no point, not
    // even the centre.
    if (std::fabs(a.z - b.z) > halfHeight)
        return false;
    return pgmDistance2D(a, b) < radius;
}

bool pgmIsInSector(const zdVec3& offset, const zdVec3& direction, float angle, float radius, float minZ, float maxZ)
{
    // offset is the tested point relative to the sector's apex, so minZ and maxZ are relative
    // heights too. The height and radius tests come first because they need no square root.
    if (offset.z < minZ || offset.z > maxZ)
        return false;
    const float offsetLength2 = pgmLength2DSquared(offset);
    if (offsetLength2 > radius * radius)
        return false;
    const float directionLength = pgmLength2D(direction);
    // Without a horizontal offset or direction there is no angle to compare.
    if (offsetLength2 == 0.0f || directionLength == 0.0f)
        return false;
    const float cosine =
        (offset.x * direction.x + offset.y * direction.y) / (std::sqrt(offsetLength2) * directionLength);
    // angle is the full opening in radians, from 0 to 2pi, half to each side of the direction. An
    // opening of pi/2 asks for a cosine above cos(pi/4), about 0.707. The edge itself is outside,
    // while the radius limit above is inclusive.
    return cosine > std::cos(angle * 0.5f);
}

float pgmSegmentDistanceSquared(const zdVec3& start, const zdVec3& direction, float length, const zdVec3& point,
                                float& t)
{
    // direction must have unit length and length must be that of the segment. t returns the
    // position of the point's projection as a fraction of the segment and is not clamped: below 0
    // or above 1 it tells which end was nearest.
    const zdVec3 d = point - start;
    if (length < kNearZero)
    {
        t = 0.0f;
        return d.squaredLength();
    }
    const float o = d.dot(direction);
    t = o / length;
    if (t < 0.0f)
        return d.squaredLength();
    if (t > 1.0f)
        return (point - (start + direction * length)).squaredLength();
    // Pythagoras: the squared distance to the start less the squared projection. From the origin
    // along +X with length 10, the point (4, 3, 0) gives t = 0.4 and 25 - 16 = 9. Rounding may
    // bring the difference just under 0, which would become NaN in pgmSegmentDistance, hence the
    // floor.
    return std::max(d.squaredLength() - o * o, 0.0f);
}

float pgmSegmentDistance(const zdVec3& start, const zdVec3& direction, float length, const zdVec3& point, float& t)
{
    return std::sqrt(pgmSegmentDistanceSquared(start, direction, length, point, t));
}

float pgmDistanceToSegment(const zdVec3& a, const zdVec3& b, const zdVec3& point, float& t)
{
    const zdVec3 ab = b - a;
    const float length = ab.length();
    // A segment shorter than the threshold is a point: its direction is not used.
    const zdVec3 direction = length >= kNearZero ? ab / length : zdVec3{};
    return pgmSegmentDistance(a, direction, length, point, t);
}

// --- interpolation

float pgmSmoothstep(float t) { return 3.0f * t * t - 2.0f * t * t * t; }

// Eases from a to b as x goes from lo to hi. With a = 10, b = 20, lo = 0, hi = 4 and x = 1, the
// fraction 0.25 smooths to 0.15625 and gives 11.5625. x is not clamped, and the curve turns back
// outside the range, so callers must keep x between the limits.
float pgmSmoothInterpolate(float a, float b, float lo, float hi, float x)
{
    // An empty range becomes a step at lo, which avoids dividing by zero.
    if (hi == lo)
        return x < lo ? a : b;
    return a + (b - a) * pgmSmoothstep((x - lo) / (hi - lo));
}

// --- ground and ray queries

bool pgmFindGroundPosition(Zendel::zdiWorld* world, zdVec3& position, float maxDistance)
{
    // position is both the start of the search and its result. It changes only when ground is
    // found; without a physics service the answer is false and it stays as it was.
    Zendel::zdiPhysicsService* physics = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPhysicsService);
    if (!physics)
        return false;
    const float origin[3] = {position.x, position.y, position.z};
    const float down[3] = {0.0f, 0.0f, -1.0f};
    Zendel::zdiPhysicsHit hit;
    const bool found = physics->findGround(world, &hit, origin, down, maxDistance, 1);
    if (found)
        position = {hit.position[0], hit.position[1], hit.position[2]};
    return found;
}

bool pgmRaycastSegment(Zendel::zdiWorld* world, const zdVec3& from, const zdVec3& to, zdVec3* hit, uint32_t mask,
                       bool bothWays, const gcoGameActor* ignored)
{
    // hit may be null when only the yes or no matters, and is written only on a hit. A segment too
    // short to have a direction counts as unobstructed.
    Zendel::zdiPhysicsService* physics = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPhysicsService);
    const zdVec3 delta = to - from;
    const float length = delta.length();
    if (!physics || length < kNearZero)
        return false;
    // An id of 0 is passed when there is no actor to ignore.
    const Zendel::zdiEngineId ignoredObject = ignored ? ignored->getEngineId() : 0;
    const zdVec3 direction = delta / length;
    Zendel::zdiPhysicsHit found;
    const float forward[3] = {direction.x, direction.y, direction.z};
    const float start[3] = {from.x, from.y, from.z};
    bool met = physics->rayCast(world, &found, start, forward, length, ignoredObject, mask);
    // The second cast runs only if the first met nothing, from the far end back over the same
    // length. A hit found this way is therefore the first one seen from to, not from from.
    if (!met && bothWays)
    {
        const float backward[3] = {-direction.x, -direction.y, -direction.z};
        const float end[3] = {to.x, to.y, to.z};
        met = physics->rayCast(world, &found, end, backward, length, ignoredObject, mask);
    }
    if (met && hit)
        *hit = {found.position[0], found.position[1], found.position[2]};
    return met;
}

// --- ray-cast masks

void pgmAddRaycastModeMask(int32_t mode, uint32_t& mask)
{
    // The bits are added to the mask and nothing is cleared, so modes can be combined: mode 1 on a
    // mask of 0x04 gives 0x65. Mode 0 and modes outside the table leave the mask as it is.
    static constexpr uint32_t kBits[] = {0x00, 0x61, 0x7B, 0x63, 0x73, 0x6B};
    if (mode >= 0 && mode < int32_t(sizeof(kBits) / sizeof(kBits[0])))
        mask |= kBits[mode];
}

// --- debug drawing

void pgmDebugDrawSteps(float start, float end, float step, float& stepSize, int32_t& count, bool fit)
{
    // A zero or negative step would divide by zero or count backwards; it becomes one step of size
    // 0, which keeps the drawing loops finite.
    if (step <= kNearZero)
    {
        stepSize = 0.0f;
        count = 1;
        return;
    }
    const float n = (end - start) / step;
    if (fit)
    {
        // The count is rounded down and the step stretched so that the last one lands on the end:
        // 0 to 10 by 3 gives 3 steps of 3.33. At least one step is kept, as the next line divides
        // by the count.
        count = std::max(static_cast<int32_t>(n), 1);
        stepSize = (end - start) / static_cast<float>(count);
    }
    else
    {
        // Here the step is kept and the count covers the rest: 0 to 10 by 3 gives 4 steps, the
        // last reaching 12. pgmDebugDrawSector cuts such an overshoot back to the end.
        count = static_cast<int32_t>(n + 1.0f);
        stepSize = step;
    }
}

void pgmDebugDrawSector(const pgmDebugSector& sector)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return;
    float distanceSize = 0.0f;
    float angleSize = 0.0f;
    int32_t distanceCount = 0;
    int32_t angleCount = 0;
    pgmDebugDrawSteps(sector.distanceStart, sector.distanceEnd, sector.distanceStep, distanceSize, distanceCount,
                      sector.fit);
    pgmDebugDrawSteps(sector.angleStart, sector.angleEnd, sector.angleStep, angleSize, angleCount, sector.fit);
    // Cylindrical coordinates: axisA and axisB span the plane of the angle, and axisC carries the
    // distance along the axis.
    auto point = [&](float angle, float radius, float distance)
    {
        return sector.origin + sector.axisA * (std::cos(angle) * radius) + sector.axisB * (std::sin(angle) * radius) +
               sector.axisC * distance;
    };
    auto line = [&](const zdVec3& from, const zdVec3& to)
    {
        const float a[3] = {from.x, from.y, from.z};
        const float b[3] = {to.x, to.y, to.z};
        draw->drawLine(a, b, sector.red, sector.green, sector.blue, 255, sector.layer);
    };
    // Both loops include their count, since n steps have n + 1 edges. Each pass joins its points
    // to those of the previous angle and distance, so the first pass of either loop has nothing to
    // join and skips that part.
    for (int32_t i = 0; i <= angleCount; ++i)
    {
        const float angle = std::min(sector.angleStart + float(i) * angleSize, sector.angleEnd);
        const float previousAngle = std::min(sector.angleStart + float(i - 1) * angleSize, sector.angleEnd);
        for (int32_t j = 0; j <= distanceCount; ++j)
        {
            const float distance = std::min(sector.distanceStart + float(j) * distanceSize, sector.distanceEnd);
            const zdVec3 inner = point(angle, sector.innerRadius, distance);
            const zdVec3 outer = point(angle, sector.outerRadius, distance);
            if (i > 0)
            {
                line(point(previousAngle, sector.innerRadius, distance), inner);
                line(point(previousAngle, sector.outerRadius, distance), outer);
            }
            if (j > 0)
            {
                // The previous distance lies along axisC alone, so it is reached by stepping back
                // one size without computing the angle again.
                line(inner - sector.axisC * distanceSize, inner);
                line(outer - sector.axisC * distanceSize, outer);
            }
            line(inner, outer);
        }
    }
}

// --- characters

gcoGameActor* pgmGetCharacterTarget(gcoGameActor* actor, int32_t kind)
{
    // The meaning of kind belongs to the character's getTargetByType; an actor that is no
    // character has no target.
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    return character ? character->getTargetByType(kind) : nullptr;
}

pgmGAcCharacter* pgmGetControlledCharacter(Zendel::zdiWorld* world)
{
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(world);
    return gameState ? gameState->getControlledCharacter() : nullptr;
}

// An actor that is no character counts with a range of 100, whereas a character whose definition
// lacks fight data gets 0 from pgmGetDefinitionMeleeRange. Both values enter
// pgmGetCharacterEdgeDistance.
float pgmGetMeleeRange(const gcoGameActor* actor)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor));
    return character ? pgmGetMeleeRange(*character) : 100.0f;
}

float pgmGetMeleeRange(const pgmGAcCharacter& character)
{
    return pgmGetDefinitionMeleeRange(character.getCharacterElement());
}

float pgmGetDefinitionMeleeRange(const pliCharacter* definition)
{
    return definition && definition->fight.get() ? float(definition->fight->meleeRange) : 0.0f;
}

float pgmGetCharacterEdgeDistance(const gcoGameActor* a, const gcoGameActor* b)
{
    // -1 marks a missing actor, as a real result is at least 0. Callers that compare with an upper
    // limit must rule it out first.
    if (!a || !b)
        return -1.0f;
    const float distance = pgmDistance2D(a->getPosition(), b->getPosition());
    // Horizontal gap left between the two melee ranges: 500 apart with ranges 80 and 100 leaves
    // 320. Overlapping ranges give 0.
    return std::max(0.0f, distance - pgmGetMeleeRange(a) - pgmGetMeleeRange(b));
}

bool pgmIsPlayerTypeCharacter(const gcoGameActor* actor)
{
    // The definition must be that of a player before the party matters. After that the answer is
    // true except for one actor, the first party member who is not under control.
    const pliCharacter* definition = characterUtilsDefinitionOf(actor);
    if (!definition || !definition->isPlayer())
        return false;
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(actor->getWorld());
    if (!gameState)
        return true;
    // The other player character: the first of the party that is not controlled.
    const pgmGAcCharacter* controlled = gameState->getControlledCharacter();
    // The loop ends at the first member that is present and not controlled, so later members are
    // not looked at and get true, as does the controlled one. If no such member exists, every
    // player definition counts.
    for (uint32_t i = 0; i < gameState->getPlayerCharacterCount(); ++i)
    {
        const pgmGAcCharacter* member = gameState->getPlayerCharacter(i);
        if (member && member != controlled)
            return member != actor;
    }
    return true;
}

bool pgmIsBehind(const gcoGameActor* a, const gcoGameActor* b)
{
    if (!a || !b)
        return false;
    // True when the direction from b to a is more than a quarter turn from b's yaw. With b facing
    // +X and a at -X of it the difference is pi. At one point the direction is taken as 0, so the
    // answer then depends on b's yaw alone.
    return std::fabs(pgmAngleDifference(b->getRotation().z, yawTowards(*b, *a))) > 1.5707963705062866f;
}

int32_t pgmGetRelativeSide(const gcoGameActor* a, const gcoGameActor* b)
{
    if (!a || !b)
        return 0;
    // The side of b on which a stands, from b's own view. A positive difference is a turn towards
    // +Y, which is b's left: with b facing +X and a at +Y, d is about 1.57, between both limits,
    // and gives 3. 0 is returned only for a missing actor. The numbers are the ones
    // pgmReactionActionType expects as its side.
    const float d = pgmAngleDifference(b->getRotation().z, yawTowards(*b, *a));
    if (std::fabs(d) < 1.0995574f) // 63 degrees
        return 1;                  // FRONT
    if (std::fabs(d) > 2.0420351f) // 117 degrees
        return 4;                  // BACK
    return d > 0.0f ? 3 : 2;       // LEFT : RIGHT
}

void pgmGetCharacterBodyFrame(const gcoGameActor& actor, zdVec3& centre, zdVec3& up, float& radius)
{
    // Without collision data the sizes are 0 and the frame shrinks to the actor's position.
    const pliCollision* collision = collisionOf(&actor);
    const float zOffset = collision ? float(collision->capsuleZOffset) : 0.0f;
    const float height = collision ? float(collision->capsuleHeight) : 0.0f;
    radius = collision ? float(collision->capsuleRadius) : 0.0f;
    const float visibleHeight = pgmGetCharacterAttribute(&actor, pliLibECharacterAttribute_DETECTION_VISIBILITY_HEIGHT);
    const zdVec3 axisZ = actor.getAxisZ();
    // Measured along the actor's own Z axis, so the frame tilts with it. A z offset of 10 and a
    // radius of 40 put the point 30 from the position.
    centre = actor.getPosition() + axisZ * (zOffset + 0.5f * radius);
    // up is not a unit vector: its length is the capsule height scaled by the visibility
    // attribute. That attribute reads 0 for an actor without a state, which leaves up as a zero
    // vector.
    up = axisZ * (height * visibleHeight);
}

float pgmGetCharacterVisibleHeight(const gcoGameActor& actor, float& zOffset)
{
    const pliCollision* collision = collisionOf(&actor);
    zOffset = collision ? float(collision->capsuleZOffset) : 0.0f;
    const float height = collision ? float(collision->capsuleHeight) : 0.0f;
    const float radius = collision ? float(collision->capsuleRadius) : 0.0f;
    const float visibleHeight = pgmGetCharacterAttribute(&actor, pliLibECharacterAttribute_DETECTION_VISIBILITY_HEIGHT);
    // The capsule height here excludes its two round ends, so both radii are added before scaling.
    // The offset is not scaled: radius 40, height 100, visibility 0.5 and offset 10 give 180 * 0.5
    // + 10 = 100. zOffset is also handed back so that the caller can find the lower end.
    return (2.0f * radius + height) * visibleHeight + zOffset;
}

float pgmGetAnimationSpeedFactor(const gcoGameActor* actor)
{
    // An actor without a state runs at 1, the neutral factor, so the result can be multiplied in
    // without a check.
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    return state ? state->getFastMotion() : 1.0f;
}

float pgmGetControlledExpBonus(Zendel::zdiWorld* world)
{
    // With no controlled character the null passes down to pgmGetCharacterState and the bonus
    // comes back as 0.
    return pgmGetCharacterAttribute(pgmGetControlledCharacter(world), pliLibECharacterAttribute_FEATS_EXP_BONUS);
}

bool pgmRollReactionResistance(const gcoGameActor* target, int32_t impactorType, bool behind)
{
    // Impactors 1 to 4 share the weapon resistance and 5 has its own for pushes; others rely on
    // the general one alone. behind selects the back or front attribute.
    float chance = 0.0f;
    if (pgmCharacterState* state = pgmGetCharacterState(target))
    {
        if (impactorType >= 1 && impactorType <= 4)
            chance = state->getAttribute(behind ? pliLibECharacterAttribute_RESIST_REACTION_MELEE_WEAPON_BACK
                                                : pliLibECharacterAttribute_RESIST_REACTION_MELEE_WEAPON_FRONT);
        else if (impactorType == 5)
            chance = state->getAttribute(behind ? pliLibECharacterAttribute_RESIST_REACTION_MELEE_PUSH_BACK
                                                : pliLibECharacterAttribute_RESIST_REACTION_MELEE_PUSH_FRONT);
        // The general resistance competes with the specific one and is not added: 0.3 and 0.5 give
        // a chance of 0.5.
        chance = std::max(chance, state->getAttribute(pliLibECharacterAttribute_RESIST_REACTION_ALL));
    }
    // A number is drawn even when the chance is 0, so each call advances the random sequence by
    // one. The strict comparison below keeps a chance of 0 from succeeding on a draw of 0.
    const float draw = static_cast<float>(CommonCore::randomDraw()) / static_cast<float>(CommonCore::kRandomMax);
    return chance > draw;
}

// --- character state accessors

pgmCharacterState* pgmGetCharacterState(const gcoGameActor* actor)
{
    // The one way from an actor to its state; the accessors that take an actor build on it and
    // inherit its tolerance of null. The state is mutable even though the actor is const, which
    // pgmSetCharacterStateValue relies on.
    if (!actor)
        return nullptr;
    // A character's own state is the final answer, even if null; the component search is for other
    // actors.
    if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor)))
        return character->getCharacterState();
    return static_cast<pgmCharacterState*>(actor->findComponent(&pgmCharacterState::s_classDefinition));
}

bool pgmIsActorDead(const gcoGameActor* actor)
{
    // A character answers for itself, which takes precedence over its state. Other actors are
    // judged by their state, and one without a state is not dead.
    if (const pgmGAcCharacter* character =
            actor ? pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor)) : nullptr)
        return character->isDead();
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    return state && state->isDead();
}

float pgmGetCharacterAttribute(const gcoGameActor* actor, int32_t index)
{
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    // 0 stands for a missing state as well as for an attribute that is 0.
    return state ? state->getAttribute(index) : 0.0f;
}

int32_t pgmGetCharacterStateValue(const gcoGameActor* actor, int32_t type)
{
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    // -1 tells a missing state apart from a state value of 0.
    return state ? state->getStateValue(type) : -1;
}

int32_t pgmGetCharacterStateValue(const pgmGAcCharacter& character, int32_t type)
{
    const pgmCharacterState* state = character.getCharacterState();
    return state ? state->getStateValue(type) : -1;
}

void pgmSetCharacterStateValue(const gcoGameActor* actor, int32_t type, int32_t value)
{
    // Without a state the value is dropped silently.
    if (pgmCharacterState* state = pgmGetCharacterState(actor))
        state->setStateValue(type, value);
}

bool pgmIsCorpseHidden(const gcoGameActor* actor)
{
    // An actor without a state reads -1 here and so is not hidden.
    return pgmGetCharacterStateValue(actor, pliECharacterStateType_VISIBILITY) == 3; // CORPSE_HIDDEN
}

void pgmAddCharacterEffectInfo(const gcoGameActor* actor, const char* name, int32_t kind, bool debug)
{
    if (!actor)
        return;
    if (debug)
    {
        Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
        if (!pgmFightManager::s_debugEvents || !host || host->isDebugEventsEnabled())
            return;
    }
    pgmCharacterState* state = pgmGetCharacterState(actor);
    if (!state)
        return;
    pgmCharacterQuickInfo info;
    // For debug entries the caller's kind is replaced by 8. The name is appended to the prefix, so
    // "BURN" becomes "#GUI_EFFECT_BURN"; a null or empty name leaves the prefix alone.
    info.kind = debug ? 8 : kind;
    info.text = debug ? "DBGEvent - " : "#GUI_EFFECT_";
    if (name && *name)
        info.text += name;
    state->addQuickInfo(info);
}

// --- stances and actions

namespace
{
using CharacterUtilsEntry = CommonCore::zdEnumDictionaryEntry;

// Stance numbers of data before version 808.
constexpr CharacterUtilsEntry kStancesA[] = {
    {"DESIRED_START", 0},      {"OFFENSIVE", 1},      {"DEFENSIVE", 2}, {"BERSERK", 3},      {"MELEE", 4},
    {"MELEELONG", 5},          {"RANGED", 6},         {"WOUNDED", 7},   {"FRIGHTENED", 8},   {"FRIGHTENEDSIT", 9},
    {"DESIRED_END", 10},       {"SLEEP", 11},         {"DYING", 12},    {"NORMAL", 13},      {"ALERT", 14},
    {"STEALTH", 15},           {"HURT", 16},          {"CHARGE", 17},   {"BLOCKING", 18},    {"ROLLING", 19},
    {"ROLLING_EXHAUSTED", 20}, {"LAST_DESIRED", 21},  {"ALL", 22},      {"CS_DISCREET", 23}, {"CS_NORMAL", 24},
    {"OBJECT_OPEN", 25},       {"OBJECT_CLOSED", 26}, {nullptr, 0},
};
// 808 to 834: CS_PARALYZED after CS_DISCREET.
constexpr CharacterUtilsEntry kStancesB[] = {
    {"DESIRED_START", 0},      {"OFFENSIVE", 1},     {"DEFENSIVE", 2},      {"BERSERK", 3},      {"MELEE", 4},
    {"MELEELONG", 5},          {"RANGED", 6},        {"WOUNDED", 7},        {"FRIGHTENED", 8},   {"FRIGHTENEDSIT", 9},
    {"DESIRED_END", 10},       {"SLEEP", 11},        {"DYING", 12},         {"NORMAL", 13},      {"ALERT", 14},
    {"STEALTH", 15},           {"HURT", 16},         {"CHARGE", 17},        {"BLOCKING", 18},    {"ROLLING", 19},
    {"ROLLING_EXHAUSTED", 20}, {"LAST_DESIRED", 21}, {"ALL", 22},           {"CS_DISCREET", 23}, {"CS_PARALYZED", 24},
    {"CS_NORMAL", 25},         {"OBJECT_OPEN", 26},  {"OBJECT_CLOSED", 27}, {nullptr, 0},
};
// 835 and 836: ASSASSIN and SHADOW after BERSERK.
constexpr CharacterUtilsEntry kStancesC[] = {
    {"DESIRED_START", 0}, {"OFFENSIVE", 1},      {"DEFENSIVE", 2},          {"BERSERK", 3},       {"ASSASSIN", 4},
    {"SHADOW", 5},        {"MELEE", 6},          {"MELEELONG", 7},          {"RANGED", 8},        {"WOUNDED", 9},
    {"FRIGHTENED", 10},   {"FRIGHTENEDSIT", 11}, {"DESIRED_END", 12},       {"SLEEP", 13},        {"DYING", 14},
    {"NORMAL", 15},       {"ALERT", 16},         {"STEALTH", 17},           {"HURT", 18},         {"CHARGE", 19},
    {"BLOCKING", 20},     {"ROLLING", 21},       {"ROLLING_EXHAUSTED", 22}, {"LAST_DESIRED", 23}, {"ALL", 24},
    {"CS_DISCREET", 25},  {"CS_PARALYZED", 26},  {"CS_NORMAL", 27},         {"OBJECT_OPEN", 28},  {"OBJECT_CLOSED", 29},
    {nullptr, 0},
};
} // namespace

// The tests run from oldest to newest, each relying on the ones before. The choice matters because
// numbers were reused: 4 is MELEE before 835 and ASSASSIN in 835 and 836. The returned tables are
// static and end with a null name.
const CommonCore::zdEnumDictionaryEntry* pgmActionStanceEnumForVersion(uint32_t dataVersion)
{
    if (dataVersion < 808)
        return kStancesA;
    if (dataVersion <= 834)
        return kStancesB;
    if (dataVersion <= 836)
        return kStancesC;
    return pliLibEActionStanceEnumDict;
}

int32_t pgmTranslateStance(uint32_t dataVersion, int32_t stance)
{
    const CommonCore::zdEnumDictionaryEntry* table = pgmActionStanceEnumForVersion(dataVersion);
    // Comparing the table pointers is enough to know that the number is already current.
    if (table == pliLibEActionStanceEnumDict)
        return stance;
    // The name is the bridge between numberings: 24 in data of version 800 is CS_NORMAL, and that
    // name is then looked up for its present value. A number or name without a match becomes
    // NORMAL.
    const char* name = CommonCore::findEnumNameByValue(table, stance);
    if (!name)
        return pliLibEActionStance_NORMAL; // "UNKNOWN" is no stance of today
    // Exact names only: today's dictionary is searched by plain comparison.
    for (const CharacterUtilsEntry* entry = pliLibEActionStanceEnumDict; entry->name; ++entry)
        if (std::strcmp(entry->name, name) == 0)
            return entry->value;
    return pliLibEActionStance_NORMAL;
}

// The action that leads into a stance, 0 when there is none. It takes current numbers: 4 is NORMAL
// here but MELEE or ASSASSIN in the older tables, so stances from older data must go through
// pgmTranslateStance first.
int32_t pgmStanceChangeActionType(int32_t stance)
{
    switch (stance)
    {
    case 1:
        return 26; // ALERTED: TO_ALERTED
    case 2:
        return 23; // OFFENSIVE: TO_OFFENSIVE
    case 4:
        return 25; // NORMAL: TO_NORMAL
    case 5:
        return 27; // STEALTH: TO_STEALTH
    case 6:
        return 28; // DYING: TO_DYING
    case 7:
        return 29; // DEAD: TO_DEAD
    case 17:
        return 34; // CS_DISCREET
    case 18:
        return 35; // CS_PARALYZED
    case 19:
        return 33; // CS_NORMAL
    case 20:
        return 36; // CS_COATED
    case 21:
        return 37; // CS_SEATED
    case 22:
        return 38; // CS_SEATED2
    case 24:
        return 39; // CS_DYING
    case 25:
        return 40; // CS_WOUNDED
    case 26:
        return 41; // CS_CHARGINGSPELL
    case 28:
        return 42; // CS_OFFENSIVE
    case 29:
        return 43; // CS_DEFENSIVE
    case 31:       // OBJECT_OPEN
    case 32:
        return 1; // OBJECT_CLOSED: NORMAL
    default:
        return 0;
    }
}

// The more general action to try when a type is unavailable, one step per call. Repeated calls end
// at 0: 58 leads to 55, 52, 46 and then 0. A new entry must not lead back to an earlier type, or a
// caller that repeats would not finish.
int32_t pgmFallbackActionType(int32_t type)
{
    switch (type)
    {
    case 47:       // HURT_RIGHT
    case 48:       // HURT_LEFT
    case 49:       // HURT_UP
    case 50:       // HURT_CLOSE
    case 51:       // HURT_PUSH
    case 52:       // HURT_BEHIND
    case 56:       // HURT_BLIND
    case 64:       // HURT_ARC
    case 65:       // HURT_COUNTERED
        return 46; // HURT
    case 53:
        return 47; // HURT_SIDELEFT: HURT_RIGHT
    case 54:
        return 48; // HURT_SIDERIGHT: HURT_LEFT
    case 55:
        return 52; // HURT_BEHINDPUSH: HURT_BEHIND
    case 57:       // HURT_EXPLOSION
    case 59:       // HURT_RANGED
    case 62:       // HURT_SHOCK
        return 51; // HURT_PUSH
    case 58:       // HURT_BEHINDEXPLOSION
    case 60:       // HURT_BEHINDRANGED
    case 63:       // HURT_BEHINDSHOCK
        return 55; // HURT_BEHINDPUSH
    default:
        break;
    }
    // The directional parries, dodges and counters from pgmReactionActionType drop straight to
    // their general action, which has no further fallback.
    if (type >= 71 && type <= 75)
        return 4; // PARRY
    if (type >= 76 && type <= 80)
        return 5; // DODGE
    if (type >= 83 && type <= 86)
        return 6; // COUNTER
    return 0;
}

// Chooses the action with which the struck character answers, from the attack result first and
// then the impactor. 0 means that no action fits. side uses the numbers of pgmGetRelativeSide and
// is read only for hurts; behind is read for hurts and dodges.
int32_t pgmReactionActionType(int32_t impactor, int32_t attackResult, int32_t side, bool behind)
{
    enum
    {
        NONE = 0,
        RIGHT = 1,
        LEFT = 2,
        UP = 3,
        CLOSE = 4,
        PUSH = 5,
        SHOCK = 6,
        ARC = 7,
        BLIND = 8,
        KNOCKOUT = 9,
        EXPLOSION = 10,
        RANGED = 11
    };
    switch (attackResult)
    {
    case 17: // TQX_HURT
        // These impactors are settled before the side is looked at, so a PUSH with side 4 but
        // behind false still gives 51. Four of them have a separate action for a blow from behind.
        switch (impactor)
        {
        case PUSH:
            return behind ? 55 : 51;
        case SHOCK:
            return behind ? 63 : 62;
        case ARC:
            return 64;
        case BLIND:
            return 56;
        case KNOCKOUT:
            return 61;
        case EXPLOSION:
            return behind ? 58 : 57;
        case RANGED:
            return behind ? 60 : 59;
        default:
            break;
        }
        // The side the blow comes from wins over the impactor.
        if (side == 4) // BACK
            return 52;
        if (side == 2) // RIGHT
            return 54;
        if (side == 3) // LEFT
            return 53;
        // Reached for side 1, or any side without its own action, so the impactor decides: RIGHT
        // from the front gives 47, but from side 4 it has already returned 52.
        switch (impactor)
        {
        case RIGHT:
            return 47;
        case LEFT:
            return 48;
        case UP:
            return 49;
        case CLOSE:
            return 50;
        default:
            return 0;
        }
    case 18: // TQX_PARRY
    case 19: // TQX_PARRYATT2
    case 20: // TQX_PARRYELEC
    case 21: // TQX_PARRYRANGED
        // Parries look at neither side nor behind. Impactors without a parry, such as BLIND or
        // KNOCKOUT, give 0.
        switch (impactor)
        {
        case RIGHT:
            return 71;
        case LEFT:
            return 72;
        case UP:
        case ARC:
            return 73;
        case CLOSE:
        case PUSH:
        case SHOCK:
        case RANGED:
            return 74;
        default:
            return 0;
        }
    case 22: // TQX_PARRY_COUNTER
    case 23: // TQX_DODGE_COUNTER
        // Both counters share the same actions; pgmCounterSkillPurpose is what tells them apart.
        // Unlike the parries, SHOCK and ARC have no action here.
        switch (impactor)
        {
        case RIGHT:
            return 83;
        case LEFT:
            return 84;
        case UP:
            return 85;
        case CLOSE:
        case PUSH:
        case RANGED:
            return 86;
        default:
            return 0;
        }
    case 24: // TQX_DODGE
        // A dodge from behind has one action whatever the impactor, even for those that would give
        // 0 below.
        if (behind)
            return 80;
        switch (impactor)
        {
        case RIGHT:
            return 76;
        case LEFT:
            return 77;
        case UP:
            return 78;
        // NONE is accepted here, so a dodge without a known impactor still gets an action.
        case NONE:
        case CLOSE:
        case PUSH:
        case BLIND:
        case EXPLOSION:
        case RANGED:
            return 79;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

int32_t pgmCounterSkillPurpose(int32_t attackResult)
{
    if (attackResult == 22) // TQX_PARRY_COUNTER
        return 18;          // PARRY_COUNTER
    if (attackResult == 23) // TQX_DODGE_COUNTER
        return 19;          // DODGE_COUNTER
    return 0;
}

bool pgmAttackResultMatches(int32_t required, int32_t actual)
{
    // The order matters: NONE is refused before ANY is accepted, so required 1 with actual 0 is
    // false.
    if (required == 0 || actual == 0) // NONE
        return false;
    if (required == 1 || actual == 1) // ANY
        return true;
    // The group works in one direction: required 15 accepts an actual 12, but required 12 does not
    // accept an actual 15.
    if (required == 15) // HURT_ANY: every hurt
        return actual == 15 || (actual >= 10 && actual <= 14) || actual == 16;
    return required == actual;
}

// --- sight and animation priorities

bool pgmHasClearSightTo(const gcoGameActor* a, const gcoGameActor* b)
{
    constexpr float kSightCosine = 0.3f;
    // b must lie within about 72.5 degrees of a's X axis, as the cosine has to exceed 0.3. Only
    // a's facing counts, so swapping the actors can change the answer. Two actors at one point
    // have a cosine of 0 and fail. The test comes before the sweep, which is then not run in vain.
    if (!a || !b || !(pgmFacingCosine(a, b) > kSightCosine))
        return false;
    pgmClearanceTest sweep;
    sweep.start = a->getPosition();
    sweep.end = b->getPosition();
    // The way is clear when the sweep from position to position reports nothing; a's own id goes
    // with it.
    return !sweep.run(a->getWorld(), a->getEngineId());
}

bool pgmSetAnimationBlendPriority(const gcoGameActor* character, const pgmAction* action, int32_t bodyPart,
                                  int32_t priority)
{
    constexpr int32_t kBodyParts = 4;
    // The range check guards the write into priorities below.
    if (!character || !action || bodyPart < 0 || bodyPart >= kBodyParts)
        return false;
    pgmAnimationRequest request;
    pgmAnimationRequest::init(request);
    // The request is rebuilt from the action, and the priority is set last so that this filling
    // cannot overwrite it.
    action->fillAnimationRequest(request);
    request.priorities[bodyPart] = priority;
    Zendel::zdiAnimationService* animations = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    // The cast requires pgmAnimationRequest to keep the same memory layout as zdiAnimationRequest;
    // a change to one must be matched in the other. Without an animation service the result is
    // false, otherwise it is the service's own answer.
    return animations &&
           animations->updateAnimationRequest(character->getEngineObject(), action->animationHandle,
                                              reinterpret_cast<const Zendel::zdiAnimationRequest*>(&request));
}
} // namespace ZendelGame
