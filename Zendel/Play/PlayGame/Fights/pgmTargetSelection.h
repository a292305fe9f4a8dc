#pragma once
// Target selection: the functions that choose targets for characters.
//
// Two families:
// - Candidates over the fight manager's fighting characters: each is judged
//   against an actor and a view direction (pgmEvaluateTargetCandidate),
//   measured by angle and horizontal distance, sorted, and picked through a
//   fixed table of cones. The GUI target cycling of the controlled
//   character (pgmSelectNextTarget) is built on them; skills and fight
//   behaviours collect and evaluate with flags of their own.
// - Direction searches over every character of a world
//   (pgmFindTargetInDirection): the best character around a yaw within an
//   angle and a range. The locked and automatic targets use them.
//
// Angles are radians, yaws those of pgmComputeYaw (counter-clockwise from
// +X), distances horizontal.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Fights/pgmTargetCandidate.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmGAcCharacter;

// A cone of the pick table: both limits inclusive.
struct pgmTargetCone
{
    float maxAngle;
    float maxDistance;
};

// The pick table, tried in its order: near and wide, far and narrower,
// anywhere narrow, then anything.
constexpr int32_t kTargetConeCount = 4;
extern const pgmTargetCone kTargetCones[kTargetConeCount];

// The GUI target cycling record a character keeps: the verdict group of
// its current GUI target (3: no cycle yet, the next selection takes the best
// pick) and the steps left backwards and forwards inside the group before
// the cycle moves to another group.
struct pgmTargetCyclingState
{
    int32_t group = pgmTargetVerdict_REJECTED;
    int32_t backwardBudget = -1;
    int32_t forwardBudget = -1;
};

// The search modes of pgmFindTargetInDirection.
enum pgmTargetSearchMode : int32_t
{
    pgmTargetSearchMode_ANY = 0,
    // A fighting character of another faction.
    pgmTargetSearchMode_ENEMIES = 2,
    // A companion of the world's game state.
    pgmTargetSearchMode_COMPANIONS = 3,
};

using pgmTargetCandidateArray = CommonCore::zdVector<pgmTargetCandidate>;
// A strict order: true when a comes before b.
using pgmTargetOrder = bool (*)(const pgmTargetCandidate& a, const pgmTargetCandidate& b);

// Fills the record for one character. Rejected (verdict 3, unmeasured): a
// disabled character, the actor itself, one without character state, a
// dead one, a burrowed one, one whose ALLOW_TARGETABLE state is not ALLOW,
// and one that the flags accept neither as hostile nor as of the same
// faction. Otherwise it is measured; then without fighting character it
// stays rejected, engaged and nearer than 500 it is verdict 0, else verdict
// 1 (unless flag 16 rejects one that is not engaged).
void pgmEvaluateTargetCandidate(const gcoGameActor* actor, const CommonCore::zdVec3& direction, gcoGameActor* character,
                                uint32_t flags, pgmTargetCandidate& out);
// Flag 8: the signed angle from the direction to the candidate (positive to
// the right); flag 4: the horizontal distance. Nothing without either flag.
void pgmMeasureTargetCandidate(pgmTargetCandidate& record, const gcoGameActor* actor,
                               const CommonCore::zdVec3& direction, uint32_t flags);
// Appends the records of the fight manager's fighting characters (in its
// order) that the evaluation does not reject. False when the host refuses
// the memory to append (the records appended so far stay).
bool pgmCollectTargetCandidates(const gcoGameActor* actor, const CommonCore::zdVec3& direction, uint32_t flags,
                                pgmTargetCandidateArray& out);
// The same along the view direction of the host's active camera, flags 14
// (the actor's forward axis when there is no active camera).
bool pgmCollectCameraTargetCandidates(const gcoGameActor* actor, pgmTargetCandidateArray& out);
// By verdict, then angle, then the character's address.
bool pgmCompareTargetCandidates(const pgmTargetCandidate& a, const pgmTargetCandidate& b);
// By |angle| x distance.
bool pgmCompareTargetScore(const pgmTargetCandidate& a, const pgmTargetCandidate& b);
// Exchange sort: for each i, every later j with order(a[i], a[j]) false is
// swapped into i. Ascending by the order; records the order does not tell
// apart end where the exchanges leave them.
void pgmSortTargetCandidates(pgmTargetCandidateArray& candidates, pgmTargetOrder order);
bool pgmIsInTargetCone(const pgmTargetCandidate& record, const pgmTargetCone& cone);
// The first cone holding any record gives the record of smallest
// |angle| x distance in it (the earlier one on ties); -1 when no cone holds
// one or count is 0.
int32_t pgmPickTargetInCones(const pgmTargetCandidateArray& candidates, const pgmTargetCone* cones, int32_t count);
// The next GUI target of the actor among the hostile candidates along the
// camera: direction 0 takes the best pick, 1 the next and 2 the previous
// candidate by angle inside the current one's group, moving to the other
// group when the group's budget runs out. current and state are updated on
// success; false (nothing changed) when there is no candidate.
bool pgmSelectNextTarget(const gcoGameActor* actor, int32_t direction, gcoGameActor*& current,
                         pgmTargetCyclingState& state, bool continueCycling);
// Whether the actor's action controller holds it in the stance BURROW
// (underground: no target for anyone).
bool pgmIsBurrowed(gcoGameActor* actor);
// Whether other is a living fighting character of another faction than the
// actor's, and not the actor.
bool pgmIsValidEnemyTarget(const gcoGameActor* actor, const gcoGameActor* other);
// The character of the actor's world with the best score
// 1.5 (1 - angle / maxAngle) + (1 - edge distance / maxDistance) around the
// yaw, within both limits; the first examined wins ties; null when none
// scores above 0; burrowed characters are never found. A limit of 0 admits only a candidate exactly on it, which
// then scores that term fully.
pgmGAcCharacter* pgmFindTargetInDirection(const gcoGameActor* actor, float yaw, float maxAngle, float maxDistance,
                                          bool aliveOnly, int32_t mode);
} // namespace ZendelGame
