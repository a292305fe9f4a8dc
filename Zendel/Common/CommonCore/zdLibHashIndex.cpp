#include "Common/CommonCore/zdLibHashIndex.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdHashIndex.h"
#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdLibHashMap.h"

#include <cstring>

namespace CommonCore
{
namespace
{
const char* const kLibHashIndexSource = "CommonCore\\zdLibHashIndex";

// The registry: {tree, index, owner} records, linear-probed by tree address
// over a power-of-two table at most half full (a host block, freed when the
// last index goes).
struct Record
{
    const zdLibHashTree* tree;
    zdHashIndex* index;
    const zdLibElementMetadata* owner;
};

Record* g_records = nullptr;
uint32_t g_mask = 0;
uint32_t g_shift = 64;

uint32_t homeOf(const zdLibHashTree* tree)
{
    const uint64_t key = reinterpret_cast<uintptr_t>(tree) >> 3;
    return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> g_shift);
}

// Index of the tree's record, or -1.
int64_t slotOf(const zdLibHashTree* tree)
{
    if (!g_records)
        return -1;
    for (uint32_t i = homeOf(tree);; i = (i + 1) & g_mask)
    {
        if (g_records[i].tree == tree)
            return i;
        if (!g_records[i].tree)
            return -1;
    }
}

void placeRecord(const Record& record)
{
    uint32_t i = homeOf(record.tree);
    while (g_records[i].tree)
        i = (i + 1) & g_mask;
    g_records[i] = record;
}

// Room for one more record; false when the host refuses a larger table.
bool reserveOne(uint32_t count)
{
    const uint32_t capacity = g_records ? g_mask + 1 : 0;
    if ((count + 1) * 2 <= capacity)
        return true;
    uint32_t bits = 4;
    while ((uint64_t(1) << bits) < uint64_t(count + 1) * 2)
        ++bits;
    const uint32_t bytes = static_cast<uint32_t>(sizeof(Record) << bits);
    auto* fresh = static_cast<Record*>(memoryAlloc(bytes, kLibHashIndexSource, __LINE__, "HashIndexRegistry"));
    if (!fresh)
        return false;
    std::memset(fresh, 0, bytes);
    Record* old = g_records;
    g_records = fresh;
    g_mask = (1u << bits) - 1;
    g_shift = 64 - bits;
    for (uint32_t i = 0; old && i < capacity; ++i)
        if (old[i].tree)
            placeRecord(old[i]);
    memoryFree(old, kLibHashIndexSource, __LINE__);
    return true;
}

// Frees the record's index and empties its slot (moving later records of the
// run back); the table goes with the last record.
void removeAt(uint32_t hole, uint32_t& count)
{
    zdHashIndex::destroy(g_records[hole].index, kLibHashIndexSource, __LINE__);
    for (uint32_t i = (hole + 1) & g_mask; g_records[i].tree; i = (i + 1) & g_mask)
    {
        const uint32_t home = homeOf(g_records[i].tree);
        const bool homeInGap = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (!homeInGap)
        {
            g_records[hole] = g_records[i];
            hole = i;
        }
    }
    g_records[hole] = Record{};
    if (--count == 0)
    {
        memoryFree(g_records, kLibHashIndexSource, __LINE__);
        g_records = nullptr;
        g_mask = 0;
        g_shift = 64;
    }
}

// Walks the tree in order as its search does (left and right links only, at
// most kMaxDepth levels), checking that the keys come strictly in map order,
// and adds each entry to `index` (when given). False for a link that cannot
// be read, a level too deep, keys out of order, or an index without room.
bool walkTree(const zdLibHashTree& tree, zdHashIndex* index, uint32_t& count)
{
    using Links = zdMapOffsetNode::Links;
    struct Frame
    {
        const zdMapOffsetNode* node;
        uint32_t level;
    };
    // Entries wait kAhead places before they are added, their slots asked
    // for when they come in.
    constexpr uint32_t kAhead = 16;
    const zdLibHashEntry* pending[kAhead];
    uint32_t pendingCount = 0;
    Frame stack[zdLibHashTree::kMaxDepth];
    uint32_t depth = 0;
    const zdMapOffsetNode* const nil = &tree.m_header.nil;
    const zdMapOffsetNode* node = Links::left(&tree.m_header.rootHolder);
    uint32_t level = 1;
    zdHashLookupKey previous;
    bool havePrevious = false;
    count = 0;
    for (;;)
    {
        while (node != nil)
        {
            if (!node || level > zdLibHashTree::kMaxDepth)
                return false;
            stack[depth++] = {node, level};
            // The right subtree is walked after the left one: time enough for
            // its first node to arrive.
            if (const zdMapOffsetNode* right = Links::right(node))
                __builtin_prefetch(right);
            node = Links::left(node);
            ++level;
        }
        if (depth == 0)
            break;
        const Frame frame = stack[--depth];
        const auto* entry = reinterpret_cast<const zdLibHashEntry*>(frame.node);
        if (havePrevious && previous.compareTo(entry->getHash(), entry->getName()) >= 0)
            return false;
        previous.hash = entry->getHash();
        previous.name = entry->getName();
        havePrevious = true;
        if (index)
        {
            index->prefetch(entry->getHash());
            const zdLibHashEntry*& slot = pending[count % kAhead];
            if (pendingCount == kAhead && !index->add(slot->getHash(), slot->getName(), slot))
                return false;
            slot = entry;
            pendingCount += pendingCount < kAhead ? 1 : 0;
        }
        ++count;
        node = Links::right(frame.node);
        level = frame.level + 1;
    }
    // The entries still waiting, oldest first.
    for (uint32_t i = count - pendingCount; index && i < count; ++i)
    {
        const zdLibHashEntry* entry = pending[i % kAhead];
        if (!index->add(entry->getHash(), entry->getName(), entry))
            return false;
    }
    return true;
}
} // namespace

