#pragma once
// zdLibHashMap: a hashed map stored inside a data-library record (32 bytes).
//
// The records themselves sit in the map's array (8 bytes): a zdLibArray of the
// records in most maps, a zdLibPtrArray of pointers to them in others. Then
// comes a 24-byte tree header (nil node, root holder) over the records'
// zdLibHashEntry key fields, with 32-bit window offsets as links and the colour
// in bit 0 of the parent word. The tree is stored ready-built in a library
// file and ordered like every hashed map of the module: by key hash
// ascending, then among equal hashes greater key texts to the left.
//
// The key field's offset inside a record is 4 for a virtual record whose key
// follows the type word and 0 for a plain record that begins with its key; a
// record type whose key sits elsewhere declares `kLibKeyOffset` (or the map
// names it as KeyOffset).
//
// A header of all-zero words (a record fresh from createInstance) reads as an
// empty map. Searches stop after kMaxDepth steps, so a damaged tree can never
// loop.
//
// A map of a loaded library may have a side index outside the image
// (zdLibHashIndex.h), built when the library is installed: a search by whole
// name then probes the index instead of walking the tree, with the same
// result. Changing the tree through init, insert, erase or clear drops it.

#include "Common/CommonCore/zdHashLookupKey.h"
#include "Common/CommonCore/zdLibBaseElement.h"
#include "Common/CommonCore/zdLibTypes.h"
#include "Common/CommonCore/zdMapTree.h"

#include <type_traits>

namespace CommonCore
{
// The tree of library records (offset links).
using zdLibTree = zdMapTree<zdMapOffsetNode::Links>;

// Untyped part of every zdLibHashMap: the tree over hash entries.
struct zdLibHashTree
{
    static constexpr uint32_t kMaxDepth = 64;

    zdLibTree::Header m_header;

    bool isInitialised() const { return m_header.rootHolder.left != 0; }
    // Makes an empty tree (all six words point to the header).
    ZD_EXPORT void init();
    ZD_EXPORT zdLibHashEntry* find(const zdHashLookupKey& key) const;
    zdLibHashEntry* find(const char* name) const { return name ? find(zdHashLookupKey(name)) : nullptr; }
    // Links the entry (initialising an all-zero header first). False, and
    // nothing linked, when an entry with the same key is present.
    ZD_EXPORT bool insert(zdLibHashEntry* entry);
    // Unlinks an entry of this tree.
    ZD_EXPORT void erase(zdLibHashEntry* entry);
    // Unlinks every entry (the records stay where they are).
    ZD_EXPORT void clear();
    ZD_EXPORT uint32_t getCount() const;
    bool isEmpty() const { return !isInitialised() || zdLibTree::isEmpty(m_header); }

    // In-order walk over the entries: `for (auto it = tree.begin(); it.isValid(); it.next())`.
    class Iterator
    {
    public:
        explicit Iterator(const zdLibHashTree& tree)
        {
            if (tree.isInitialised())
                m_walk = zdLibTree::Iterator(tree.m_header);
        }
        bool isValid() const { return m_walk.current() && m_walk.isValid(); }
        zdLibHashEntry* current() const { return reinterpret_cast<zdLibHashEntry*>(m_walk.current()); }
        void next() { m_walk.next(); }

    private:
        zdLibTree::Iterator m_walk;
    };
    Iterator begin() const { return Iterator(*this); }
};
static_assert(sizeof(zdLibHashTree) == 24);

constexpr int32_t kLibDefaultKeyOffset = -1;

template <typename ArrayKind, int32_t KeyOffset = kLibDefaultKeyOffset> struct zdLibHashMap
{
    using Array = ArrayKind;
    using Element = typename ArrayKind::Element;

    ArrayKind m_array;
    zdLibHashTree m_tree;

    // Offset of the key field inside a record of Element.
    static constexpr uint32_t keyOffset()
    {
        if constexpr (KeyOffset >= 0)
            return static_cast<uint32_t>(KeyOffset);
        else if constexpr (requires { Element::kLibKeyOffset; })
            return static_cast<uint32_t>(Element::kLibKeyOffset);
        else
            return std::is_base_of_v<zdLibBaseElement, Element> ? 4u : 0u;
    }

    ArrayKind& getArray() { return m_array; }
    const ArrayKind& getArray() const { return m_array; }
    zdLibHashTree& getTree() { return m_tree; }
    const zdLibHashTree& getTree() const { return m_tree; }

    // The key entry of the record with that key, or null.
    zdLibHashEntry* find(const zdHashLookupKey& key) const { return m_tree.find(key); }
    zdLibHashEntry* find(const char* name) const { return m_tree.find(name); }

    // The record with that key, or null (exact, case-sensitive once the hash matches).
    Element* findRecord(const zdHashLookupKey& key) const { return recordOf(m_tree.find(key)); }
    Element* findRecord(const char* name) const { return name ? findRecord(zdHashLookupKey(name)) : nullptr; }

    static zdLibHashEntry* keyOf(Element* record)
    {
        return record ? reinterpret_cast<zdLibHashEntry*>(reinterpret_cast<char*>(record) + keyOffset()) : nullptr;
    }
    // The record whose key entry this is. Every entry of a map's tree is the
    // key of a record of the map's type (the loader checks this of a file,
    // rebuild() links only the records' own keys): a virtual record's type is
    // checked with ZD_ASSERT.
    static Element* recordOf(zdLibHashEntry* entry)
    {
        if (!entry)
            return nullptr;
        Element* record = reinterpret_cast<Element*>(reinterpret_cast<char*>(entry) - keyOffset());
        if constexpr (std::is_base_of_v<zdLibBaseElement, Element>)
            ZD_ASSERT(record->isKindOf(Element::getStaticMetadata()));
        return record;
    }

    // Rebuilds the tree from the array: every record's key is linked. False
    // when two records share a key (the later one is left out) or a slot of a
    // pointer array is null.
    bool rebuild()
    {
        m_tree.clear();
        m_tree.init();
        bool allLinked = true;
        for (uint32_t i = 0; i < m_array.getCount(); ++i)
        {
            Element* record = elementAt(i);
            zdLibHashEntry* entry = keyOf(record);
            if (entry)
                zdLibTree::resetNode(&entry->m_node);
            if (!entry || !m_tree.insert(entry))
                allLinked = false;
        }
        return allLinked;
    }

    // The record at an index of the array (null outside it or for a null slot).
    Element* elementAt(uint32_t index) const { return m_array.at(index); }
};
} // namespace CommonCore
