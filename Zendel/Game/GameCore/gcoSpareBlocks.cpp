#include "Game/GameCore/gcoSpareBlocks.h"

#include "Common/CommonCore/zdCommonCore.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// The link to the next kept block sits in a kept block's last pointer-sized
// word, not its first: the first words of a dead object (its class
// pointer) stay as its destructor left them until the block serves again,
// as they do in a block given back to the host.
uint32_t linkOffset(uint32_t blockSize) { return (blockSize - uint32_t(sizeof(void*))) & ~uint32_t(sizeof(void*) - 1); }

void* linkOf(const void* block, uint32_t blockSize)
{
    void* next = nullptr;
    std::memcpy(&next, static_cast<const char*>(block) + linkOffset(blockSize), sizeof next);
    return next;
}

void setLink(void* block, uint32_t blockSize, void* next)
{
    std::memcpy(static_cast<char*>(block) + linkOffset(blockSize), &next, sizeof next);
}
} // namespace

gcoSpareBlocks::gcoSpareBlocks(uint32_t blockSize, const char* sourcePath, uint32_t line, const char* tag)
    : m_blockSize(blockSize < sizeof(void*) ? uint32_t(sizeof(void*)) : blockSize), m_sourcePath(sourcePath),
      m_line(line), m_tag(tag)
{
}

void* gcoSpareBlocks::take()
{
    if (!m_first)
        return CommonCore::memoryAlloc(m_blockSize, m_sourcePath, m_line, m_tag);
    void* block = m_first;
    m_first = linkOf(block, m_blockSize);
    --m_kept;
    return block;
}

void gcoSpareBlocks::give(void* block)
{
    if (!block)
        return;
    setLink(block, m_blockSize, m_first);
    m_first = block;
    ++m_kept;
}

bool gcoSpareBlocks::reserve(uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        void* block = CommonCore::memoryAlloc(m_blockSize, m_sourcePath, m_line, m_tag);
        if (!block)
            return false;
        give(block);
    }
    return true;
}

void gcoSpareBlocks::freeAll()
{
    while (m_first)
    {
        void* block = m_first;
        m_first = linkOf(block, m_blockSize);
        CommonCore::memoryFree(block, m_sourcePath, m_line);
    }
    m_kept = 0;
}
} // namespace ZendelGame
