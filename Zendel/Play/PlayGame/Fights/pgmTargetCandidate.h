#pragma once
// pgmTargetCandidate: one character judged as a possible target of an actor,
// a plain record copied by value. Arrays of them live for one selection
// (see pgmTargetSelection.h).

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameActor;

// What the evaluation made of a candidate.
enum pgmTargetVerdict : int32_t
{
    // Engaged in a fight and closer than pgmTargetCandidate::kNearDistance.
    pgmTargetVerdict_ENGAGED_NEAR = 0,
    pgmTargetVerdict_VALID = 1,
    pgmTargetVerdict_REJECTED = 3,
};

// The evaluation flags: which characters count, and what is measured.
enum pgmTargetFlags : uint32_t
{
    pgmTargetFlags_SAME_FACTION = 1,
    pgmTargetFlags_HOSTILE = 2,
    pgmTargetFlags_DISTANCE = 4,
    pgmTargetFlags_ANGLE = 8,
    // Characters that are not engaged stay rejected.
    pgmTargetFlags_ENGAGED_ONLY = 16,
};

struct pgmTargetCandidate
{
    // Engaged candidates nearer than this form the first group.
    static constexpr float kNearDistance = 500.0f;

    // The candidate, not owned.
    gcoGameActor* character;
    int32_t verdict;
    // Signed angle from the view direction to the candidate, in [-pi, pi];
    // positive to the right of the direction.
    float angle;
    // Horizontal distance from the actor.
    float distance;

    // No character, rejected, angle and distance at the largest float.
    void init();
};
} // namespace ZendelGame
