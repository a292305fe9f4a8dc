#pragma once
// Free functions that the character code, fights, skills and behaviours
// share: angles and vectors in the world frame, actor frames, shape tests,
// smoothing, queries on characters (melee range, edge distance, side,
// facing, body frame, attributes and typed states), floating infos, and the
// tables that turn stances, attack results and impacts into action types.
// None keeps state.
//
// The world is Z-up. An actor's frame (getAxisX/Y/Z) has X forward, Y to its
// left, Z up. A yaw is the angle of a horizontal direction counter-clockwise
// from +X, in [0, 2pi). Local offsets given to an actor are (right, forward,
// up). 2-D distances use x and y only.
//
// Where a formula would divide by zero (coincident points, a zero or
// vertical direction, an empty interval) the function answers a defined
// value, stated with it; no function here answers NaN for finite input.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdVec3.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoGameActor;
class pgmAction;
class pgmCharacterState;
class pgmGAcCharacter;
struct pliCharacter;

// --- angles and vectors

// b - a wrapped into [-pi, pi].
float pgmAngleDifference(float a, float b);
// The yaw of the horizontal direction from -> to; false (out unchanged) when
// the horizontal distance is below 0.001.
bool pgmComputeYaw(float& out, const CommonCore::zdVec3& from, const CommonCore::zdVec3& to);
// The elevation of to seen from from (negative below), brought into [0, 2pi);
// false (out unchanged) when the 3-D distance is below 0.001.
bool pgmComputePitch(float& out, const CommonCore::zdVec3& from, const CommonCore::zdVec3& to);
float pgmLength2D(const CommonCore::zdVec3& v);
float pgmLength2DSquared(const CommonCore::zdVec3& v);
// The horizontal (x, y) distance of two positions, and its square.
float pgmDistance2D(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b);
float pgmDistance2DSquared(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b);
// An angle brought into [0, 2pi).
float pgmWrapAngle(float a);
// acos clamped: 0 above 1, pi below -1.
float pgmSafeAcos(float c);
// acos(v.x / |v|), negated unless v.y / |v| > 0; 0 for a zero vector.
float pgmVectorAngle(const CommonCore::zdVec3& v);
// The cosine between a's forward axis and the direction from a to b; 0 when
// either is null or they stand at one point.
float pgmFacingCosine(const gcoGameActor* a, const gcoGameActor* b);
// The angle of v in the actor's frame, positive to the actor's right.
float pgmAngleInActorFrame(const gcoGameActor& actor, const CommonCore::zdVec3& v);

// --- frames
// The rotation of Euler angles in degrees (see pgmMatrixFromEulerAngles).
CommonCore::zdMatrix44 pgmMatrixFromEulerDegrees(float x, float y, float z);
// right := the horizontal normal (n.y, -n.x, 0) of the unit direction n,
// up := right x n. A direction without horizontal part (vertical) takes the
// right of +X, (0, -1, 0); a zero direction gives the frame of +X.
void pgmMakeBasisFromDirection(const CommonCore::zdVec3& direction, CommonCore::zdVec3& right, CommonCore::zdVec3& up);
// (v . direction, v . right, v . up) with the basis of the direction.
CommonCore::zdVec3 pgmToBasisCoordinates(const CommonCore::zdVec3& v, const CommonCore::zdVec3& direction);
// local (right, forward, up) to a world direction: X.forward - Y.right + Z.up.
CommonCore::zdVec3 pgmLocalToWorldDirection(const gcoGameActor& actor, const CommonCore::zdVec3& local);
CommonCore::zdVec3 pgmLocalToWorldPosition(const gcoGameActor& actor, const CommonCore::zdVec3& local);
// A world direction to (right, forward, up) of the actor.
CommonCore::zdVec3 pgmWorldToLocalDirection(const gcoGameActor& actor, const CommonCore::zdVec3& v);

// --- shape tests
// Height difference at most halfHeight and horizontal distance below radius.
bool pgmIsWithinCylinder(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b, float radius, float halfHeight);
// offset (from the apex) within [minZ, maxZ], within radius horizontally, and
// inside the opening angle around the horizontal direction; false for a zero
// horizontal offset or direction.
bool pgmIsInSector(const CommonCore::zdVec3& offset, const CommonCore::zdVec3& direction, float angle, float radius,
                   float minZ, float maxZ);
