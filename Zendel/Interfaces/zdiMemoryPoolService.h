#pragma once
// The host's fixed-block pools: storage for many small objects of one size
// (effects, conditions) that the host manages apart from ordinary blocks.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiMemoryPoolService
{
public:
    // Creates a pool of blocks of blockSize bytes: room for count blocks at
    // first and for growCount more each time it runs out. Answers the pool's
    // handle, 0 when the host cannot create it.
    virtual uint32_t createPool(uint32_t blockSize, uint32_t count, const char* name, uint32_t growCount) = 0;
    // Releases the pool and all its storage.
    virtual void destroyPool(uint32_t pool) = 0;
    // One block of the pool, or null when the host cannot give one.
    virtual void* allocateBlock(uint32_t pool) = 0;
    virtual void freeBlock(uint32_t pool, void* block) = 0;
    // Number of blocks of the pool in use.
    virtual uint32_t getCount(uint32_t pool) = 0;

protected:
    ~zdiMemoryPoolService() = default;
};
} // namespace Zendel
