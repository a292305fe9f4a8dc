/*
 * Ends a handler's life, with release of its memory optional.
 */
#include "Common/CommonCore/zdResourceHandler.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace CommonCore
{
void zdResourceHandler::destroy(uint32_t flags)
{
    // Virtual call, so derived destructors run first.
    this->~zdResourceHandler();
    if (flags & 1u)
        classFree(this);
}
} // namespace CommonCore
