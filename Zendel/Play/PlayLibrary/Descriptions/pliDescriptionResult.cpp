/*
 * Turns description entries into evaluated lines: each entry is evaluated into one shared working
 * line, which is then copied into the list. m_count marks how much of m_lines is in use, and the
 * elements past it are spare lines that later results overwrite in place.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"

#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryBase.h"

namespace ZendelGame
{
void pliDescriptionResult::evaluateEntries(const CommonCore::zdLibPtrArray<pliDescriptionEntryBase>& entries,
                                           const pliConditionContext& context, pliDescriptionResult& list)
{
    pliDescriptionLineResult& working = list.m_working;
    for (uint32_t i = 0; i < entries.getCount(); ++i)
    {
        working.evaluate(entries.at(i), context);
        list.addLineResult(working);
    }
}

bool pliDescriptionResult::reserve(int32_t lines, int32_t values)
{
    if (!m_lines.reserve(lines) || !m_working.reserveValues(values))
        return false;
    // The lines must really be built here, because the room for values belongs to each line
    // object.
    while (m_lines.getCount() < lines)
        if (!m_lines.pushBack(pliDescriptionLineResult()))
            return false;
    for (int32_t i = 0; i < lines; ++i)
        if (!m_lines[i].reserveValues(values))
            return false;
    return true;
}

bool pliDescriptionResult::addLineResult(const pliDescriptionLineResult& result)
{
    if (result.getLine())
        for (int32_t i = 0; i < m_count; ++i)
            if (m_lines[i].getLine() == result.getLine())
                return true;
    // After clearing a list that held 3 lines, m_count is 0 and the next result is assigned over
    // m_lines[0]; pushBack runs again only from the fourth result on.
    if (m_count < m_lines.getCount())
    {
        if (!m_lines[m_count].assignFrom(result))
            return false;
    }
    else if (!m_lines.pushBack(result))
        return false;
    ++m_count;
    return true;
}
} // namespace ZendelGame
