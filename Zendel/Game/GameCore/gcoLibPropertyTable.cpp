/*
 * Resolves a property name for a library element type by searching its table and then those of its
 * ancestors.
 */
#include "Game/GameCore/gcoLibPropertyTable.h"

#include "Common/CommonCore/zdLibElementMetadata.h"

namespace ZendelGame
{
gcoPropertyDescriptor* gcoLibPropertyTable::findForElement(const CommonCore::zdLibElementMetadata* metadata,
                                                           const char* name)
{
    if (!name)
        return nullptr;
    uint32_t steps = 0;
    // The step limit ends the walk if the parent chain loops; steps runs from 0 to 4096, so at
    // most 4097 types are searched.
    for (const CommonCore::zdLibElementMetadata* m = metadata; m && steps <= 4096; m = m->getParent(), ++steps)
        if (gcoLibPropertyTable* table = findTable(m))
            if (gcoPropertyDescriptor* descriptor = table->find(name))
                return descriptor;
    return nullptr;
}
} // namespace ZendelGame
