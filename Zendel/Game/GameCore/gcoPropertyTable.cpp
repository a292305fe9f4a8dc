#include "Game/GameCore/gcoPropertyTable.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
gcoPropertyTable* g_tableHead = nullptr;

bool sameName(const char* descriptorName, const char* name)
{
    return descriptorName && std::strcmp(descriptorName, name) == 0;
}
} // namespace

gcoPropertyTable::gcoPropertyTable(const char* name, gcoGameObjectDefinition* definition,
                                   gcoPropertyDescriptor* const* descriptors, uint32_t count)
    : m_definition(definition), m_name(name), m_next(g_tableHead), m_count(descriptors ? count : 0),
      m_descriptors(descriptors), m_linked(nullptr)
{
    g_tableHead = this;
}

gcoPropertyTable::~gcoPropertyTable()
{
    for (gcoPropertyTable** link = &g_tableHead; *link; link = &(*link)->m_next)
    {
        if (*link == this)
        {
            *link = m_next;
            break;
        }
    }
}

gcoPropertyDescriptor* gcoPropertyTable::find(const char* name) const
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

void gcoPropertyTable::addDescriptor(gcoLinkedPropertyDescriptor* descriptor)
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

gcoPropertyTable* gcoPropertyTable::getListHead() { return g_tableHead; }

gcoPropertyTable* gcoGameObjectDefinition::findPropertyTable(const gcoGameObjectDefinition* record)
{
    if (!record)
        return nullptr;
    for (gcoPropertyTable* table = g_tableHead; table; table = table->getNext())
        if (table->getDefinition() == record)
            return table;
    return nullptr;
}

gcoPropertyDescriptor* gcoGameObjectDefinition::findProperty(const gcoGameObjectDefinition* record, const char* name)
{
    if (!name)
        return nullptr;
    uint32_t steps = 0;
    for (const gcoGameObjectDefinition* r = record; r && steps <= 4096; r = r->getBase(), ++steps)
        if (gcoPropertyTable* table = findPropertyTable(r))
            if (gcoPropertyDescriptor* descriptor = table->find(name))
                return descriptor;
    return nullptr;
}
} // namespace ZendelGame
