#pragma once
// pgmSurroundingSlot: one of the six places around a character under attack
// (see pgmSurroundingSlotBehaviour): its direction from the owner, the
// attacker holding it in this update and the one that held it before, the
// band its point lies on, the combatants of its sector, and how far the space
// is free in its direction (measured by its own rays).

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Camera/pgmRaycastRange.h"

#include <cfloat>

namespace ZendelGame
{
class gcoGameActor;

class pgmSurroundingSlot : public gcoGameObject
{
public:
    pgmSurroundingSlot() = default;
    pgmSurroundingSlot(const pgmSurroundingSlot&) = delete;
    pgmSurroundingSlot& operator=(const pgmSurroundingSlot&) = delete;
    ~pgmSurroundingSlot() override = default;

    // Releases its rays and their shapes.
    void release(bool destroying) override;
    // Also the owner of its rays.
    void setOwner(gcoGameObject* owner) override;

    gcoGameActor* holder = nullptr;
    gcoGameActor* previousHolder = nullptr;
    // Counts down while positive; -1 lets the previous holder go at the next reset.
    float holdTimer = -1.0f;
    CommonCore::zdVec3 point;
    CommonCore::zdVec3 nearPoint;
    CommonCore::zdVec3 farPoint;
    // FLT_MAX while rays are not allowed; -1 when too short to stand in.
    float freeDistance = FLT_MAX;
    uint8_t crowded = 0;
    CommonCore::zdVec3 direction;
    uint8_t laterAssigned = 1;
    pgmRaycastRange range{true};
};
} // namespace ZendelGame