uint32_t zdLibHashIndex::s_count = 0;

bool zdLibHashIndex::buildForLibrary(zdLibElementMetadata* root, void* buffer)
{
    if (!root || !buffer || root->getCurrentInstance() != buffer)
        return false;
    dropOwner(root);
    bool allIndexed = true;
    for (const zdLibElementMetadata* level = root; level; level = level->getParent())
    {
        for (const zdLibAttributeMetadata* a = level->getAttributes(); a; a = a->getNext())
        {
            if (a->getKind() != zdLibEAttributeKind::HashMap || uint64_t(a->getOffset()) + 32 > root->getSize())
                continue;
            const auto* tree = reinterpret_cast<const zdLibHashTree*>(static_cast<char*>(buffer) + a->getOffset() + 8);
            // A map whose tree was never built reads as empty: nothing to index.
            uint32_t expected;
            std::memcpy(&expected, static_cast<char*>(buffer) + a->getOffset(), 4); // the map's array count
            if (tree->isInitialised() && !buildForTree(tree, root, expected))
                allIndexed = false;
        }
    }
    return allIndexed;
}

bool zdLibHashIndex::buildForTree(const zdLibHashTree* tree, const zdLibElementMetadata* owner, uint32_t expected)
{
    if (!tree || !tree->isInitialised())
        return false;
    dropTree(tree);
    zdHashIndex* index = nullptr;
    uint32_t added = 0;
    if (expected != 0 && expected <= 0x7FFFFFFFu)
    {
        index = zdHashIndex::create(expected, kLibHashIndexSource, __LINE__);
        if (index && !walkTree(*tree, index, added))
        {
            // Not a search tree, or more entries than expected: counted first below.
            zdHashIndex::destroy(index, kLibHashIndexSource, __LINE__);
            index = nullptr;
        }
    }
    if (!index)
    {
        uint32_t count = 0;
        if (!walkTree(*tree, nullptr, count) || count > 0x7FFFFFFFu)
            return false;
        index = zdHashIndex::create(count, kLibHashIndexSource, __LINE__);
        if (!index)
            return false;
        if (!walkTree(*tree, index, added) || added != count)
        {
            zdHashIndex::destroy(index, kLibHashIndexSource, __LINE__);
            return false;
        }
    }
    if (!reserveOne(s_count))
    {
        zdHashIndex::destroy(index, kLibHashIndexSource, __LINE__);
        return false;
    }
    placeRecord({tree, index, owner});
    ++s_count;
    return true;
}

bool zdLibHashIndex::adopt(const zdLibHashTree* tree, zdHashIndex* index, const zdLibElementMetadata* owner)
{
    if (!tree || !index)
        return false;
    dropTree(tree);
    if (!reserveOne(s_count))
    {
        zdHashIndex::destroy(index, kLibHashIndexSource, __LINE__);
        return false;
    }
    placeRecord({tree, index, owner});
    ++s_count;
    return true;
}

void zdLibHashIndex::dropOwner(const zdLibElementMetadata* owner)
{
    bool removed = true;
    while (removed && g_records)
    {
        removed = false;
        for (uint32_t i = 0; i <= g_mask; ++i)
        {
            if (g_records[i].tree && g_records[i].owner == owner)
            {
                removeAt(i, s_count);
                removed = true;
                break;
            }
        }
    }
}

void zdLibHashIndex::dropTree(const zdLibHashTree* tree)
{
    const int64_t slot = slotOf(tree);
    if (slot >= 0)
        removeAt(static_cast<uint32_t>(slot), s_count);
}

const zdHashIndex* zdLibHashIndex::lookup(const zdLibHashTree* tree)
{
    const int64_t slot = slotOf(tree);
    return slot >= 0 ? g_records[slot].index : nullptr;
}
} // namespace CommonCore
