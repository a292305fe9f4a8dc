/*
 * Stores the movement vectors per phase and keeps bad values out of them. Phase indices are
 * clamped, so -1 acts on phase 0 and 7 on phase 3.
 */
#include "Play/PlayGame/Movement/pgmMovementState.h"

#include "Play/PlayGame/Movement/pgmMovementPhaseComputingInterface.h"

#include <cmath>

namespace ZendelGame
{
namespace
{
using CommonCore::zdVec3;

bool isFinite(const zdVec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
} // namespace

void pgmMovementState::setTranslation(int32_t phase, const zdVec3& value)
{
    m_translation[clamp(phase)] = isFinite(value) ? value : zdVec3();
}

void pgmMovementState::setDirection(int32_t phase, const zdVec3& value)
{
    // The fallback is a unit vector and not zero, so that readers can still normalise it.
    m_direction[clamp(phase)] = isFinite(value) ? value : zdVec3(0.0f, 1.0f, 0.0f);
}

void pgmMovementState::setLookDirection(int32_t phase, const zdVec3& value)
{
    m_lookDirection[clamp(phase)] = isFinite(value) ? value : zdVec3(0.0f, 1.0f, 0.0f);
}

void pgmMovementState::copyPhase(int32_t from, int32_t to, int32_t parts)
{
    // The parts are independent bits: a value of 3 copies translation and facing and leaves the
    // look direction of the target phase alone.
    if (parts & pgmMovementPart_TRANSLATION)
        m_translation[clamp(to)] = m_translation[clamp(from)];
    if (parts & pgmMovementPart_FACING)
        m_direction[clamp(to)] = m_direction[clamp(from)];
    if (parts & pgmMovementPart_LOOK)
        m_lookDirection[clamp(to)] = m_lookDirection[clamp(from)];
}
} // namespace ZendelGame
