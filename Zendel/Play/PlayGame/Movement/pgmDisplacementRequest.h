#pragma once
// pgmDisplacementRequest: where a displacement goes: a target, and how near
// to it (its position, a range of distances, or an offset in the target
// actor's frame). It computes the exact point to stand on, and whether an
// actor has arrived. A plain record copied by value.

#include "Play/PlayGame/Movement/pgmDisplacementTarget.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmDisplacementPath;

enum pgmDisplacementRequestType : int32_t
{
    // Go to the target's position.
    pgmDisplacementRequestType_TO_TARGET = 0,
    // Stop between the minimum and the maximum distance of the target.
    pgmDisplacementRequestType_DISTANCE_RANGE = 1,
    // Go to the offset in the target actor's frame.
    pgmDisplacementRequestType_TARGET_OFFSET = 2,
};

struct pgmDisplacementRequest
{
    pgmDisplacementTarget target;
    // TARGET_OFFSET: the place to reach in the target actor's frame
    // (right, forward, up).
    CommonCore::zdVec3 offset;
    // Distances to the target; -1 = unset.
    float minDistance = -1.0f;
    float maxDistance = -1.0f;
    // Horizontal tolerance of arrival; -1 = unset; above 0 the order ends
    // with a precise timed approach.
    float arrivalTolerance = -1.0f;
    // Always 3 from the builders; compared by equals.
    int32_t mode = 3;
    // 0 or 1: no surrounding slot; 2 or 3: a slot of the target actor.
    int32_t slotMode = 3;
    int32_t type = pgmDisplacementRequestType_TO_TARGET;
    // Identifies the route the request belongs to (not owned); a follower
    // drops its route when it changes.
    const void* pathReference = nullptr;
    // 2: a route from the host's path service; 0: a straight line.
    int32_t pathMode = 2;

    // --- builders: every field set (the tolerance only where stated)
    // Target NONE, no distances, slot mode 3, TO_TARGET; the tolerance stays.
    void init();
    void initToPosition(const CommonCore::zdVec3& position);
    void initToTarget(const pgmDisplacementTarget& value);
    void initWithDistanceRange(const pgmDisplacementTarget& value, float minimum, float maximum);
    // ACTOR_PLACE when distance < 0.001, else ACTOR_NEAR; DISTANCE_RANGE of
    // [distance, distance].
    void initToActorAtDistance(gcoGameActor* actor, int32_t slot, float distance);
    void initToActorInRange(gcoGameActor* actor, int32_t slot, float minimum, float maximum);
    // ACTOR_PLACE when the offset's horizontal length < 0.001, else ACTOR_NEAR.
    void initToActorOffset(gcoGameActor* actor, int32_t slot, const CommonCore::zdVec3& value);

    // False when type, mode or target differ, when this DISTANCE_RANGE does
    // not lie within the other's range, or when TARGET_OFFSET offsets are
    // more than 10 apart.
    bool equals(const pgmDisplacementRequest& other) const;

    // The target's (or a facing target's) offset: see pgmDisplacementTarget.
    CommonCore::zdVec3 getOffsetToTarget(const gcoGameActor& actor) const { return target.getOffsetToTarget(actor); }

    // Asks the target actor's surrounding slots for a slot for the actor
    // (a range or an offset request), when the target is a character with an
    // action controller and the slot mode is 2 or 3.
    void reserveSurroundingSlot(gcoGameActor* actor) const;
    // The point the actor must reach, assuming it stands at position (null:
    // where it stands). DISTANCE_RANGE stops within the range (both grown by
    // the melee ranges of target and actor when the target is an actor),
    // along the given route's last segment when there is one. With slot mode
    // 2 or 3 towards a character with an action controller, the actor's slot
    // of it counts: no slot (or a crowded one) gives no destination, and a
    // slot placed after the first of its update takes the range from its
    // point. False when no destination exists.
    bool computeDestination(const gcoGameActor* actor, const pgmDisplacementPath* path, CommonCore::zdVec3& destination,
                            const CommonCore::zdVec3* position) const;
    // Planar: the destination (for position) within tolerance of position.
    // Not planar: position at least as near to the target as the
    // destination, within tolerance. False without destination.
    bool isWithin(const gcoGameActor* actor, const CommonCore::zdVec3& position, float tolerance, bool planar) const;
    // True for an invalid target; else isWithin at the actor's position.
    bool isReached(const gcoGameActor* actor, float tolerance, bool planar) const;
    bool isFacing(const gcoGameActor& actor, float cosine) const { return target.isFacing(actor, cosine); }

private:
    void initFields(int32_t targetSlotMode, int32_t requestType, float minimum, float maximum);
};
} // namespace ZendelGame
