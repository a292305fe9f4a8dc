#pragma once
// The builders of displacement orders: each answers a filled order whose
// request's arrival tolerance is the given tolerance, built 1, no requester
// and time -1. Speeds and tolerances of -1 mean unset; a null controller
// means the character's own basic one.

#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"

namespace ZendelGame
{
// To the actor at a distance (its place below 0.001), facing it the same way.
pgmDisplacementOrder pgmMakeDisplacementOrder(gcoGameActor* actor, int32_t slotMode, float distance, float speed,
                                              float tolerance, pgmDisplacementController* controller);
// To the actor at distance -1, slot mode 0, no speed or tolerance.
pgmDisplacementOrder pgmMakeDisplacementOrderToActor(gcoGameActor* actor, pgmDisplacementController* controller);
// To the actor's place (distance 0).
pgmDisplacementOrder pgmMakeDisplacementOrderToActor(gcoGameActor* actor, int32_t slotMode, float speed,
                                                     float tolerance, pgmDisplacementController* controller);
// Between min and max of the actor, facing it.
pgmDisplacementOrder pgmMakeDisplacementOrderToActorInRange(gcoGameActor* actor, int32_t slotMode, float minimum,
                                                            float maximum, float speed, float tolerance,
                                                            pgmDisplacementController* controller);
// To an offset in the actor's frame, facing the actor as the request's kind.
pgmDisplacementOrder pgmMakeDisplacementOrderToActorOffset(gcoGameActor* actor, int32_t slotMode,
                                                           const CommonCore::zdVec3& offset, float speed,
                                                           float tolerance, pgmDisplacementController* controller);
// To a position, nothing to face.
pgmDisplacementOrder pgmMakeDisplacementOrderToPosition(const CommonCore::zdVec3& position, float speed,
                                                        float tolerance, pgmDisplacementController* controller);
// To a position, facing a direction there.
pgmDisplacementOrder pgmMakeDisplacementOrderToPositionFacing(const CommonCore::zdVec3& position,
                                                              const CommonCore::zdVec3& direction, float speed,
                                                              float tolerance, pgmDisplacementController* controller);
pgmDisplacementOrder pgmMakeDisplacementOrderToPositionFacing(const CommonCore::zdVec3& position,
                                                              const CommonCore::zdVec3& direction,
                                                              pgmDisplacementController* controller);
// Between min and max of a position, facing a direction.
pgmDisplacementOrder pgmMakeDisplacementOrderToPositionInRange(const CommonCore::zdVec3& position,
                                                               const CommonCore::zdVec3& direction, float speed,
                                                               float tolerance, float minimum, float maximum,
                                                               pgmDisplacementController* controller);
// To a target, facing another.
pgmDisplacementOrder pgmMakeDisplacementOrderToTarget(const pgmDisplacementTarget& target,
                                                      const pgmDisplacementTarget& facing, float speed, float tolerance,
                                                      pgmDisplacementController* controller);
} // namespace ZendelGame
