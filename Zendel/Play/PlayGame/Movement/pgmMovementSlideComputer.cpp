/*
 * Collects offsets between frames and adds their sum to the translation in pass 0, unless the
 * stage is locked; pass 3 then lifts the lock.
 */
#include "Play/PlayGame/Movement/pgmMovementSlideComputer.h"

#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

namespace ZendelGame
{
bool pgmMovementSlideComputer::computePhase(pgmMovementContext& context)
{
    if (!(context.parts & pgmMovementPart_TRANSLATION))
        return false;
    if (context.pass == 3)
    {
        m_locked = false;
        return true;
    }
    // A locked stage keeps both its offset and its active flag, so the step is still there for a
    // later frame.
    if (context.pass != 0 || !m_active || m_locked)
        return false;
    pgmMovementState& state = context.controller->getState();
    state.setTranslation(context.destination, state.getTranslationEntry(context.destination) + m_offset);
    m_offset = CommonCore::zdVec3();
    m_active = false;
    return true;
}

void pgmMovementSlideComputer::addOffset(const CommonCore::zdVec3& v)
{
    if (m_active)
        m_offset += v;
    else
    {
        m_offset = v;
        m_active = true;
    }
}
} // namespace ZendelGame
