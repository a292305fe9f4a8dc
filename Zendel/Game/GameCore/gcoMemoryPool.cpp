/*
 * Wraps one block pool of the host's memory pool service behind a handle. The constructor creates
 * the pool, and the other methods pass the handle on; a handle of 0 means there is no pool, and
 * they then do nothing or answer null or 0.
 */
#include "Game/GameCore/gcoMemoryPool.h"

#include "Interfaces/zdiMemoryPoolService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
Zendel::zdiMemoryPoolService* poolService()
{
    return Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getMemoryPoolService);
}
} // namespace

gcoMemoryPool::gcoMemoryPool(uint32_t blockSize, uint32_t count, const char* name, uint32_t growCount)
    : m_blockSize(blockSize), m_handle(0)
{
    // Without a service the handle stays 0, and the pool is not created later.
    if (Zendel::zdiMemoryPoolService* service = poolService())
        m_handle = service->createPool(blockSize, count, name, growCount);
}

void* gcoMemoryPool::allocate()
{
    Zendel::zdiMemoryPoolService* service = poolService();
    return (service && m_handle) ? service->allocateBlock(m_handle) : nullptr;
}

void gcoMemoryPool::free(void* block)
{
    Zendel::zdiMemoryPoolService* service = poolService();
    // A null block is ignored here and never reaches the service.
    if (service && m_handle && block)
        service->freeBlock(m_handle, block);
}

uint32_t gcoMemoryPool::getCount() const
{
    Zendel::zdiMemoryPoolService* service = poolService();
    return (service && m_handle) ? service->getCount(m_handle) : 0;
}

void gcoMemoryPool::destroy()
{
    Zendel::zdiMemoryPoolService* service = poolService();
    if (service && m_handle)
        service->destroyPool(m_handle);
    // Cleared even when the service is gone, so a second destroy does nothing and a later allocate
    // answers null.
    m_handle = 0;
}
} // namespace ZendelGame
