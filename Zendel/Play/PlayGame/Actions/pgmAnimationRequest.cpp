/*
 * Fills an animation request with its starting values and stops the build if the record's layout
 * drifts from the one the host reads.
 */
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"

#include <cstddef>

namespace ZendelGame
{
static_assert(sizeof(pgmAnimationRequest) == 56, "the host reads a 56-byte record");
// Nine 4-byte fields put priorities at 36; its 16 bytes put trailer at 52.
static_assert(offsetof(pgmAnimationRequest, priorities) == 36 && offsetof(pgmAnimationRequest, trailer) == 52);

void pgmAnimationRequest::init(pgmAnimationRequest& request)
{
    request.header = 0;
    request.animationName.set(nullptr);
    request.mode = 0;
    request.blendInTime = 0.0f;
    request.speed = 1.0f;
    request.startTime = 0.0f;
    request.duration = -1.0f;
    request.layer = 1;
    for (int32_t& priority : request.priorities)
        priority = 2;
    request.trailer = 2;
}
} // namespace ZendelGame
