/*
 * Ends a request through its virtual destructor, so derived parts go too, and frees the storage
 * only when asked.
 */
#include "Play/PlayMain/pmaSessionRequest.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
pmaSessionRequest* pmaSessionRequest::destroy(uint32_t flags)
{
    this->~pmaSessionRequest();
    if (flags & kDestroyFree)
        CommonCore::memoryFree(this, kSourcePath, __LINE__);
    return this;
}
} // namespace ZendelGame
