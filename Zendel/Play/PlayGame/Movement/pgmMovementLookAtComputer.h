#pragma once
// The look-at stage: chooses where the actor looks among eight target slots
// (actors and directions that different callers set: 1 the general look-at
// actor, 4 the character action controller's, 7 a flat direction), and keeps
// the facing level. An actor held in a slot is observed: when it goes, every
// slot holding it is cleared.

#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/Movement/pgmDisplacementTarget.h"
#include "Play/PlayGame/Movement/pgmMovementPhaseComputingInterface.h"

namespace ZendelGame
{
class pgmMovementLookAtComputer : public pgmMovementPhaseComputingInterface, public gcoGameActorObserver
{
public:
    static constexpr int32_t kSlotCount = 8;

    pgmMovementLookAtComputer()
        : pgmMovementPhaseComputingInterface(pgmMovementPassBit(0) | pgmMovementPassBit(2), pgmMovementPart_LOOK)
    {
    }
    pgmMovementLookAtComputer(const pgmMovementLookAtComputer&) = delete;
    pgmMovementLookAtComputer& operator=(const pgmMovementLookAtComputer&) = delete;
    // Clears every slot (stops observing).
    ~pgmMovementLookAtComputer() override;

    // Look part. Pass 0: the look direction of the destination phase is the
    // chosen target's direction (the facing when none, or while the owner
    // runs faster than 200). Pass 2: the facing flattened and normalised;
    // when disabled the look direction too.
    bool computePhase(pgmMovementContext& context) override;

    // An actor target (kind ACTOR_NEAR) in a slot, or none for null.
    void setTarget(gcoGameActor* actor, int32_t slot);
    // A direction target in a slot.
    void setDirection(const CommonCore::zdVec3& direction, int32_t slot);
    void clearAll();
    const pgmDisplacementTarget& getSlot(int32_t slot) const { return m_slots[slot]; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }

    // The normalised direction to look along from the owner, given its
    // forward direction: slots 0 to 7 in order (only slot 1 while the
    // world's game state is in game type 4); directions shorter than 0.1 are
    // skipped; a slot behind the owner is taken only when it is slot 0 or 1.
    bool chooseTarget(const gcoGameActor& owner, const CommonCore::zdVec3& forward, CommonCore::zdVec3& out) const;

    // --- gcoGameActorObserver
    void onActorDestroyed(gcoGameActor* actor) override;
    using gcoGameActorObserver::destroy;

private:
    void releaseActor(gcoGameActor* actor, int32_t slot);
    // The slot's bit in m_setSlots follows its kind.
    void refreshSlotBit(int32_t slot);

    bool m_enabled = true;
    // One bit per slot whose kind is not NONE: the choice reads only those
    // slots, not all eight each frame.
    uint8_t m_setSlots = 0;
    pgmDisplacementTarget m_slots[kSlotCount];
};
} // namespace ZendelGame
