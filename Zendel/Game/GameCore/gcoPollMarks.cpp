/*
 * Picks the storage for a run of byte marks, inline or from the host, clears it, and gives back
 * only a host block on destruction.
 */
#include "Game/GameCore/gcoPollMarks.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
gcoPollMarks::gcoPollMarks(int32_t count, const char* sourcePath, uint32_t allocLine, uint32_t freeLine)
    : m_count(count > 0 ? count : 0), m_sourcePath(sourcePath), m_freeLine(freeLine)
{
    if (m_count == 0)
        return;
    // 64 marks still fit in m_local; 65 ask the host, whose null answer skips the clearing.
    m_marks = m_count <= kLocalCount ? m_local
                                     : static_cast<uint8_t*>(CommonCore::memoryAlloc(static_cast<uint32_t>(m_count),
                                                                                     sourcePath, allocLine, nullptr));
    if (m_marks)
        for (int32_t i = 0; i < m_count; ++i)
            m_marks[i] = 0;
}

gcoPollMarks::~gcoPollMarks()
{
    if (m_marks && m_marks != m_local)
        CommonCore::memoryFree(m_marks, m_sourcePath, m_freeLine);
}
} // namespace ZendelGame
