/*
 * Finds property descriptors by name, within one table or up a class chain. findProperty tries the
 * table of each class record in turn and returns the first match, so a derived class's descriptor
 * hides a base's of the same name.
 */
#include "Game/GameCore/gcoPropertyTable.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
bool sameName(const char* descriptorName, const char* name)
{
    return descriptorName && std::strcmp(descriptorName, name) == 0;
}
} // namespace

gcoPropertyDescriptor* gcoPropertyDescriptorList::find(const char* name) const
{
    if (!name)
        return nullptr;
    for (uint32_t i = 0; i < m_count; ++i)
        if (m_descriptors[i] && sameName(m_descriptors[i]->name, name))
            return m_descriptors[i];
    for (gcoLinkedPropertyDescriptor* d = m_linked; d; d = d->next)
        if (sameName(d->name, name))
            return d;
    return nullptr;
}

void gcoPropertyDescriptorList::add(gcoLinkedPropertyDescriptor* descriptor)
{
    if (!descriptor)
        return;
    gcoLinkedPropertyDescriptor** link = &m_linked;
    for (; *link; link = &(*link)->next)
        if (*link == descriptor)
            return;
    // Cleared only after the duplicate check: doing it to a descriptor already linked would cut
    // off those behind it.
    descriptor->next = nullptr;
    *link = descriptor;
}

gcoPropertyTable* gcoGameObjectDefinition::findPropertyTable(const gcoGameObjectDefinition* record)
{
    return gcoPropertyTable::findByKey(record);
}

gcoPropertyDescriptor* gcoGameObjectDefinition::findProperty(const gcoGameObjectDefinition* record, const char* name)
{
    if (!name)
        return nullptr;
    uint32_t steps = 0;
    // The limit ends a cyclic base chain: steps 0 to 4096 visit at most 4097 records, the starting
    // one included.
    for (const gcoGameObjectDefinition* r = record; r && steps <= 4096; r = r->getBase(), ++steps)
        if (gcoPropertyTable* table = findPropertyTable(r))
            if (gcoPropertyDescriptor* descriptor = table->find(name))
                return descriptor;
    return nullptr;
}
} // namespace ZendelGame
