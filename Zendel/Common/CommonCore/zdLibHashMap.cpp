/*
 * Searches and changes the tree of key entries kept in a library map. Whole-name searches are
 * answered by the tree's side index if one is registered, others by the tree itself. Operations
 * that relink the tree drop that index first, so later searches cannot get outdated entries.
 */
#include "Common/CommonCore/zdLibHashMap.h"

#include "Common/CommonCore/zdHashIndex.h"
#include "Common/CommonCore/zdLibHashIndex.h"

namespace CommonCore
{
namespace
{
// The cast holds because the links are the entry's first 12 bytes, ahead of its hash and name
// word.
const zdLibHashEntry* entryOf(const zdMapOffsetNode* node) { return reinterpret_cast<const zdLibHashEntry*>(node); }

int compareKey(const zdHashLookupKey& key, const zdMapOffsetNode* node)
{
    const zdLibHashEntry* entry = entryOf(node);
    return key.compareTo(entry->m_hash, entry->getName());
}

// A tree that changes loses its side index (see zdLibHashIndex.h).
void forgetIndex(const zdLibHashTree* tree)
{
    if (zdLibHashIndex::getCount() != 0)
        zdLibHashIndex::dropTree(tree);
}
} // namespace

void zdLibHashTree::init()
{
    forgetIndex(this);
    zdLibTree::initHeader(m_header);
}

zdLibHashEntry* zdLibHashTree::find(const zdHashLookupKey& key) const
{
    if (!isInitialised())
        return nullptr;
    // Whole names go through the side index when the map has one; prefix keys
    // need the tree's order.
    if (key.length == 0)
    {
        // A miss here is final: null is returned without walking the tree, so an index must hold
        // every entry.
        if (const zdHashIndex* index = zdLibHashIndex::indexOf(this))
            return static_cast<zdLibHashEntry*>(const_cast<void*>(index->find(key)));
    }
    zdMapOffsetNode* node = zdLibTree::find(
        m_header, [&key](const zdMapOffsetNode* n) { return compareKey(key, n); }, kMaxDepth);
    return reinterpret_cast<zdLibHashEntry*>(node);
}

bool zdLibHashTree::insert(zdLibHashEntry* entry)
{
    if (!entry)
        return false;
    if (!isInitialised())
        init();
    // The index goes even when the insert then fails on a duplicate key; searches fall back to the
    // tree.
    forgetIndex(this);
    zdHashLookupKey key;
    key.hash = entry->m_hash;
    key.name = entry->getName();
    return zdLibTree::insert(m_header, &entry->m_node, [&key](const zdMapOffsetNode* n) { return compareKey(key, n); });
}

void zdLibHashTree::erase(zdLibHashEntry* entry)
{
    // A zero left word, as in a zero-filled record, means the entry is in no tree.
    if (!entry || !isInitialised() || entry->m_node.left == 0 || !zdLibTree::isLinked(&entry->m_node))
        return;
    forgetIndex(this);
    zdLibTree::erase(m_header, &entry->m_node);
}

void zdLibHashTree::clear()
{
    forgetIndex(this);
    if (isInitialised())
        zdLibTree::clear(m_header);
}

uint32_t zdLibHashTree::getCount() const { return isInitialised() ? zdLibTree::count(m_header) : 0; }
} // namespace CommonCore
