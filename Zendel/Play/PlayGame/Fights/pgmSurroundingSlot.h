#pragma once
// pgmSurroundingSlot: one of the six places around a character under attack
// (see pgmSurroundingSlotBehaviour): the attacker holding it in this update
// and the one that held it before, the combatants of its sector, and how far
// the space is free in its direction (measured by its own rays).
//
// It holds what the behaviour's update reads and writes for every slot on
// every frame, so that a character's six slots fill few cache lines; the
// band its point lies on (written for the slots a request considers) and its
// direction (fixed) are the behaviour's.

#include "Play/PlayGame/Camera/pgmRaycastRange.h"

#include <cfloat>

namespace ZendelGame
{
class gcoGameActor;

class pgmSurroundingSlot
{
public:
    pgmSurroundingSlot() = default;
    pgmSurroundingSlot(const pgmSurroundingSlot&) = delete;
    pgmSurroundingSlot& operator=(const pgmSurroundingSlot&) = delete;

    gcoGameActor* holder = nullptr;
    gcoGameActor* previousHolder = nullptr;
    // The free-space rays, cast in the owner's world; the behaviour gives
    // their shapes back.
    pgmRayChain rays;
    // Counts down while positive; -1 lets the previous holder go at the next reset.
    float holdTimer = -1.0f;
    // FLT_MAX while rays are not allowed; -1 when too short to stand in.
    float freeDistance = FLT_MAX;
    uint8_t crowded = 0;
    uint8_t laterAssigned = 1;
};
} // namespace ZendelGame
