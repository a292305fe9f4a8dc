/*
 * Starts the property walk at the object's own class; destroy ends the iterator but leaves its
 * memory to the caller when bit 0 is clear.
 */
#include "Game/GameCore/gcoPropertyIterator.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
gcoPropertyIterator::gcoPropertyIterator(gcoGameObject* object)
    : gcoTablePropertyIterator(object ? object->getClassDefinition() : nullptr), m_object(object)
{
}

void gcoPropertyIterator::destroy(uint32_t flags)
{
    this->~gcoPropertyIterator();
    if (flags & 1u)
        CommonCore::classFree(this);
}
} // namespace ZendelGame
