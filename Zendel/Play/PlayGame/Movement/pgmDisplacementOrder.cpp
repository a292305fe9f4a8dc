/*
 * Fills a displacement order in one call, overwriting whatever it held before.
 */
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"

namespace ZendelGame
{
void pgmDisplacementOrder::init(const pgmDisplacementRequest& value, const pgmDisplacementTarget& facing,
                                float orderSpeed, float tolerance, pgmDisplacementController* orderController)
{
    request = value;
    // Must follow the copy, which would otherwise bring back the request's own tolerance.
    request.arrivalTolerance = tolerance;
    facingTarget = facing;
    speed = orderSpeed;
    controller = orderController;
    built = 1;
    // Cleared here, so a caller sets its requester after init.
    requester = nullptr;
    time = -1.0f;
}
} // namespace ZendelGame
