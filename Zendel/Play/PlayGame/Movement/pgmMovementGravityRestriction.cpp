/*
 * Integrates the fall in pass 2 and ends it in pass 3 on contact below, keeping the fall velocity
 * from frame to frame.
 */
#include "Play/PlayGame/Movement/pgmMovementGravityRestriction.h"

#include "Interfaces/zdiRigidBodyService.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

namespace ZendelGame
{
bool pgmMovementGravityRestriction::computePhase(pgmMovementContext& context)
{
    if (!(context.parts & pgmMovementPart_TRANSLATION) || !m_enabled)
        return false;
    pgmGCoMovementController& controller = *context.controller;
    if (context.pass == 3)
    {
        if (controller.getContacts()[Zendel::zdiBodyContactBelow])
            stopFall();
        return true;
    }
    if (context.pass != 2)
        return false;
    pgmMovementState& state = controller.getState();
    // Moving before accelerating makes the first frame from rest add nothing: at dt 0.1 it moves 0
    // and leaves -98, and the next moves -9.8.
    state.setTranslation(context.destination, state.getTranslationEntry(context.source) + m_fallVelocity * context.dt);
    m_fallVelocity += m_acceleration * context.dt;
    return true;
}

void pgmMovementGravityRestriction::setEnabled(bool on)
{
    m_enabled = on;
    if (!on)
        stopFall();
}
} // namespace ZendelGame
