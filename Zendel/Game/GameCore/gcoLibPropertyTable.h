#pragma once
// gcoLibPropertyTable: the editor properties of one library element type, the
// twin of gcoPropertyTable keyed by the type's metadata instead of a class
// record. Tables push themselves at the head of their own module-wide list
// and leave it when the module unloads.

#include "Game/GameCore/gcoPropertyTable.h"

namespace CommonCore
{
class zdLibElementMetadata;
}

namespace ZendelGame
{
class gcoLibPropertyTable : public gcoKeyedPropertyTable<gcoLibPropertyTable, CommonCore::zdLibElementMetadata>
{
public:
    using gcoKeyedPropertyTable::gcoKeyedPropertyTable;

    CommonCore::zdLibElementMetadata* getMetadata() const { return m_key; }

    // The first table of the list for that type, or null.
    static gcoLibPropertyTable* findTable(const CommonCore::zdLibElementMetadata* metadata)
    {
        return findByKey(metadata);
    }
    // The property in the type's table, then in each parent type's; null when none.
    static gcoPropertyDescriptor* findForElement(const CommonCore::zdLibElementMetadata* metadata, const char* name);
};
} // namespace ZendelGame
