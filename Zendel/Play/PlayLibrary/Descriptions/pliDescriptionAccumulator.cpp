/*
 * Folds values in a single pass, keeping just the running result.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionAccumulator.h"

namespace ZendelGame
{
void pliDescriptionAccumulator::add(float value)
{
    if (!m_hasValue)
    {
        m_value = value;
        m_hasValue = true;
        return;
    }
    switch (m_mode)
    {
    case SUM:
        m_value += value;
        break;
    case LAST:
        m_value = value;
        break;
    case MIN:
        // A NaN fails this test and the one for MAX, so a later NaN is ignored while a first one
        // stays.
        if (value < m_value)
            m_value = value;
        break;
    case MAX:
        if (value > m_value)
            m_value = value;
        break;
    default: // FIRST keeps its value, unknown modes only mark it
        break;
    }
}
} // namespace ZendelGame
