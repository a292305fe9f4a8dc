#include "Common/CommonCore/zdLibHashMap.h"

namespace CommonCore
{
namespace
{
const zdLibHashEntry* entryOf(const zdMapOffsetNode* node) { return reinterpret_cast<const zdLibHashEntry*>(node); }

int compareKey(const zdHashLookupKey& key, const zdMapOffsetNode* node)
{
    const zdLibHashEntry* entry = entryOf(node);
    return key.compareTo(entry->m_hash, entry->getName());
}
} // namespace

void zdLibHashTree::init() { zdLibTree::initHeader(m_header); }

zdLibHashEntry* zdLibHashTree::find(const zdHashLookupKey& key) const
{
    if (!isInitialised())
        return nullptr;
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
    zdHashLookupKey key;
    key.hash = entry->m_hash;
    key.name = entry->getName();
    return zdLibTree::insert(m_header, &entry->m_node, [&key](const zdMapOffsetNode* n) { return compareKey(key, n); });
}

void zdLibHashTree::erase(zdLibHashEntry* entry)
{
    if (!entry || !isInitialised() || entry->m_node.left == 0 || !zdLibTree::isLinked(&entry->m_node))
        return;
    zdLibTree::erase(m_header, &entry->m_node);
}

void zdLibHashTree::clear()
{
    if (isInitialised())
        zdLibTree::clear(m_header);
}

uint32_t zdLibHashTree::getCount() const { return isInitialised() ? zdLibTree::count(m_header) : 0; }
} // namespace CommonCore
