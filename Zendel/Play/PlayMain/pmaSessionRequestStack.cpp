/*
 * Links requests into a stack and recycles their memory. A popped request is unlinked, destroyed,
 * and its block then goes back to the keeper or to the heap. The keeper hands out the block
 * returned last first.
 */
#include "Play/PlayMain/pmaSessionRequestStack.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
void pmaSessionRequestStack::push(pmaSessionRequest* request)
{
    if (!request)
        return;
    request->setNext(m_top);
    m_top = request;
    ++m_changes;
}

void pmaSessionRequestStack::pop()
{
    pmaSessionRequest* request = m_top;
    if (!request)
        return;
    m_top = request->getNext();
    request->setNext(nullptr);
    ++m_changes;
    // Read before destroy, since the flag lies in the object; destroy(0) leaves the storage for
    // the branch below.
    const bool kept = request->isInKeptBlock();
    request->destroy(0);
    if (kept && m_blocks)
        m_blocks->giveBack(request);
    else
        CommonCore::memoryFree(request, pmaSessionRequest::kSourcePath, __LINE__);
}

pmaSessionRequestBlocks::~pmaSessionRequestBlocks()
{
    for (int32_t i = 0; i < m_keptCount; ++i)
        CommonCore::memoryFree(m_kept[i], pmaSessionRequest::kSourcePath, __LINE__);
}

void* pmaSessionRequestBlocks::take(uint32_t size)
{
    if (size > m_blockSize)
        return nullptr;
    if (m_keptCount > 0)
        return m_kept[--m_keptCount];
    // Allocates the full block size, not size, so that a later request of another kind fits when
    // the block is reused.
    return CommonCore::memoryAlloc(m_blockSize, pmaSessionRequest::kSourcePath, __LINE__, nullptr);
}

void pmaSessionRequestBlocks::giveBack(void* block)
{
    if (!block)
        return;
    if (m_keptCount < kMaxKept)
        m_kept[m_keptCount++] = block;
    else
        CommonCore::memoryFree(block, pmaSessionRequest::kSourcePath, __LINE__);
}

bool pmaSessionRequestBlocks::reserve(int32_t n)
{
    // Stops at kMaxKept too: reserve(10) keeps 8 blocks and answers false, though no allocation
    // failed.
    while (m_keptCount < n && m_keptCount < kMaxKept)
    {
        void* block = CommonCore::memoryAlloc(m_blockSize, pmaSessionRequest::kSourcePath, __LINE__, nullptr);
        if (!block)
            return false;
        m_kept[m_keptCount++] = block;
    }
    return m_keptCount >= n;
}

void pmaSessionRequestStack::clear()
{
    while (m_top)
        pop();
}
} // namespace ZendelGame
