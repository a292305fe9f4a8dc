/*
 * Folds a list of modifiers, newest first, into one float. evaluate clears the accumulator and
 * feeds each node to apply until apply says stop, then offers the default base if the chain is
 * still open. The flags tell which parts have been gathered, so a field at zero is not mistaken
 * for one that was set.
 */
#include "Play/PlayGame/Utils/pgmStackedValue.h"

namespace ZendelGame
{
pgmStackedValue::pgmStackedValue(float base, int32_t clampMode, int32_t factorMode)
    : m_defaultBase(base), m_clampMode(clampMode), m_factorMode(factorMode)
{
}

pgmStackedValue::~pgmStackedValue()
{
    // unlink moves m_first on, so the loop ends; the nodes are not freed.
    while (m_first)
        unlink(m_first);
}

bool pgmStackedValue::link(pgmStackedModifier* modifier)
{
    if (!modifier || modifier->isLinked())
        return false;
    modifier->owner = this;
    modifier->previous = nullptr;
    modifier->next = m_first;
    if (m_first)
        m_first->previous = modifier;
    m_first = modifier;
    return true;
}

bool pgmStackedValue::unlink(pgmStackedModifier* modifier)
{
    if (!modifier || modifier->owner != this)
        return false;
    if (modifier->previous)
        modifier->previous->next = modifier->next;
    else
        m_first = modifier->next;
    if (modifier->next)
        modifier->next->previous = modifier->previous;
    modifier->next = nullptr;
    modifier->previous = nullptr;
    modifier->owner = nullptr;
    return true;
}

void pgmStackedValue::reset()
{
    m_result = 0.0f;
    m_base = 0.0f;
    m_factor = 0.0f;
    m_offset = 0.0f;
    m_flags = 0;
}

bool pgmStackedValue::apply(float value, int32_t type)
{
    switch (type)
    {
    case 0:
        m_base = value;
        m_flags |= kHasBase;
        break;
    case 1:
        m_offset = (m_flags & kHasOffset) ? m_offset + value : value;
        m_flags |= kHasOffset;
        break;
    case 2:
        // The first factor is stored as it is; multiplying it into the reset 0 would lose it.
        if (m_flags & kHasFactor)
            m_factor = m_factorMode == 1 ? m_factor * value : m_factor + value;
        else
            m_factor = value;
        m_flags |= kHasFactor;
        break;
    case 3:
        m_base = value;
        // Overwriting the flags drops kHasResult too, so clamping starts afresh from this
        // candidate.
        m_flags = kHasBase;
        break;
    default:
        break;
    }
    // No candidate exists before a base is known, so the chain must go on.
    if (!(m_flags & kHasBase))
        return true;
    float candidate = m_base;
    if (m_flags & kHasOffset)
        candidate += m_offset;
    if (m_flags & kHasFactor)
        candidate *= m_factorMode == 1 ? m_factor : 1.0f + m_factor;
    if (!(m_flags & kHasResult))
        m_result = candidate;
    else if (m_clampMode == 1 && candidate < m_result)
        m_result = candidate;
    else if (m_clampMode == 2 && candidate > m_result)
        m_result = candidate;
    m_flags |= kHasResult;
    return m_clampMode != 0;
}

float pgmStackedValue::evaluate()
{
    reset();
    bool goesOn = true;
    for (pgmStackedModifier* node = m_first; node && goesOn; node = node->next)
        goesOn = apply(*node);
    // Factor 0.5 (mode 1), then offset 4, then default base 10 give (10 + 4) * 0.5 = 7.
    if (goesOn)
        apply(m_defaultBase, 0);
    return m_result;
}
} // namespace ZendelGame