// The squared distance of point to the segment start + t.direction.length
// (direction a unit vector), t written in [0, 1] terms (unclamped on the ends).
float pgmSegmentDistanceSquared(const CommonCore::zdVec3& start, const CommonCore::zdVec3& direction, float length,
                                const CommonCore::zdVec3& point, float& t);
float pgmSegmentDistance(const CommonCore::zdVec3& start, const CommonCore::zdVec3& direction, float length,
                         const CommonCore::zdVec3& point, float& t);
float pgmDistanceToSegment(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b, const CommonCore::zdVec3& point,
                           float& t);

// --- interpolation
// 3t^2 - 2t^3, t not clamped.
float pgmSmoothstep(float t);
// a + (b - a) . smoothstep((x - lo) / (hi - lo)); an empty interval (hi ==
// lo) is a step: a below it, b from it on.
float pgmSmoothInterpolate(float a, float b, float lo, float hi, float x);

// --- ground and ray queries (the host's physics; false without it)
// The ground within maxDistance below position (collision group 1); on a
// hit the position moves onto it.
bool pgmFindGroundPosition(Zendel::zdiWorld* world, CommonCore::zdVec3& position, float maxDistance);
// A ray from -> to against the groups of mask, ignoring an actor's object;
// with bothWays a miss is retried from to towards from. False for points
// closer than 0.001 and for a miss; the hit position is written when asked.
bool pgmRaycastSegment(Zendel::zdiWorld* world, const CommonCore::zdVec3& from, const CommonCore::zdVec3& to,
                       CommonCore::zdVec3* hit, uint32_t mask, bool bothWays, const gcoGameActor* ignored);

// --- ray-cast masks
// ORs the collision bits of a ray-cast mode (pliLibERayCastType) into mask.
void pgmAddRaycastModeMask(int32_t mode, uint32_t& mask);

// --- debug drawing
// The step count and size to cover [start, end]: step <= 0.001 gives one
// step of size 0; with fit the steps are stretched to end exactly.
void pgmDebugDrawSteps(float start, float end, float step, float& stepSize, int32_t& count, bool fit);
// Draws a ring sector through the host's debug drawing: for each stepped
// angle t and distance s the inner and outer points origin + cos t . radius
// . axisA + sin t . radius . axisB + s . axisC, joined by arcs (between
// angles), by segments back along axisC (between distances) and radially.
struct pgmDebugSector
{
    CommonCore::zdVec3 origin, axisA, axisB, axisC;
    float distanceStart = 0.0f, distanceEnd = 0.0f, distanceStep = 0.0f;
    float angleStart = 0.0f, angleEnd = 0.0f, angleStep = 0.0f;
    float innerRadius = 0.0f, outerRadius = 0.0f;
    uint8_t red = 0, green = 0, blue = 0;
    int32_t layer = 0;
    bool fit = false;
};
void pgmDebugDrawSector(const pgmDebugSector& sector);

// --- characters
// A character's target of a kind (with its fallbacks); null for an actor
// that is no character.
gcoGameActor* pgmGetCharacterTarget(gcoGameActor* actor, int32_t kind);
// The controlled character of the world's game state; null without one.
pgmGAcCharacter* pgmGetControlledCharacter(Zendel::zdiWorld* world);
// The melee range of an actor: its definition's fight meleeRange for a
// character with a definition, 0 for a character without one, 100 for null
// or for an actor that is no character.
float pgmGetMeleeRange(const gcoGameActor* actor);
// The same for a character already resolved (no kind test): the walks over
// every character of a crowd ask it per candidate.
float pgmGetMeleeRange(const pgmGAcCharacter& character);
// The melee range a character of the definition has (0 for null or a
// definition without fight settings).
float pgmGetDefinitionMeleeRange(const pliCharacter* definition);
// The gap between two characters: their horizontal distance less both melee
// ranges, never below 0; -1 when either is null.
float pgmGetCharacterEdgeDistance(const gcoGameActor* a, const gcoGameActor* b);
// A character of PLAYER type that is not the game state's other player
// character (the first of the party that is not controlled). Without a game
// state every PLAYER-type character counts.
bool pgmIsPlayerTypeCharacter(const gcoGameActor* actor);
// Whether a stands behind b (more than 90 degrees off b's facing); false for null.
bool pgmIsBehind(const gcoGameActor* a, const gcoGameActor* b);
// The side of b on which a stands (pliLibEDirection): NONE 0 for null, FRONT
// 1 within 63 degrees, BACK 4 beyond 117, else LEFT 3 or RIGHT 2.
int32_t pgmGetRelativeSide(const gcoGameActor* a, const gcoGameActor* b);
// The capsule of a character: centre, up vector (height . visibility height
// attribute) and radius; zeros for an actor that is no character.
void pgmGetCharacterBodyFrame(const gcoGameActor& actor, CommonCore::zdVec3& centre, CommonCore::zdVec3& up,
                              float& radius);
