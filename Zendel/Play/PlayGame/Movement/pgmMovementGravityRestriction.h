#pragma once
// The gravity stage: the body falls with (0, 0, -980) units per second
// squared while nothing holds it from below. The fall velocity of the frame
// start times dt is added to the frame's translation; a move that met ground
// below starts the next frame from rest.

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Movement/pgmMovementPhaseComputingInterface.h"

namespace ZendelGame
{
class pgmMovementGravityRestriction : public pgmMovementPhaseComputingInterface
{
public:
    static constexpr float kGravity = -980.0f;

    pgmMovementGravityRestriction()
        : pgmMovementPhaseComputingInterface(pgmMovementPassBit(2) | pgmMovementPassBit(3), pgmMovementPart_TRANSLATION)
    {
    }

    // Translation part, when enabled. Pass 3: contact below stops the fall.
    // Pass 2: destination = source + fall velocity * dt, then the velocity
    // gains acceleration * dt.
    bool computePhase(pgmMovementContext& context) override;

    bool isEnabled() const { return m_enabled; }
    // Disabling also stops the fall.
    void setEnabled(bool on);
    const CommonCore::zdVec3& getFallVelocity() const { return m_fallVelocity; }
    void stopFall() { m_fallVelocity = CommonCore::zdVec3(); }

private:
    bool m_enabled = true;
    CommonCore::zdVec3 m_acceleration{0.0f, 0.0f, kGravity};
    CommonCore::zdVec3 m_fallVelocity;
};
} // namespace ZendelGame
