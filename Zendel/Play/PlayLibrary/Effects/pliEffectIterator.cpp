/*
 * Reduces a node to its children when constructed: a set fills m_items and m_count, an indirection
 * fills m_single, and any other kind leaves both pointers null, which makes the iterator invalid
 * from the start.
 */
#include "Play/PlayLibrary/Effects/pliEffectIterator.h"

#include "Play/PlayLibrary/Effects/pliEffectIndirection.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
pliEffectIterator::pliEffectIterator(const pliEffect* effect)
{
    if (const pliEffectSet* set = pliEffectSet::cast(effect))
    {
        m_items = set->effects.get();
        m_count = m_items ? set->effects.getCount() : 0;
    }
    else if (const pliEffectIndirection* indirection = pliEffectIndirection::cast(effect))
    {
        m_single = indirection->getTarget();
    }
}

pliEffect* pliEffectIterator::current() const
{
    if (m_single)
        return m_index == 0 ? m_single : nullptr;
    // next does not stop at the end, so the index is checked here.
    if (m_items && m_index < m_count)
        return m_items[m_index].get();
    return nullptr;
}
} // namespace ZendelGame
