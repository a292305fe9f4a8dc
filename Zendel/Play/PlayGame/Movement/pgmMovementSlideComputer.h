#pragma once
// The slide stage: adds the scripted step that the displacement action hands
// over (its offset) to the frame's translation, once. Locked for a frame, it
// keeps the offset for the root motion's direction instead.

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Movement/pgmMovementPhaseComputingInterface.h"

namespace ZendelGame
{
class pgmMovementSlideComputer : public pgmMovementPhaseComputingInterface
{
public:
    pgmMovementSlideComputer()
        : pgmMovementPhaseComputingInterface(pgmMovementPassBit(0) | pgmMovementPassBit(3), pgmMovementPart_TRANSLATION)
    {
    }
    // Pass 3 clears the lock; pass 0 (translation part), when active and not
    // locked, adds the offset to the destination phase and empties it.
    bool computePhase(pgmMovementContext& context) override;

    // Adds to the offset of an active stage, else starts it with v.
    void addOffset(const CommonCore::zdVec3& v);
    void lock() { m_locked = true; }
    bool isLocked() const { return m_locked; }
    bool isActive() const { return m_active; }
    const CommonCore::zdVec3& getOffset() const { return m_offset; }

private:
    bool m_active = false;
    CommonCore::zdVec3 m_offset;
    bool m_locked = false;
};
} // namespace ZendelGame
