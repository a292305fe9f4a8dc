#pragma once
// gcoLibPropertyTable: the editor properties of one library element type, the
// twin of gcoPropertyTable keyed by the type's metadata instead of a class
// record. Tables push themselves at the head of their own module-wide list
// and leave it when the module unloads.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdLibElementMetadata;
}

namespace ZendelGame
{
class gcoPropertyDescriptor;
class gcoLinkedPropertyDescriptor;

class gcoLibPropertyTable
{
public:
    gcoLibPropertyTable(const char* name, CommonCore::zdLibElementMetadata* metadata,
                        gcoPropertyDescriptor* const* descriptors, uint32_t count);
    ~gcoLibPropertyTable();
    gcoLibPropertyTable(const gcoLibPropertyTable&) = delete;
    gcoLibPropertyTable& operator=(const gcoLibPropertyTable&) = delete;

    // The descriptor of that exact name: the fixed ones in array order, then
    // the linked ones; null for a null name or no match.
    gcoPropertyDescriptor* find(const char* name) const;
    void addDescriptor(gcoLinkedPropertyDescriptor* descriptor);

    CommonCore::zdLibElementMetadata* getMetadata() const { return m_metadata; }
    const char* getName() const { return m_name; }
    gcoLibPropertyTable* getNext() const { return m_next; }
    uint32_t getCount() const { return m_count; }

    // The first table of the list for that type, or null.
    static gcoLibPropertyTable* findTable(const CommonCore::zdLibElementMetadata* metadata);
    // The property in the type's table, then in each parent type's; null when none.
    static gcoPropertyDescriptor* findForElement(const CommonCore::zdLibElementMetadata* metadata,
                                                 const char* name);
    static gcoLibPropertyTable* getListHead();

private:
    CommonCore::zdLibElementMetadata* m_metadata;
    const char* m_name;
    gcoLibPropertyTable* m_next;
    uint32_t m_count;
    gcoPropertyDescriptor* const* m_descriptors;
    gcoLinkedPropertyDescriptor* m_linked;
};
} // namespace ZendelGame
