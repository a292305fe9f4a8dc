#include "Game/GameCore/gcoSpareBlocks.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
gcoSpareBlocks::gcoSpareBlocks(uint32_t blockSize, const char* sourcePath, uint32_t line)
    : m_blockSize(blockSize < sizeof(void*) ? uint32_t(sizeof(void*)) : blockSize), m_sourcePath(sourcePath),
      m_line(line)
{
}

void* gcoSpareBlocks::take()
{
    if (!m_first)
        return CommonCore::memoryAlloc(m_blockSize, m_sourcePath, m_line, nullptr);
    void* block = m_first;
    m_first = *static_cast<void**>(block);
    --m_kept;
    return block;
}

void gcoSpareBlocks::give(void* block)
{
    if (!block)
        return;
    *static_cast<void**>(block) = m_first;
    m_first = block;
    ++m_kept;
}

void gcoSpareBlocks::freeAll()
{
    while (m_first)
    {
        void* block = m_first;
        m_first = *static_cast<void**>(block);
        CommonCore::memoryFree(block, m_sourcePath, m_line);
    }
    m_kept = 0;
}
} // namespace ZendelGame
