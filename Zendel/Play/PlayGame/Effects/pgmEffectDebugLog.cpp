/*
 * Both add and getLine count from m_first, the oldest kept line, and wrap at kLineCount.
 */
#include "Play/PlayGame/Effects/pgmEffectDebugLog.h"

#include "Common/CommonCore/zdCommonCore.h"

#include <cstring>

namespace ZendelGame
{
void pgmEffectDebugLog::add(const char* line)
{
    // In a full ring with m_first 5, slot is (5 + 32) % 32 = 5: the oldest line is overwritten and
    // m_first becomes 6.
    int32_t slot = (m_first + m_count) % kLineCount;
    if (m_count == kLineCount)
        m_first = (m_first + 1) % kLineCount;
    else
        ++m_count;
    std::strncpy(m_lines[slot], line ? line : "", kLineSize - 1);
    m_lines[slot][kLineSize - 1] = '\0';
    CommonCore::logLine("%s", m_lines[slot]);
}

const char* pgmEffectDebugLog::getLine(int32_t index) const
{
    if (index < 0 || index >= m_count)
        return "";
    return m_lines[(m_first + index) % kLineCount];
}
} // namespace ZendelGame
