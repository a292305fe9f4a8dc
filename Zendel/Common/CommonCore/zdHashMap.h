#pragma once
// zdHashMap<Entry>: an intrusive red-black map keyed by the name hash. Entry
// derives from zdMapNode and has getHash() and getName() (zdHashEntryConst,
// or any zdHashMapNode<Key>). The entries are never allocated or freed by
// the map.
//
// A map of kIndexThreshold entries or more also keeps a side index
// (zdHashIndex, a host block) so that a search by whole name costs a probe or
// two instead of a walk down the tree; it follows every insert and erase, is
// built again larger when it runs out of room, and is freed by clear() and
// the destructor. Without a host (a map filled at module load) or when the
// host refuses the block, the map has no index and searches its tree, with
// the same results. Change the map only through its own operations: the
// index does not see a node linked or unlinked through zdMapBase.
//
// Order (a file-format fact, shared with the trees of library files): by hash
// ascending, then among equal hashes by name, greater names to the left
// (zdHashLookupKey::compareTo). Lookups are exact and case-sensitive: names
// that differ only in letter case share a hash and are told apart by the
// name comparison.

#include "Common/CommonCore/zdHashIndex.h"
#include "Common/CommonCore/zdHashLookupKey.h"
#include "Common/CommonCore/zdMapBase.h"
#include "Common/CommonCore/zdMapIterator.h"

namespace CommonCore
{
template <class Entry> class zdHashMap : public zdMapBase
{
public:
    static constexpr uint32_t kIndexThreshold = 16;

    zdHashMap() = default;
    // Frees the index; the entries stay linked to nothing (see zdMapBase).
    ~zdHashMap() { dropIndex(); }

    // Links the entry. False, and the map unchanged, when an entry with the
    // same name is present (or the entry is already linked).
    bool insert(Entry* entry)
    {
        if (!entry || static_cast<zdMapNode*>(entry)->isLinked())
            return false;
        zdHashLookupKey key;
        key.hash = entry->getHash();
        key.name = entry->getName();
        if (!zdMapBase::insert(static_cast<zdMapNode*>(entry), [&key](const zdMapNode* n) { return compare(key, n); }))
            return false;
        ++m_count;
        if (!m_index || !m_index->add(key.hash, key.name, entry))
            buildIndex();
        return true;
    }

    void erase(Entry* entry)
    {
        if (!entry || !static_cast<zdMapNode*>(entry)->isLinked())
            return;
        if (m_index)
            m_index->remove(entry->getHash(), entry);
        zdMapBase::erase(static_cast<zdMapNode*>(entry));
        --m_count;
    }

    // Unlinks every entry and frees the index.
    void clear()
    {
        zdMapBase::clear();
        m_count = 0;
        dropIndex();
    }

    Entry* find(const zdHashLookupKey& key) const
    {
        if (m_index && key.length == 0)
            return static_cast<Entry*>(const_cast<void*>(m_index->find(key)));
        zdMapNode* n = zdMapBase::find([&key](const zdMapNode* node) { return compare(key, node); });
        return n ? static_cast<Entry*>(n) : nullptr;
    }
    // Null for a null name.
    Entry* find(const char* name) const { return name ? find(zdHashLookupKey(name)) : nullptr; }

    // True while the map keeps a side index.
    bool hasIndex() const { return m_index != nullptr; }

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
    // Linking through the base would go past the index.
    using zdMapBase::insertFixup;
    using zdMapBase::insertLeaf;

    static int compare(const zdHashLookupKey& key, const zdMapNode* node)
    {
        const Entry* e = static_cast<const Entry*>(node);
        return key.compareTo(e->getHash(), e->getName());
    }

    // A fresh index over every entry, with room to grow, or none below the
    // threshold or when the host refuses the block.
    void buildIndex()
    {
        dropIndex();
        if (m_count < kIndexThreshold)
            return;
        m_index = zdHashIndex::create(m_count * 2, "CommonCore\\zdHashMap", __LINE__);
        if (!m_index)
            return;
        for (zdMapIterator it(*this); it.isValid(); it.next())
        {
            const Entry* e = static_cast<const Entry*>(it.current());
            m_index->add(e->getHash(), e->getName(), e);
        }
    }
    void dropIndex()
    {
        zdHashIndex::destroy(m_index, "CommonCore\\zdHashMap", __LINE__);
        m_index = nullptr;
    }

    zdHashIndex* m_index = nullptr;
    uint32_t m_count = 0;
};
} // namespace CommonCore
