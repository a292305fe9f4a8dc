#pragma once
// The stand-in host's fixed-block pools. Each block is a block of the memory
// window of its own (so the sanitizer guards every block); a pool keeps its
// free blocks for reuse, grows by its grow count when it runs out and gives
// all its storage back when destroyed. Freeing a block the pool does not hold
// in use, or using an unknown pool, is recorded as a fault.

#include "Interfaces/zdiMemoryPoolService.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ZendelHost
{
class MemoryPoolService final : public Zendel::zdiMemoryPoolService
{
public:
    MemoryPoolService() = default;
    ~MemoryPoolService();
    MemoryPoolService(const MemoryPoolService&) = delete;
    MemoryPoolService& operator=(const MemoryPoolService&) = delete;

    struct PoolInfo
    {
        uint32_t blockSize = 0;
        uint32_t growCount = 0;
        std::string name;
        std::vector<void*> freeBlocks;
        std::set<void*> usedBlocks;
    };

    // --- inspection
    const PoolInfo* find(uint32_t pool) const;
    size_t poolCount() const { return m_pools.size(); }
    const std::vector<std::string>& faults() const { return m_faults; }
    void clearFaults() { m_faults.clear(); }

    // --- zdiMemoryPoolService
    uint32_t createPool(uint32_t blockSize, uint32_t count, const char* name, uint32_t growCount) override;
    void destroyPool(uint32_t pool) override;
    void* allocateBlock(uint32_t pool) override;
    void freeBlock(uint32_t pool, void* block) override;
    uint32_t getCount(uint32_t pool) override;

private:
    bool grow(PoolInfo& info, uint32_t count);

    std::map<uint32_t, PoolInfo> m_pools;
    uint32_t m_nextHandle = 1;
    std::vector<std::string> m_faults;
};
} // namespace ZendelHost
