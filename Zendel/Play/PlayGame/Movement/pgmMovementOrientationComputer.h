#pragma once
// The orientation stage: turns the facing direction toward a target
// direction at the owner's turn rate (ROTATION_SPEED turns per second).
// The target must be set again every frame: a frame without it stops the
// turn where it is.

#include "Common/CommonCore/zdYawPitch.h"
#include "Play/PlayGame/Movement/pgmMovementPhaseComputingInterface.h"

namespace ZendelGame
{
class pgmMovementOrientationComputer : public pgmMovementPhaseComputingInterface
{
public:
    pgmMovementOrientationComputer() : pgmMovementPhaseComputingInterface(pgmMovementPassBit(0), pgmMovementPart_FACING)
    {
    }
    // Pass 0 (facing part): the facing of phase 0 turned toward the target by
    // at most dt times the turn rate, into the destination phase.
    bool computePhase(pgmMovementContext& context) override;

    void setTarget(const CommonCore::zdVec3& direction)
    {
        m_targetDirection = direction;
        m_active = true;
    }
    bool isActive() const { return m_active; }
    const CommonCore::zdVec3& getTargetDirection() const { return m_targetDirection; }
    // The yaw and pitch of the last turn: where it started and where it aims.
    const CommonCore::zdYawPitch& getCurrent() const { return m_current; }
    const CommonCore::zdYawPitch& getTarget() const { return m_target; }
    // The target direction, 50 long from 20 above the actor, green when the
    // turn left takes no time, yellow at 0.2 s, red from 0.5 s; while turning
    // the arc left to turn.
    void drawStageDebug(gcoGameActor* actor) override;

private:
    bool m_active = false;
    CommonCore::zdYawPitch m_current;
    CommonCore::zdYawPitch m_target;
    CommonCore::zdVec3 m_targetDirection;
};
} // namespace ZendelGame
