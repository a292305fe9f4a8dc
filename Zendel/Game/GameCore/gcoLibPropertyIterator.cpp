/*
 * Starts the shared table walk at a given metadata record and provides the virtual call that ends
 * the iterator.
 */
#include "Game/GameCore/gcoLibPropertyIterator.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
gcoLibPropertyIterator::gcoLibPropertyIterator(CommonCore::zdLibElementMetadata* metadata)
    : gcoTablePropertyIterator(metadata)
{
}

void gcoLibPropertyIterator::destroy(uint32_t flags)
{
    // Destruction and release are separate, so storage the host does not own can be kept by
    // leaving bit 0 clear.
    this->~gcoLibPropertyIterator();
    if (flags & 1u)
        CommonCore::classFree(this);
}
} // namespace ZendelGame
