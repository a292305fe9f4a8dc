#pragma once
// pgmAnimationRequest: the record handed to the host's animation service to
// start or update an animation (56 bytes, the layout the host reads).

#include "Common/CommonCore/zdLibTypes.h"

namespace ZendelGame
{
struct pgmAnimationRequest
{
    int32_t header;
    // A text of the data libraries, as a 4-byte slot of the memory window.
    CommonCore::zdLibString animationName;
    int32_t mode;      // pliEAnimationMode
    float blendInTime; // seconds
    float speed;
    float startTime; // seconds
    float duration;  // seconds; -1 plays the whole animation
    int32_t layer;   // the blender slot
    int32_t reserved;
    int32_t priorities[4]; // LEGS, CHEST, HEAD, MOUTH (pliEAnimationPriority)
    int32_t trailer;

    // The values every request starts from; reserved is left as it is.
    static void init(pgmAnimationRequest& request);
};
} // namespace ZendelGame
