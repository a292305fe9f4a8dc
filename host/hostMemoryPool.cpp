/*
 * Serves fixed-size blocks from numbered pools, taking each block from the memory window
 * separately. A block moves between its pool's free list and its used set, and goes back to the
 * window only when the pool is destroyed or its creation fails. Under the address sanitizer a
 * block is poisoned while it waits in the free list and opened when it is handed out. Calls that
 * name an unknown pool or a wrong block leave a text in the fault list and change nothing else.
 */
#include "hostMemoryPool.h"

#include "hostMemoryWindow.h"

#include "hostSanitizer.h"
#include "hostTiming.h"

#if ZENDEL_HOST_ASAN
#define POOL_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define POOL_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define POOL_POISON(block, size) ((void)(block), (void)(size))
#define POOL_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace ZendelHost
{
namespace
{
const char* const kPoolSource = "host\\memoryPool";

// A block waiting in a pool is poisoned, so that use after freeBlock is caught.
void releaseBlock(void* block, uint32_t size)
{
    POOL_UNPOISON(block, size);
    MemoryWindow::instance().release(block, BlockFamily::Plain, kPoolSource, 0);
}
} // namespace

MemoryPoolService::~MemoryPoolService()
{
    // destroyPool erases the map node, so begin() is read afresh on each turn.
    while (!m_pools.empty())
        destroyPool(m_pools.begin()->first);
}

const MemoryPoolService::PoolInfo* MemoryPoolService::find(uint32_t pool) const
{
    auto it = m_pools.find(pool);
    return it == m_pools.end() ? nullptr : &it->second;
}

// Adds up to `count` blocks to the free list. On failure the blocks already made stay there:
// createPool releases them, while allocateBlock can still serve them.
bool MemoryPoolService::grow(PoolInfo& info, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        // A pool of zero-size blocks asks for one byte.
        void* block = MemoryWindow::instance().allocate(info.blockSize ? info.blockSize : 1, BlockFamily::Plain,
                                                        kPoolSource, 0, info.name.c_str());
        if (!block)
            return false;
        POOL_POISON(block, info.blockSize);
        info.freeBlocks.push_back(block);
    }
    return true;
}

uint32_t MemoryPoolService::createPool(uint32_t blockSize, uint32_t count, const char* name, uint32_t growCount)
{
    // The pool's blocks carry its name as their tag, by pointer (see
    // hostMemoryWindow.h): the name lives in the pool's map node, which stays
    // where it is until the pool and all its blocks are gone.
    const uint32_t handle = m_nextHandle;
    PoolInfo& info = m_pools[handle];
    info.blockSize = blockSize;
    info.growCount = growCount;
    info.name = name ? name : "";
    if (!grow(info, count))
    {
        // The blocks go before the node, because their tags point at the name inside it.
        for (void* block : info.freeBlocks)
            releaseBlock(block, info.blockSize);
        m_pools.erase(handle);
        return 0;
    }
    // The handle advances only on success, so a failed creation leaves its number for the next
    // pool. Numbers start at 1, which keeps 0 free to mean failure.
    ++m_nextHandle;
    return handle;
}

void MemoryPoolService::destroyPool(uint32_t pool)
{
    auto it = m_pools.find(pool);
    if (it == m_pools.end())
    {
        m_faults.push_back("destroyPool: unknown pool " + std::to_string(pool));
        return;
    }
    for (void* block : it->second.freeBlocks)
        releaseBlock(block, it->second.blockSize);
    // Blocks still in use are released as well, so pointers handed out by the pool end with it.
    for (void* block : it->second.usedBlocks)
        releaseBlock(block, it->second.blockSize);
    m_pools.erase(it);
}

void* MemoryPoolService::allocateBlock(uint32_t pool)
{
    HostTiming::Scope timing;
    auto it = m_pools.find(pool);
    if (it == m_pools.end())
    {
        m_faults.push_back("allocateBlock: unknown pool " + std::to_string(pool));
        return nullptr;
    }
    PoolInfo& info = it->second;
    // A grow count of 0 still adds one block. The free list is checked again because growth may
    // succeed in part: if 2 of 4 blocks were made, the request is served from those 2.
    if (info.freeBlocks.empty() && !grow(info, info.growCount ? info.growCount : 1) && info.freeBlocks.empty())
        return nullptr;
    void* block = info.freeBlocks.back();
    info.freeBlocks.pop_back();
    info.usedBlocks.insert(block);
    POOL_UNPOISON(block, info.blockSize);
    return block;
}

void MemoryPoolService::freeBlock(uint32_t pool, void* block)
{
    HostTiming::Scope timing;
    auto it = m_pools.find(pool);
    if (it == m_pools.end())
    {
        m_faults.push_back("freeBlock: unknown pool " + std::to_string(pool));
        return;
    }
    if (!block)
        return;
    // Only a block in the used set passes, so a second free of the same block cannot put it in the
    // free list twice.
    if (it->second.usedBlocks.erase(block) == 0)
    {
        m_faults.push_back("freeBlock: block not in use in pool '" + it->second.name + "'");
        return;
    }
    POOL_POISON(block, it->second.blockSize);
    it->second.freeBlocks.push_back(block);
}

uint32_t MemoryPoolService::getCount(uint32_t pool)
{
    const PoolInfo* info = find(pool);
    return info ? static_cast<uint32_t>(info->usedBlocks.size()) : 0;
}
} // namespace ZendelHost
