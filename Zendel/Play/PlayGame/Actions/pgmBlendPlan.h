#pragma once
// pgmBlendPlan: what one blender slot is to do at the next blend: keep
// waiting, start another action's animation, go on with the same action's
// next animation, hand over through a transition, or stop; with the
// animation it leaves and the one it plays.

#include "Play/PlayGame/Actions/pgmActionAnimation.h"

namespace ZendelGame
{
struct pliTransitionInfo;

enum pgmBlendPlanKind : int32_t
{
    pgmBlendPlanKind_NONE = 0,       // nothing to do
    pgmBlendPlanKind_WAIT = 1,       // the slot is busy and may not be interrupted
    pgmBlendPlanKind_START = 2,      // another action, without transition
    pgmBlendPlanKind_CONTINUE = 3,   // the same action, its next animation
    pgmBlendPlanKind_TRANSITION = 4, // another action, through a transition
    pgmBlendPlanKind_STOP = 5,       // no action any more
};

struct pgmBlendPlan
{
    int32_t kind = pgmBlendPlanKind_NONE;
    // The character's animation speed factor, filled when the plan is carried out.
    // The two numbers sit next to the kind: a slot with nothing to play
    // writes them at every blend and reads nothing else of its plan.
    float speedFactor = 1.0f;
    // Seconds into the clip the animation starts at, filled likewise.
    float startTime = 0.0f;
    // What the slot plays, or would play next.
    pgmActionAnimation from;
    // What it should play; its name override is the name actually played.
    pgmActionAnimation to;
    const pliTransitionInfo* transition = nullptr;
};

// A plan the slot carried out, at the blend's time; a free entry has time -1.
struct pgmBlendHistoryEntry
{
    pgmBlendPlan plan;
    float time = -1.0f;
};
} // namespace ZendelGame