// (2 radius + height) . visibility height + capsule z offset, the offset written.
float pgmGetCharacterVisibleHeight(const gcoGameActor& actor, float& zOffset);
// The personal fast-motion factor of the actor's state; 1 without.
float pgmGetAnimationSpeedFactor(const gcoGameActor* actor);
// FEATS_EXP_BONUS of the world's controlled character; 0 without.
float pgmGetControlledExpBonus(Zendel::zdiWorld* world);
// Rolls the target's resistance to a reaction (one draw always taken).
bool pgmRollReactionResistance(const gcoGameActor* target, int32_t impactorType, bool behind);
// Whether a sees b: b lies ahead of a (facing cosine above 0.3) and a sweep
// from a to b in a's world, a left out, meets nothing. False for null.
bool pgmHasClearSightTo(const gcoGameActor* a, const gcoGameActor* b);

// --- character state accessors
// An actor's character state: a character's cached state, another actor's
// first component of that class; null without actor or state.
pgmCharacterState* pgmGetCharacterState(const gcoGameActor* actor);
// Whether that state says the actor is dead (false without actor or state);
// a character answers from the byte its state keeps in it, without reading
// the state.
bool pgmIsActorDead(const gcoGameActor* actor);
// The current value of an attribute of an actor; 0 without actor or state.
float pgmGetCharacterAttribute(const gcoGameActor* actor, int32_t index);
// The current value of a typed state; -1 without actor or state.
int32_t pgmGetCharacterStateValue(const gcoGameActor* actor, int32_t type);
// The same for a character already resolved: its kept state, no kind test.
int32_t pgmGetCharacterStateValue(const pgmGAcCharacter& character, int32_t type);
void pgmSetCharacterStateValue(const gcoGameActor* actor, int32_t type, int32_t value);
// Whether the actor's VISIBILITY is CORPSE_HIDDEN; false without actor or state.
bool pgmIsCorpseHidden(const gcoGameActor* actor);
// Queues a floating info "#GUI_EFFECT_<name>" of the kind over the actor;
// debug infos ("DBGEvent - ", kind 8) only while the fight manager's
// debug-events switch is on and the host's debug events are off.
void pgmAddCharacterEffectInfo(const gcoGameActor* actor, const char* name, int32_t kind, bool debug);

// --- stances and actions
// The stance names of a data version: older data numbered stances otherwise.
const CommonCore::zdEnumDictionaryEntry* pgmActionStanceEnumForVersion(uint32_t dataVersion);
// A stance stored as a number by data of that version, in today's numbering
// (NORMAL when the name no longer exists).
int32_t pgmTranslateStance(uint32_t dataVersion, int32_t stance);
// The action type that changes into the stance; NONE 0 for others.
int32_t pgmStanceChangeActionType(int32_t stance);
// The action type to try when an action set lacks the type; NONE 0 for none.
int32_t pgmFallbackActionType(int32_t type);
// The reaction action type of a target to an impact.
int32_t pgmReactionActionType(int32_t impactor, int32_t attackResult, int32_t side, bool behind);
// The counter skill purpose of an attack result; NONE 0 for others.
int32_t pgmCounterSkillPurpose(int32_t attackResult);
// Whether an actual attack result meets a required one.
bool pgmAttackResultMatches(int32_t required, int32_t actual);
// Replaces one body part's priority (0 LEGS, 1 CHEST, 2 HEAD, 3 MOUTH) of
// the animation the action plays on the character: the action fills a fresh
// request, the part's priority is set and the host updates the animation.
// The host's answer; false without character or action (or a part out of
// range).
bool pgmSetAnimationBlendPriority(const gcoGameActor* character, const pgmAction* action, int32_t bodyPart,
                                  int32_t priority);
} // namespace ZendelGame
