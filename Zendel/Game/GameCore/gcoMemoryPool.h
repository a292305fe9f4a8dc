#pragma once
// gcoMemoryPool: a fixed-block pool whose storage the host manages (the
// effect and condition free lists). Callers compare the size they need with
// getBlockSize() first and take an ordinary block when a pool block is too
// small. Without a host every operation does nothing (allocate answers null).
// A block must go back through free() while the pool lives: objects that
// may be freed another way belong in gcoSpareBlocks (see there).

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoMemoryPool
{
public:
    // Asks the host for a pool of blocks of blockSize bytes (count at first,
    // growCount more whenever it runs out).
    gcoMemoryPool(uint32_t blockSize, uint32_t count, const char* name, uint32_t growCount);
    // Releases the host pool unless destroy() did.
    ~gcoMemoryPool() { destroy(); }
    gcoMemoryPool(const gcoMemoryPool&) = delete;
    gcoMemoryPool& operator=(const gcoMemoryPool&) = delete;

    // One block of the pool, or null (no pool, or the host gives none).
    void* allocate();
    void free(void* block);
    // The number of the pool's blocks in use, as the host counts them.
    uint32_t getCount() const;
    // Releases the host pool; the pool is then empty and gives no blocks.
    void destroy();

    uint32_t getBlockSize() const { return m_blockSize; }
    uint32_t getHandle() const { return m_handle; }

private:
    uint32_t m_blockSize;
    uint32_t m_handle;
};
} // namespace ZendelGame
