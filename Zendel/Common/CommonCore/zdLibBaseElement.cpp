/*
 * Finds a record's type through its type word and ends the record's life by that type. With the
 * word at 0 getMetadata finds no type, so isKindOf answers false and destroy runs no hooks.
 */
#include "Common/CommonCore/zdLibBaseElement.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdLibElementMetadata.h"

namespace CommonCore
{
zdLibElementMetadata* zdLibBaseElement::getMetadata() const { return zdLibElementMetadata::findByTypeId(m_type); }

bool zdLibBaseElement::isKindOf(const zdLibElementMetadata* metadata) const
{
    const zdLibElementMetadata* own = getMetadata();
    return own && own->isKindOf(metadata);
}

void zdLibBaseElement::destroy(uint32_t flags)
{
    // Like a destructor chain: the own type's hook first, then each parent's.
    uint32_t depth = 0;
    for (const zdLibElementMetadata* level = getMetadata(); level && depth < zdLibElementMetadata::kMaxTypes;
         level = level->getParent(), ++depth)
    {
        if (zdLibElementMetadata::DestroyHook hook = level->getDestroyHook())
            hook(this);
    }
    // Cleared only after the hooks, which may still ask the record for its type.
    m_type = 0;
    if (flags & 1u)
        classFree(this);
}
} // namespace CommonCore
