/*
 * Computes one step of a displacement order per call: it feeds the request to the character's path
 * following, reads back the next route point and the destination, and writes a travel or timed
 * approach step into the action. Nothing is stored here between calls; the phase is worked out
 * again from distance, facing and speed, and the action's approach duration alone tells whether
 * the approach has begun. Once no step is needed, the order is cancelled when the character has
 * come to rest.
 */
#include "Play/PlayGame/Movement/pgmDisplacementController_Basic.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmActionDisplacement.h"
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmPathFollowingBehaviour.h"

namespace ZendelGame
{
namespace
{
// Without tolerance an order is over within a quarter second of travel.
constexpr float kDisplacementController_BasicArrivalTravelTime = 0.25f;
// The timed approach goes on until this near and facing this well.
constexpr float kDisplacementController_BasicApproachDistance = 0.1f;
// Passed as a cosine, so 0.9 accepts about 26 degrees to either side.
constexpr float kDisplacementController_BasicApproachFacing = 0.9f;
constexpr float kDisplacementController_BasicTopSpeed = 400.0f;
} // namespace

gcoGameObjectDefinition pgmDisplacementController_Basic::s_classDefinition;

const char* pgmDisplacementController_Basic::getRegisteredName() { return "DisplacementController_Basic"; }

void pgmDisplacementController_Basic::computeStep(pgmDisplacementOrder& order,
                                                  pgmGCoCharacterActionController& controller,
                                                  pgmActionDisplacement& action, const gcoFrameData* frame)
{
    gcoGameActor* actor = controller.getOwnerActor();
    if (!actor)
        return;
    const float speed = order.speed;
    const float tolerance = order.request.arrivalTolerance;
    const pgmSpeedRange range{0.0f, speed, kDisplacementController_BasicTopSpeed};
    pgmPathFollowingBehaviour& path = controller.getPathFollowing();
    path.setRequest(order.request);

    if (order.request.target.isValid() || order.facingTarget.isValid())
    {
        path.update(frame ? frame->durations[0] : 0.0f);
        CommonCore::zdVec3 next, destination;
        // Without a route point or a destination the call leaves the action untouched and the
        // order running, so a later call can try again.
        if (!path.getNextPathPoint(next) || !path.getDestination(destination))
            return;
        const CommonCore::zdVec3 position = actor->getPosition();
        if (tolerance <= 0.0f)
        {
            // At speed 400 this is 400 * 0.25 = 100 units. Nearer than that no new step is
            // written, and the test at the end waits for the character to stop. An order with only
            // a facing target counts as reached at once.
            if (!order.request.isReached(actor, speed * kDisplacementController_BasicArrivalTravelTime, true))
            {
                // The negative duration marks the approach as not begun, so the next approach
                // computes its duration afresh.
                action.setApproach(-1.0f, -1.0f);
                action.getStep().set(next, next - position, range, order.time, pgmDisplacementMode_TRAVEL, -1.0f);
                return;
            }
        }
        else
        {
            if (!order.request.isReached(actor, tolerance, true) && !controller.isAnySlotStarting())
            {
                action.setApproach(-1.0f, -1.0f);
                action.getStep().set(next, next - position, range, order.time, pgmDisplacementMode_TRAVEL, speed);
                return;
            }
            // No facing target is faced already.
            const bool faced = !order.facingTarget.isValid() ||
                               order.facingTarget.isFacing(*actor, kDisplacementController_BasicApproachFacing);
            // The approach goes on until place, facing and standstill all hold. A starting slot
            // also leads here, even far from the destination, because it blocks the travel branch
            // above.
            if (!order.request.isReached(actor, kDisplacementController_BasicApproachDistance, true) || !faced ||
                controller.isDisplacementSpeedAbove(0.0f) || controller.isAnySlotStarting())
            {
                // Set once per approach, since later calls find a duration of 0 or more. Tolerance
                // 100 at speed 200 gives 100 / 200 * 0.5 = 0.25; a zero or unset speed gives 0
                // instead of a division by zero.
                if (action.getApproachDuration() < 0.0f)
                {
                    const float duration = speed > 0.0f ? tolerance / speed * 0.5f : 0.0f;
                    action.setApproach(duration, duration);
                }
                action.getStep().set(destination, order.facingTarget.getOffsetToTarget(*actor), range, order.time,
                                     pgmDisplacementMode_TIMED_APPROACH, 0.0f);
                return;
            }
        }
    }
    // Also reached directly when neither target is valid, which makes such an order a plain stop.
    if (!controller.isDisplacementSpeedAbove(0.0f) && !controller.isAnySlotStarting())
        controller.cancelDisplacement(nullptr);
}

[[maybe_unused]] static const bool s_displacementController_BasicRegistered =
    pgmDisplacementController_Basic::s_classDefinition.initAbstract(
        &pgmDisplacementController::s_classDefinition, sizeof(pgmDisplacementController_Basic),
        &pgmDisplacementController_Basic::getRegisteredName);
} // namespace ZendelGame
