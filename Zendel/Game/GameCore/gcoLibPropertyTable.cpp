#include "Game/GameCore/gcoLibPropertyTable.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
gcoLibPropertyTable* g_libTableHead = nullptr;

bool sameName(const char* descriptorName, const char* name)
{
    return descriptorName && std::strcmp(descriptorName, name) == 0;
}
} // namespace

gcoLibPropertyTable::gcoLibPropertyTable(const char* name, CommonCore::zdLibElementMetadata* metadata,
                                         gcoPropertyDescriptor* const* descriptors, uint32_t count)
    : m_metadata(metadata), m_name(name), m_next(g_libTableHead), m_count(descriptors ? count : 0),
      m_descriptors(descriptors), m_linked(nullptr)
{
    g_libTableHead = this;
}

gcoLibPropertyTable::~gcoLibPropertyTable()
{
    for (gcoLibPropertyTable** link = &g_libTableHead; *link; link = &(*link)->m_next)
    {
        if (*link == this)
        {
            *link = m_next;
            break;
        }
    }
}

gcoPropertyDescriptor* gcoLibPropertyTable::find(const char* name) const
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

void gcoLibPropertyTable::addDescriptor(gcoLinkedPropertyDescriptor* descriptor)
{
    if (!descriptor)
        return;
    gcoLinkedPropertyDescriptor** link = &m_linked;
    for (; *link; link = &(*link)->next)
        if (*link == descriptor)
            return;
    descriptor->next = nullptr;
    *link = descriptor;
}

gcoLibPropertyTable* gcoLibPropertyTable::findTable(const CommonCore::zdLibElementMetadata* metadata)
{
    if (!metadata)
        return nullptr;
    for (gcoLibPropertyTable* table = g_libTableHead; table; table = table->m_next)
        if (table->m_metadata == metadata)
            return table;
    return nullptr;
}

gcoPropertyDescriptor* gcoLibPropertyTable::findForElement(const CommonCore::zdLibElementMetadata* metadata,
                                                           const char* name)
{
    if (!name)
        return nullptr;
    uint32_t steps = 0;
    for (const CommonCore::zdLibElementMetadata* m = metadata; m && steps <= 4096;
         m = m->getParent(), ++steps)
        if (gcoLibPropertyTable* table = findTable(m))
            if (gcoPropertyDescriptor* descriptor = table->find(name))
                return descriptor;
    return nullptr;
}

gcoLibPropertyTable* gcoLibPropertyTable::getListHead() { return g_libTableHead; }
} // namespace ZendelGame
