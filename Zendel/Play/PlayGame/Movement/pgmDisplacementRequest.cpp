/*
 * Builds displacement requests, compares them, and turns them into a point to stand on. The
 * builders set the target and pass the remaining fields through initFields. computeDestination is
 * the core: isWithin calls it for a given position and measures the gap, and isReached does so for
 * the actor's current position. Slot modes 2 and 3 bring in the surrounding slots of a target
 * character, which reserveSurroundingSlot asks for and computeDestination reads.
 */
#include "Play/PlayGame/Movement/pgmDisplacementRequest.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Movement/pgmDisplacementPath.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Fights/pgmSurroundingSlotBehaviour.h"

#include <algorithm>

namespace ZendelGame
{
namespace
{
using CommonCore::zdVec3;

// Below this an actor distance or offset means "its very place".
constexpr float kPlaceDistance = 0.001f;
// TARGET_OFFSET requests whose offsets lie within this are the same request.
constexpr float kSameOffset = 10.0f;
} // namespace

// Leaves the target and the arrival tolerance alone. Builders other than init reset the tolerance
// themselves.
void pgmDisplacementRequest::initFields(int32_t targetSlotMode, int32_t requestType, float minimum, float maximum)
{
    offset = zdVec3();
    minDistance = minimum;
    maxDistance = maximum;
    mode = 3;
    slotMode = targetSlotMode;
    type = requestType;
    pathReference = nullptr;
    pathMode = 2;
}

void pgmDisplacementRequest::init()
{
    target.init();
    initFields(3, pgmDisplacementRequestType_TO_TARGET, -1.0f, -1.0f);
}

void pgmDisplacementRequest::initToPosition(const zdVec3& position)
{
    target.setPosition(position, pgmDisplacementTargetKind_POSITION);
    initFields(1, pgmDisplacementRequestType_TO_TARGET, -1.0f, -1.0f);
    arrivalTolerance = -1.0f;
}

void pgmDisplacementRequest::initToTarget(const pgmDisplacementTarget& value)
{
    target = value;
    initFields(1, pgmDisplacementRequestType_TO_TARGET, -1.0f, -1.0f);
    arrivalTolerance = -1.0f;
}

void pgmDisplacementRequest::initWithDistanceRange(const pgmDisplacementTarget& value, float minimum, float maximum)
{
    target = value;
    initFields(1, pgmDisplacementRequestType_DISTANCE_RANGE, minimum, maximum);
    arrivalTolerance = -1.0f;
}

void pgmDisplacementRequest::initToActorAtDistance(gcoGameActor* actor, int32_t slot, float distance)
{
    // Distance 0 selects ACTOR_PLACE, as does a negative one; 150 selects ACTOR_NEAR with both
    // ends of the range at 150.
    target.setActor(actor, distance < kPlaceDistance ? pgmDisplacementTargetKind_ACTOR_PLACE
                                                     : pgmDisplacementTargetKind_ACTOR_NEAR);
    initFields(slot, pgmDisplacementRequestType_DISTANCE_RANGE, distance, distance);
    arrivalTolerance = -1.0f;
}

void pgmDisplacementRequest::initToActorInRange(gcoGameActor* actor, int32_t slot, float minimum, float maximum)
{
    target.setActor(actor, pgmDisplacementTargetKind_ACTOR_NEAR);
    initFields(slot, pgmDisplacementRequestType_DISTANCE_RANGE, minimum, maximum);
    arrivalTolerance = -1.0f;
}

void pgmDisplacementRequest::initToActorOffset(gcoGameActor* actor, int32_t slot, const zdVec3& value)
{
    // Height is ignored here: an offset straight up still selects ACTOR_PLACE, though the full
    // offset is kept.
    target.setActor(actor, pgmLength2D(value) < kPlaceDistance ? pgmDisplacementTargetKind_ACTOR_PLACE
                                                               : pgmDisplacementTargetKind_ACTOR_NEAR);
    initFields(slot, pgmDisplacementRequestType_TARGET_OFFSET, -1.0f, -1.0f);
    // Must come after initFields, which zeroes the offset.
    offset = value;
    arrivalTolerance = -1.0f;
}

bool pgmDisplacementRequest::equals(const pgmDisplacementRequest& other) const
{
    if (type != other.type || mode != other.mode || !target.equals(other.target))
        return false;
    // One-sided on purpose of containment: a range of 100 to 200 equals another of 50 to 300, but
    // not the other way round. Slot mode, tolerance and path fields are not compared at all.
    if (type == pgmDisplacementRequestType_DISTANCE_RANGE)
        return other.minDistance <= minDistance && other.maxDistance >= maxDistance;
    if (type == pgmDisplacementRequestType_TARGET_OFFSET)
        return (offset - other.offset).length() <= kSameOffset;
    return true;
}

namespace
{
// The surrounding slots of a target character that a request of that slot
// mode takes part in: only with a requester, slot mode 2 or 3 and a target
// with an action controller.
const pgmSurroundingSlotBehaviour* slotsOf(gcoGameActor* target, const gcoGameActor* actor, int32_t slotMode)
{
    if (!actor || (slotMode != 2 && slotMode != 3))
        return nullptr;
    pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(target);
    return controller ? &controller->getSurroundingSlots() : nullptr;
}
} // namespace

bool pgmDisplacementRequest::computeDestination(const gcoGameActor* actor, const pgmDisplacementPath* path,
                                                zdVec3& destination, const zdVec3* position) const
{
    zdVec3 slotPoint;
    bool slotGiven = false;
    if (const pgmSurroundingSlotBehaviour* slots = slotsOf(target.actor, actor, slotMode))
    {
        // Asked before the type is looked at, so a refused slot denies a destination to each type
        // of request. The slot point itself matters only to DISTANCE_RANGE below.
        if (!slots->getSlotPoint(actor, slotPoint, slotGiven))
            return false;
    }
    if (type == pgmDisplacementRequestType_TARGET_OFFSET && target.actor)
    {
        destination = pgmLocalToWorldPosition(*target.actor, offset);
        return true;
    }
    // A TARGET_OFFSET request without a target actor also ends here and uses the plain target
    // position, as there is no frame to apply the offset in.
    if (type != pgmDisplacementRequestType_DISTANCE_RANGE)
    {
        destination = target.getPosition();
        return true;
    }

    const zdVec3 targetPosition = target.getPosition();
    // The first one available decides from which side the target is approached: slot point, given
    // position, actor's position, then the target itself.
    const zdVec3 from = slotGiven ? slotPoint : position ? *position : actor ? actor->getPosition() : targetPosition;
    zdVec3 d = from - targetPosition;
    // Flattened so that the range is horizontal and the destination computed from it takes the
    // target's height.
    d.z = 0.0f;
    const float dist = pgmLength2D(d);
    // Skipped when the two places coincide, where dividing would be by zero or nearly so.
    if (dist > kPlaceDistance)
        d /= dist;

    float minimum = minDistance;
    float maximum = maxDistance;
    if (target.actor)
    {
        // A range of 100 to 200 with melee ranges of 30 and 40 becomes 170 to 270.
        const float melee = pgmGetMeleeRange(target.actor) + pgmGetMeleeRange(actor);
        minimum += melee;
        maximum += melee;
    }
    // Unset distances of -1 would otherwise put the point on the far side of the target.
    minimum = std::max(minimum, 0.0f);
    maximum = std::max(maximum, 0.0f);
    // With 170 to 270, a distance of 500 becomes 270, 100 becomes 170, and 200 stays. The minimum
    // is applied last, so it wins if the two ends cross.
    float wanted = dist;
    if (wanted > maximum)
        wanted = maximum;
    if (wanted < minimum)
        wanted = minimum;

    // The route's last segment replaces the straight line, and the current distance plays no part.
    // With 170 to 270, a last segment of 200 is used whole, as 200 is within the range; one of 120
    // is too short, so the point is placed 170 back on its prolonged line. A given slot point
    // skips this, because it already fixes the side of approach.
    if (!slotGiven && path && path->getCount() > 0)
    {
        const float used = path->getPointBackFromEnd(maximum, destination, false);
        if (used < minimum)
            path->getPointBackFromEnd(minimum, destination, true);
        return true;
    }
    destination = targetPosition + d * wanted;
    return true;
}

void pgmDisplacementRequest::reserveSurroundingSlot(gcoGameActor* actor) const
{
    pgmGCoCharacterActionController* controller =
        actor && (slotMode == 2 || slotMode == 3) ? pgmGetCharacterActionController(target.actor) : nullptr;
    if (!controller)
        return;
    // The bare distances are handed over, without the melee ranges that computeDestination adds. A
    // TO_TARGET request asks for no slot.
    pgmSurroundingSlotBehaviour& slots = controller->getSurroundingSlots();
    if (type == pgmDisplacementRequestType_DISTANCE_RANGE)
        slots.addRangeRequest(actor, slotMode, minDistance, maxDistance);
    else if (type == pgmDisplacementRequestType_TARGET_OFFSET)
        slots.addOffsetRequest(actor, slotMode, offset.x, offset.y, offset.z);
}

bool pgmDisplacementRequest::isWithin(const gcoGameActor* actor, const zdVec3& position, float tolerance,
                                      bool planar) const
{
    zdVec3 destination;
    // No route is passed, so arrival is judged on the straight line between target and position,
    // even while the actor follows a bent path.
    if (!computeDestination(actor, nullptr, destination, &position))
        return false;
    if (planar)
        return pgmDistance2D(destination, position) <= tolerance;
    const zdVec3 targetPosition = target.getPosition();
    // For a range of 100 to 200 around a plain position, standing at 230 with tolerance 50 passes,
    // as 200 > 230 - 50. Standing at 80 passes with tolerance 0 too, whereas the planar test would
    // need 20.
    return pgmDistance2D(destination, targetPosition) > pgmDistance2D(position, targetPosition) - tolerance;
}

bool pgmDisplacementRequest::isReached(const gcoGameActor* actor, float tolerance, bool planar) const
{
    // Tested before the actor, so a request without a target is reached even for a null actor;
    // with a valid target a null actor never arrives.
    if (!target.isValid())
        return true;
    return actor && isWithin(actor, actor->getPosition(), tolerance, planar);
}
} // namespace ZendelGame
