#pragma once
// gcoPropertyIterator: the host's walk over the property tables of a game
// object's class chain (zdiPropertyIterator). It starts on the group of the
// object's own class and moves to the base classes that publish a table,
// nearest first. gcoLibPropertyIterator is the same walk over the tables of a
// library element type and its parent types; both share gcoTablePropertyIterator.

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiPropertyIterator.h"

namespace ZendelGame
{
class gcoGameObject;

// The walk over the tables keyed by a chain of Keys (a class and its bases,
// a library type and its parents); Parent gives the next key of the chain.
template <typename Table, typename Key, Key* (Key::*Parent)() const>
class gcoTablePropertyIterator : public Zendel::zdiPropertyIterator
{
public:
    bool enterGroup() override
    {
        if (m_index != kOnGroup || !m_table || countOf(m_table) <= 0)
            return false;
        m_index = 0;
        return true;
    }

    bool next() override
    {
        if (m_index >= 0)
        {
            if (!m_table || m_index + 1 >= countOf(m_table))
                return false;
            ++m_index;
            return true;
        }
        // On a group: the nearest further key of the chain that has a table.
        // The chain is bounded so that a malformed (cyclic) chain ends the walk.
        Key* key = m_key;
        Table* table = nullptr;
        for (uint32_t steps = 0; key && !table; ++steps)
        {
            key = steps < kMaxChain ? (key->*Parent)() : nullptr;
            table = key ? Table::findByKey(key) : nullptr;
        }
        m_key = key;
        m_table = table;
        return table != nullptr;
    }

    bool previous() override { return false; }

    bool leaveGroup() override
    {
        if (m_index < 0)
            return false;
        m_index = kOnGroup;
        return true;
    }

    bool isValid() override { return m_key && m_table; }
    bool isOnGroup() override { return m_index == kOnGroup; }
    bool isOnProperty() override { return m_index >= 0; }
    const char* getGroupName() override { return m_table ? m_table->getName() : nullptr; }
    int32_t getPropertyCount() override { return m_table ? countOf(m_table) : 0; }

    const Descriptor* getProperty() override
    {
        if (m_index < 0 || !m_table)
            return nullptr;
        const uint32_t index = static_cast<uint32_t>(m_index);
        if (index < m_table->getCount())
            return m_table->getDescriptors()[index];
        uint32_t position = m_table->getCount();
        for (gcoLinkedPropertyDescriptor* d = m_table->getLinkedDescriptors(); d; d = d->next, ++position)
            if (position == index)
                return d;
        return nullptr;
    }

    Key* getKey() const { return m_key; }
    Table* getTable() const { return m_table; }
    int32_t getIndex() const { return m_index; }

protected:
    static constexpr int32_t kOnGroup = -1;
    static constexpr uint32_t kMaxChain = 4096;

    explicit gcoTablePropertyIterator(Key* key) : m_key(key), m_table(key ? Table::findByKey(key) : nullptr) {}
    gcoTablePropertyIterator(const gcoTablePropertyIterator&) = default;
    gcoTablePropertyIterator& operator=(const gcoTablePropertyIterator&) = default;
    ~gcoTablePropertyIterator() = default;

private:
    // The fixed descriptors plus the linked ones.
    static int32_t countOf(const Table* table)
    {
        uint32_t count = table->getCount();
        for (gcoLinkedPropertyDescriptor* d = table->getLinkedDescriptors(); d; d = d->next)
            ++count;
        return count > 0x7fffffffu ? 0x7fffffff : static_cast<int32_t>(count);
    }

    Key* m_key;
    Table* m_table;
    int32_t m_index = kOnGroup;
};

class gcoPropertyIterator final
    : public gcoTablePropertyIterator<gcoPropertyTable, gcoGameObjectDefinition, &gcoGameObjectDefinition::getBase>
{
public:
    // Positioned on the group of the object's own class (absent when that
    // class has no table); a null object gives an iterator with no group.
    explicit gcoPropertyIterator(gcoGameObject* object);
    gcoPropertyIterator(const gcoPropertyIterator&) = default;
    gcoPropertyIterator& operator=(const gcoPropertyIterator&) = default;
    ~gcoPropertyIterator() = default;

    // Runs the destructor and, with bit 0 of flags, frees the iterator through
    // the host ("No File specified", line 0).
    void destroy(uint32_t flags) override;

    gcoGameObject* getObject() const { return m_object; }
    gcoGameObjectDefinition* getClassRecord() const { return getKey(); }

private:
    gcoGameObject* m_object;
};
} // namespace ZendelGame
