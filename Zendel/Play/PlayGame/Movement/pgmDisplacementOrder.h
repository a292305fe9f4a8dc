#pragma once
// pgmDisplacementOrder: everything a character is told when it must move:
// where (the request), what to face on arrival, how fast, and which
// displacement controller runs it (null: the character's own basic one).
// A plain record; the character action controller keeps it and has its
// controller compute a step on each heavy update. The builders are the
// pgmMakeDisplacementOrder* functions.

#include "Play/PlayGame/Movement/pgmDisplacementRequest.h"

namespace ZendelGame
{
class pgmDisplacementController;

struct pgmDisplacementOrder
{
    // Not owned; null = the character's built-in basic controller.
    pgmDisplacementController* controller = nullptr;
    pgmDisplacementRequest request;
    // What to face on arrival; NONE: nothing.
    pgmDisplacementTarget facingTarget;
    // 1 from every builder.
    uint8_t built = 1;
    // Who issued it (set by the caller); a cancel names it to cancel only its own.
    const void* requester = nullptr;
    // Units per second; -1 = unset.
    float speed = -1.0f;
    // Carried into the steps.
    float time = -1.0f;

    // The empty order: request init (tolerance -1), no facing target.
    pgmDisplacementOrder() { request.init(); }

    // Copies the request and facing target and sets speed, tolerance and
    // controller; built 1, no requester, time -1.
    void init(const pgmDisplacementRequest& value, const pgmDisplacementTarget& facing, float orderSpeed,
              float tolerance, pgmDisplacementController* orderController);
};
} // namespace ZendelGame
