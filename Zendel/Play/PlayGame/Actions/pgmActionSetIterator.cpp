/*
 * Steps an index through an action set and stops at entries that match. The index starts at -1 and
 * the constructor calls next() once, so a new iterator stands on the first match or, without one,
 * at the entry count, where isValid() is false. Without a set it is never valid.
 */
#include "Play/PlayGame/Actions/pgmActionSetIterator.h"

#include "Play/PlayGame/Actions/pgmActionSet.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
pgmActionSetIterator::pgmActionSetIterator(const pgmActionSet* set, int32_t stance, int32_t actionType,
                                           bool exactStance)
    : pgmActionSetIterator(set, stance, actionType, exactStance, true)
{
}

pgmActionSetIterator::pgmActionSetIterator(const pgmActionSet* set, int32_t stance, int32_t actionType,
                                           bool exactStance, bool testType)
    : m_wantedStance(stance), m_wantedType(actionType), m_exactStance(exactStance), m_testType(testType), m_set(set)
{
    next();
}

bool pgmActionSetIterator::isValid() const { return m_set && m_index >= 0 && m_index < m_set->getCount(); }

void pgmActionSetIterator::next()
{
    if (!m_set)
        return;
    const int32_t count = m_set->getCount();
    // Once at the end the index stays there, so further calls change nothing.
    if (m_index >= count)
        return;
    // The step comes before the test, so the current entry is left even though it matches.
    do
        ++m_index;
    while (m_index < count && !matches(m_index));
}

pliActionInfo* pgmActionSetIterator::getActionData() const
{
    return isValid() ? m_set->at(m_index)->actionData : nullptr;
}

bool pgmActionSetIterator::matches(int32_t index) const
{
    const pgmActionSet::Entry* entry = m_set->at(index);
    if (!entry)
        return false;
    const bool stanceMatches =
        entry->stance == m_wantedStance || (!m_exactStance && entry->stance == pliLibEActionStance_ALL);
    return stanceMatches && (!m_testType || entry->actionType == m_wantedType);
}
} // namespace ZendelGame
