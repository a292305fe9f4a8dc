/*
 * Builds filled displacement orders by value for the different goals a caller can have: an actor,
 * a spot near it, a position or a ready target. Each full builder fills a request with where to
 * go, settles a second target for what to face, and passes both to makeOrder, which joins them
 * with speed, tolerance and controller. The shorter overloads only fill in default arguments and
 * forward to a full one. No state is kept between calls, and the arguments go on as given, without
 * a range or null test here.
 */
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"

namespace ZendelGame
{
namespace
{
using CommonCore::zdVec3;

pgmDisplacementOrder makeOrder(const pgmDisplacementRequest& request, const pgmDisplacementTarget& facing, float speed,
                               float tolerance, pgmDisplacementController* controller)
{
    pgmDisplacementOrder order;
    order.init(request, facing, speed, tolerance, controller);
    return order;
}

pgmDisplacementTarget directionTarget(const zdVec3& direction)
{
    pgmDisplacementTarget facing;
    facing.setDirectionTarget(direction);
    return facing;
}

pgmDisplacementTarget actorTarget(gcoGameActor* actor, int32_t kind)
{
    pgmDisplacementTarget facing;
    facing.setActor(actor, kind);
    return facing;
}
} // namespace

// The request's own target doubles as the facing, so the request must be initialised before
// makeOrder reads it. The goal and the thing faced are therefore the same actor target.
pgmDisplacementOrder pgmMakeDisplacementOrder(gcoGameActor* actor, int32_t slotMode, float distance, float speed,
                                              float tolerance, pgmDisplacementController* controller)
{
    pgmDisplacementRequest request;
    request.initToActorAtDistance(actor, slotMode, distance);
    return makeOrder(request, request.target, speed, tolerance, controller);
}

pgmDisplacementOrder pgmMakeDisplacementOrderToActor(gcoGameActor* actor, pgmDisplacementController* controller)
{
    // Slot mode 0 is followed by distance, speed and tolerance, all -1. The three are neighbouring
    // floats, so a swapped pair would compile without complaint.
    return pgmMakeDisplacementOrder(actor, 0, -1.0f, -1.0f, -1.0f, controller);
}

pgmDisplacementOrder pgmMakeDisplacementOrderToActor(gcoGameActor* actor, int32_t slotMode, float speed,
                                                     float tolerance, pgmDisplacementController* controller)
{
    return pgmMakeDisplacementOrder(actor, slotMode, 0.0f, speed, tolerance, controller);
}

pgmDisplacementOrder pgmMakeDisplacementOrderToActorInRange(gcoGameActor* actor, int32_t slotMode, float minimum,
                                                            float maximum, float speed, float tolerance,
                                                            pgmDisplacementController* controller)
{
    pgmDisplacementRequest request;
    request.initToActorInRange(actor, slotMode, minimum, maximum);
    // The facing is a fresh target of kind ACTOR_NEAR, whatever kind the request chose for its own
    // goal.
    return makeOrder(request, actorTarget(actor, pgmDisplacementTargetKind_ACTOR_NEAR), speed, tolerance, controller);
}

pgmDisplacementOrder pgmMakeDisplacementOrderToActorOffset(gcoGameActor* actor, int32_t slotMode, const zdVec3& offset,
                                                           float speed, float tolerance,
                                                           pgmDisplacementController* controller)
{
    pgmDisplacementRequest request;
    request.initToActorOffset(actor, slotMode, offset);
    // The kind is read back from the request, so this has to follow initToActorOffset. The facing
    // target is given the actor but not the offset.
    return makeOrder(request, actorTarget(actor, request.target.kind), speed, tolerance, controller);
}

pgmDisplacementOrder pgmMakeDisplacementOrderToPosition(const zdVec3& position, float speed, float tolerance,
                                                        pgmDisplacementController* controller)
{
    pgmDisplacementRequest request;
    request.initToPosition(position);
    // An initialised target with nothing set in it stands for no facing, since makeOrder needs one
    // in every case.
    pgmDisplacementTarget none;
    none.init();
    return makeOrder(request, none, speed, tolerance, controller);
}

pgmDisplacementOrder pgmMakeDisplacementOrderToPositionFacing(const zdVec3& position, const zdVec3& direction,
                                                              float speed, float tolerance,
                                                              pgmDisplacementController* controller)
{
    pgmDisplacementRequest request;
    request.initToPosition(position);
    return makeOrder(request, directionTarget(direction), speed, tolerance, controller);
}

pgmDisplacementOrder pgmMakeDisplacementOrderToPositionFacing(const zdVec3& position, const zdVec3& direction,
                                                              pgmDisplacementController* controller)
{
    return pgmMakeDisplacementOrderToPositionFacing(position, direction, -1.0f, -1.0f, controller);
}

// Speed and tolerance come before minimum and maximum here, while the actor version takes the
// range first. A range of 100 to 200 with unset speed and tolerance ends in -1, -1, 100, 200 here,
// but in 100, 200, -1, -1 there, before the controller.
pgmDisplacementOrder pgmMakeDisplacementOrderToPositionInRange(const zdVec3& position, const zdVec3& direction,
                                                               float speed, float tolerance, float minimum,
                                                               float maximum, pgmDisplacementController* controller)
{
    pgmDisplacementTarget target;
    target.setPosition(position, pgmDisplacementTargetKind_POSITION);
    pgmDisplacementRequest request;
    request.initWithDistanceRange(target, minimum, maximum);
    return makeOrder(request, directionTarget(direction), speed, tolerance, controller);
}

// Goal and facing are independent: the first goes into the request, the second straight into the
// order, so a character can walk to one target while turned to another.
pgmDisplacementOrder pgmMakeDisplacementOrderToTarget(const pgmDisplacementTarget& target,
                                                      const pgmDisplacementTarget& facing, float speed, float tolerance,
                                                      pgmDisplacementController* controller)
{
    pgmDisplacementRequest request;
    request.initToTarget(target);
    return makeOrder(request, facing, speed, tolerance, controller);
}
} // namespace ZendelGame
