#pragma once
// pgmDisplacementInfo: one step of a displacement, as a displacement
// controller writes it into the character's displacement action: how to
// move (the mode), where to, what to face at the end, and how fast.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
// What the displacement action does with a step.
enum pgmDisplacementMode : int32_t
{
    pgmDisplacementMode_NONE = 0,
    // Direct control by the player.
    pgmDisplacementMode_INPUT = 1,
    // Root motion kept only along the scripted slide, fading out.
    pgmDisplacementMode_FADE_ROOT_MOTION = 2,
    // Walk or run on root motion to the destination.
    pgmDisplacementMode_TRAVEL = 3,
    // Root motion handed over to the scripted step near the destination.
    pgmDisplacementMode_BLEND_BY_DISTANCE = 4,
    pgmDisplacementMode_IN_PLACE = 5,
    // The last stretch stepped by script over a set time.
    pgmDisplacementMode_TIMED_APPROACH = 6,
    // The same with the standing animation.
    pgmDisplacementMode_TIMED_APPROACH_STILL = 7,
};

// The speeds through which a wanted speed is eased: {low, mid, high}.
struct pgmSpeedRange
{
    float low = 0.0f;
    float mid = 0.0f;
    float high = 0.0f;
};

struct pgmDisplacementInfo
{
    int32_t mode = pgmDisplacementMode_NONE;
    pgmSpeedRange speedRange;
    // The order's time, carried along.
    float time = -1.0f;
    // -1: none; 0 or more replaces the speed derived from the distance.
    float fixedSpeed = -1.0f;
    // The world point to move to.
    CommonCore::zdVec3 destination;
    // The direction to face at the end; its length is the distance to what
    // is approached.
    CommonCore::zdVec3 facing;

    void set(const CommonCore::zdVec3& stepDestination, const CommonCore::zdVec3& stepFacing,
             const pgmSpeedRange& range, float stepTime, int32_t stepMode, float stepFixedSpeed)
    {
        destination = stepDestination;
        facing = stepFacing;
        speedRange = range;
        time = stepTime;
        mode = stepMode;
        fixedSpeed = stepFixedSpeed;
    }
};
} // namespace ZendelGame
