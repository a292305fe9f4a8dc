#pragma once
// zdHashMap<Entry>: an intrusive red-black map keyed by the name hash. Entry
// derives from zdMapNode and has getHash() and getName() (zdHashEntryConst,
// or any zdHashMapNode<Key>). Nothing is allocated or freed by the map.
//
// Order (a file-format fact, shared with the trees of library files): by hash
// ascending, then among equal hashes by name, greater names to the left
// (zdHashLookupKey::compareTo). Lookups are exact and case-sensitive: names
// that differ only in letter case share a hash and are told apart by the
// name comparison.

#include "Common/CommonCore/zdHashLookupKey.h"
#include "Common/CommonCore/zdMapBase.h"
#include "Common/CommonCore/zdMapIterator.h"

namespace CommonCore
{
template <class Entry> class zdHashMap : public zdMapBase
{
public:
    // Links the entry. False, and the map unchanged, when an entry with the
    // same name is present (or the entry is already linked).
    bool insert(Entry* entry)
    {
        if (!entry || static_cast<zdMapNode*>(entry)->isLinked())
            return false;
        zdHashLookupKey key;
        key.hash = entry->getHash();
        key.name = entry->getName();
        return zdMapBase::insert(static_cast<zdMapNode*>(entry),
                                 [&key](const zdMapNode* n) { return compare(key, n); });
    }

    void erase(Entry* entry) { zdMapBase::erase(static_cast<zdMapNode*>(entry)); }

    Entry* find(const zdHashLookupKey& key) const
    {
        zdMapNode* n = zdMapBase::find([&key](const zdMapNode* node) { return compare(key, node); });
        return n ? static_cast<Entry*>(n) : nullptr;
    }
    // Null for a null name.
    Entry* find(const char* name) const { return name ? find(zdHashLookupKey(name)) : nullptr; }

    class Iterator
    {
    public:
        explicit Iterator(const zdHashMap& map) : m_walk(map) {}
        bool isValid() const { return m_walk.isValid(); }
        Entry* current() const { return static_cast<Entry*>(m_walk.current()); }
        void next() { m_walk.next(); }

    private:
        zdMapIterator m_walk;
    };

private:
    static int compare(const zdHashLookupKey& key, const zdMapNode* node)
    {
        const Entry* e = static_cast<const Entry*>(node);
        return key.compareTo(e->getHash(), e->getName());
    }
};
} // namespace CommonCore
