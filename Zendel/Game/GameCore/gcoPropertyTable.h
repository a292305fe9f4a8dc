#pragma once
// gcoPropertyTable: the editor properties of one class, a static table per
// class that has properties. Tables push themselves at the head of one
// module-wide list when the module loads (the newest table is found first)
// and leave it when the module unloads. A property of an object is looked up
// in its class's table, then in each base class's
// (gcoGameObjectDefinition::findProperty).
//
// The library element types keep tables of the same shape keyed by their
// metadata (gcoLibPropertyTable); both are built on gcoKeyedPropertyTable.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameObjectDefinition;
class gcoPropertyDescriptor;
class gcoLinkedPropertyDescriptor;

// The descriptors of one table: a fixed array and a linked list of further ones.
class gcoPropertyDescriptorList
{
public:
    gcoPropertyDescriptorList(gcoPropertyDescriptor* const* descriptors, uint32_t count)
        : m_count(descriptors ? count : 0), m_descriptors(descriptors)
    {
    }

    // The descriptor of that exact (case-sensitive) name: the fixed ones in
    // array order (null entries and unnamed descriptors passed over), then the
    // linked ones. Null for a null name or no match.
    gcoPropertyDescriptor* find(const char* name) const;
    // Appends a descriptor to the linked list (nothing when it is linked already).
    void add(gcoLinkedPropertyDescriptor* descriptor);

    uint32_t getCount() const { return m_count; }
    gcoPropertyDescriptor* const* getDescriptors() const { return m_descriptors; }
    gcoLinkedPropertyDescriptor* getLinked() const { return m_linked; }

private:
    uint32_t m_count;
    gcoPropertyDescriptor* const* m_descriptors;
    gcoLinkedPropertyDescriptor* m_linked = nullptr;
};

// A static property table keyed by Key (a class record or a library type),
// listed at the head of one module-wide list per Table kind from its
// construction to its destruction. The list head is constant-initialised, so
// tables may be constructed in any order of static initialisation.
template <typename Table, typename Key> class gcoKeyedPropertyTable
{
public:
    gcoKeyedPropertyTable(const char* name, Key* key, gcoPropertyDescriptor* const* descriptors, uint32_t count)
        : m_key(key), m_name(name), m_next(s_head), m_descriptors(descriptors, count)
    {
        s_head = static_cast<Table*>(this);
    }
    ~gcoKeyedPropertyTable()
    {
        for (Table** link = &s_head; *link; link = &static_cast<gcoKeyedPropertyTable*>(*link)->m_next)
        {
            if (*link == static_cast<Table*>(this))
            {
                *link = m_next;
                break;
            }
        }
    }
    gcoKeyedPropertyTable(const gcoKeyedPropertyTable&) = delete;
    gcoKeyedPropertyTable& operator=(const gcoKeyedPropertyTable&) = delete;

    gcoPropertyDescriptor* find(const char* name) const { return m_descriptors.find(name); }
    void addDescriptor(gcoLinkedPropertyDescriptor* descriptor) { m_descriptors.add(descriptor); }

    const char* getName() const { return m_name; }
    Table* getNext() const { return m_next; }
    uint32_t getCount() const { return m_descriptors.getCount(); }
    gcoPropertyDescriptor* const* getDescriptors() const { return m_descriptors.getDescriptors(); }
    gcoLinkedPropertyDescriptor* getLinkedDescriptors() const { return m_descriptors.getLinked(); }

    static Table* getListHead() { return s_head; }
    // The first table of the list with that key, or null.
    static Table* findByKey(const Key* key)
    {
        if (!key)
            return nullptr;
        for (Table* table = s_head; table; table = table->getNext())
            if (static_cast<const gcoKeyedPropertyTable*>(table)->m_key == key)
                return table;
        return nullptr;
    }

protected:
    Key* m_key;

private:
    const char* m_name;
    Table* m_next;
    gcoPropertyDescriptorList m_descriptors;

    static inline Table* s_head = nullptr;
};

class gcoPropertyTable : public gcoKeyedPropertyTable<gcoPropertyTable, gcoGameObjectDefinition>
{
public:
    using gcoKeyedPropertyTable::gcoKeyedPropertyTable;

    gcoGameObjectDefinition* getDefinition() const { return m_key; }
};
} // namespace ZendelGame
