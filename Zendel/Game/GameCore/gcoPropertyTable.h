#pragma once
// gcoPropertyTable: the editor properties of one class, a static table per
// class that has properties. Tables push themselves at the head of one
// module-wide list when the module loads (the newest table is found first)
// and leave it when the module unloads. A property of an object is looked up
// in its class's table, then in each base class's
// (gcoGameObjectDefinition::findProperty).

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameObjectDefinition;
class gcoPropertyDescriptor;
class gcoLinkedPropertyDescriptor;

class gcoPropertyTable
{
public:
    gcoPropertyTable(const char* name, gcoGameObjectDefinition* definition, gcoPropertyDescriptor* const* descriptors,
                     uint32_t count);
    ~gcoPropertyTable();
    gcoPropertyTable(const gcoPropertyTable&) = delete;
    gcoPropertyTable& operator=(const gcoPropertyTable&) = delete;

    // The descriptor of that exact (case-sensitive) name: the fixed ones in
    // array order (null entries and unnamed descriptors passed over), then the
    // linked ones. Null for a null name or no match.
    gcoPropertyDescriptor* find(const char* name) const;
    // Appends a descriptor to the linked list (nothing when it is linked already).
    void addDescriptor(gcoLinkedPropertyDescriptor* descriptor);

    gcoGameObjectDefinition* getDefinition() const { return m_definition; }
    const char* getName() const { return m_name; }
    gcoPropertyTable* getNext() const { return m_next; }
    uint32_t getCount() const { return m_count; }
    gcoPropertyDescriptor* const* getDescriptors() const { return m_descriptors; }
    gcoLinkedPropertyDescriptor* getLinkedDescriptors() const { return m_linked; }

    static gcoPropertyTable* getListHead();

private:
    gcoGameObjectDefinition* m_definition;
    const char* m_name;
    gcoPropertyTable* m_next;
    uint32_t m_count;
    gcoPropertyDescriptor* const* m_descriptors;
    gcoLinkedPropertyDescriptor* m_linked;
};
} // namespace ZendelGame
