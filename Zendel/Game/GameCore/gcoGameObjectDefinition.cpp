/*
 * Maintains the registry of class records, an intrusive list whose head and count sit in
 * file-level variables, and answers lookups, creation and kind tests from it. Records join as
 * their init functions run; assignKindKeys then gives them primes and product keys, and
 * buildLevelObjectClassTable orders the level-object classes depth first and writes each one's
 * index into its record. createInstanceListTable sizes a world's buckets from that table, and
 * linkInstance picks a bucket by the stored index. The class table therefore has to be built
 * before any instance table, and a later rebuild can change the indexes.
 */
#include "Game/GameCore/gcoGameObjectDefinition.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoPrime.h"

namespace ZendelGame
{
namespace
{
// Zero-initialised before any static initialiser runs, so records may
// register in any order.
gcoGameObjectDefinition* g_head = nullptr;
uint32_t g_count = 0;
gcoLevelObjectClassEntry* g_levelTable = nullptr;
uint32_t g_levelCount = 0;
// One shared buffer: each call of listDerivedClassNames overwrites the list an earlier call left.
gcoDerivedClassName g_derivedNames[gcoGameObjectDefinition::kDerivedClassNameCapacity];

const char* const kGameObjectDefinitionSourcePath = "GameCore\\gcoGameObjectDefinition";
// The level-object class table: built, released on a rebuild, freed.
constexpr uint32_t kLevelTableAllocLine = 466;
constexpr uint32_t kLevelTableRebuildFreeLine = 451;
constexpr uint32_t kLevelTableFreeLine = 581;
// A world's instance-list table.
constexpr uint32_t kInstanceListAllocLine = 590;
constexpr uint32_t kInstanceListFreeLine = 613;

char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsNoCase(const char* a, const char* b)
{
    // Stops at the first difference or at the end of a, so the last comparison is true only when
    // both strings end together: "Foo" against "foobar" ends up comparing 0 with 'b'.
    while (*a && foldCase(*a) == foldCase(*b))
    {
        ++a;
        ++b;
    }
    return foldCase(*a) == foldCase(*b);
}

// Compares over the shorter of the two lengths.
bool prefixEqualsNoCase(const char* a, const char* b)
{
    while (*a && *b)
    {
        if (foldCase(*a) != foldCase(*b))
            return false;
        ++a;
        ++b;
    }
    // One string ran out without a difference: "Game" matches "GameLevelObject" in either order,
    // and an empty string matches any name.
    return true;
}

// The first record from the head that has a name and matches; null for a
// null name. Every lookup by name takes this walk.
template <typename Matches>
gcoGameObjectDefinition* firstNamed(gcoGameObjectDefinition* head, const char* name, Matches matches)
{
    if (!name)
        return nullptr;
    // Records without a name getter, such as the root's, are passed over. New records go in at the
    // head, so among several matches the one listed last wins.
    for (gcoGameObjectDefinition* r = head; r; r = r->getNext())
        if (gcoNameGetter getter = r->getNameGetter())
            if (const char* own = getter(); own && matches(*r, own))
                return r;
    return nullptr;
}

uint32_t baseSteps(const gcoGameObjectDefinition* record, const gcoGameObjectDefinition* ancestor)
{
    // Counts base links: 1 for a direct child, 2 for a grandchild. If ancestor is not on the chain
    // the result is the whole chain's length, so test isKindOf first.
    uint32_t steps = 0;
    for (const gcoGameObjectDefinition* r = record; r && r != ancestor; r = r->getBase())
        ++steps;
    return steps;
}

// The instance-list table keeps its class count in a header bucket in front
// of bucket 0, so that linking can refuse an index the table has no room for.
gcoInstanceBucket* tableHeader(const gcoInstanceBucket* table) { return const_cast<gcoInstanceBucket*>(table) - 1; }
} // namespace

gcoGameObjectDefinition::~gcoGameObjectDefinition() { remove(this); }

void gcoGameObjectDefinition::fill(gcoGameObjectDefinition* base, uint32_t instanceSize, gcoNameGetter nameGetter,
                                   gcoFactory factory, gcoArgFactory createWithArg,
                                   gcoDestroyInstanceHook destroyInstance, gcoGetInstanceHook getInstance,
                                   gcoSetInstanceHook setInstance)
{
    // A record filled twice keeps its place in the list.
    const bool listed = isListed(this);
    // Leaves m_next alone, which keeps the records behind a listed one reachable. The prime and
    // key become 0 and stay so until the next assignKindKeys.
    assignFields(base, instanceSize, nameGetter, factory, createWithArg, destroyInstance, getInstance, setInstance);
    if (!listed)
    {
        m_next = nullptr;
        registerDefinition(this);
    }
}

bool gcoGameObjectDefinition::initBase(gcoGameObjectDefinition* base)
{
    fill(base, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return true;
}

bool gcoGameObjectDefinition::initAbstract(gcoGameObjectDefinition* base, uint32_t instanceSize,
                                           gcoNameGetter nameGetter)
{
    fill(base, instanceSize, nameGetter, nullptr, nullptr, nullptr, nullptr, nullptr);
    return true;
}

bool gcoGameObjectDefinition::initWithFactory(gcoGameObjectDefinition* base, uint32_t instanceSize,
                                              gcoNameGetter nameGetter, gcoFactory factory)
{
    fill(base, instanceSize, nameGetter, factory, nullptr, nullptr, nullptr, nullptr);
    return true;
}

bool gcoGameObjectDefinition::initWithArgFactory(gcoGameObjectDefinition* base, uint32_t instanceSize,
                                                 gcoNameGetter nameGetter, gcoArgFactory createWithArg)
{
    // Leaves the plain factory null, so create answers null for such a class and createWithArg has
    // to be used.
    fill(base, instanceSize, nameGetter, nullptr, createWithArg, nullptr, nullptr, nullptr);
    return true;
}

bool gcoGameObjectDefinition::initSingleton(gcoGameObjectDefinition* base, uint32_t instanceSize,
                                            gcoNameGetter nameGetter, gcoFactory factory,
                                            gcoDestroyInstanceHook destroyInstance, gcoGetInstanceHook getInstance,
                                            gcoSetInstanceHook setInstance)
{
    fill(base, instanceSize, nameGetter, factory, nullptr, destroyInstance, getInstance, setInstance);
    return true;
}

bool gcoGameObjectDefinition::reinit(gcoGameObjectDefinition* record, gcoGameObjectDefinition* base,
                                     uint32_t instanceSize)
{
    if (!record)
        return false;
    // Drops the record's name, factories and hooks; a listed record keeps its place, but lookups
    // by name no longer find it.
    record->fill(base, instanceSize, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return true;
}

void gcoGameObjectDefinition::assignFields(gcoGameObjectDefinition* base, uint32_t instanceSize,
                                           gcoNameGetter nameGetter, gcoFactory factory, gcoArgFactory createWithArg,
                                           gcoDestroyInstanceHook destroyInstance, gcoGetInstanceHook getInstance,
                                           gcoSetInstanceHook setInstance)
{
    m_base = base;
    m_instanceSize = instanceSize;
    m_nameGetter = nameGetter;
    m_factory = factory;
    m_createWithArg = createWithArg;
    m_destroyInstance = destroyInstance;
    m_getInstance = getInstance;
    m_setInstance = setInstance;
    m_prime = 0;
    m_kindKey = 0;
    m_saveState = 0;
}

void gcoGameObjectDefinition::reset()
{
    assignFields(nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

bool gcoGameObjectDefinition::isDebugDisplayOn(const gcoGameObjectDefinition* record)
{
    // The chain ends at the root, whose base is null; a record listed as
    // its own base (never registered so) cannot loop more than the depth.
    for (int32_t depth = 0; record && depth < 64; record = record->m_base, ++depth)
        if (record->m_debugDisplay)
            return true;
    return false;
}

gcoGameObject* gcoGameObjectDefinition::callSetInstance(gcoGameObject* object) const
{
    return m_setInstance ? m_setInstance(object) : nullptr;
}

gcoGameObject* gcoGameObjectDefinition::callGetInstance() const { return m_getInstance ? m_getInstance() : nullptr; }

void gcoGameObjectDefinition::callDestroyInstance() const
{
    if (m_destroyInstance)
        m_destroyInstance();
}

// --- the definition list -----------------------------------------------------

bool gcoGameObjectDefinition::isListed(const gcoGameObjectDefinition* record)
{
    for (const gcoGameObjectDefinition* r = g_head; r; r = r->m_next)
        if (r == record)
            return true;
    return false;
}

bool gcoGameObjectDefinition::registerDefinition(gcoGameObjectDefinition* record)
{
    // Pushing a listed record again would point its m_next back at the head and make the list
    // loop. Null also answers true.
    if (!record || isListed(record))
        return true;
    record->m_next = g_head;
    g_head = record;
    ++g_count;
    return true;
}

gcoGameObjectDefinition* gcoGameObjectDefinition::remove(gcoGameObjectDefinition* record)
{
    if (!record)
        return nullptr;
    // link is the address of the pointer that leads to the record, first g_head and then each
    // m_next, so the head needs no case of its own.
    for (gcoGameObjectDefinition** link = &g_head; *link; link = &(*link)->m_next)
    {
        if (*link == record)
        {
            *link = record->m_next;
            record->m_next = nullptr;
            --g_count;
            // Its key belongs to a sealing it is no longer part of.
            record->m_prime = 0;
            record->m_kindKey = 0;
            return record;
        }
    }
    return nullptr;
}

bool gcoGameObjectDefinition::unregisterDefinition(gcoGameObjectDefinition* record)
{
    remove(record);
    return true;
}

gcoGameObjectDefinition* gcoGameObjectDefinition::getListHead() { return g_head; }

uint32_t gcoGameObjectDefinition::getCount() { return g_count; }

void gcoGameObjectDefinition::exchangeRegistry(Registry& other)
{
    // A plain swap, so a second call with the same Registry restores the first state. Keys and
    // level indexes live in the records and move with them.
    Registry mine{g_head, g_count, g_levelTable, g_levelCount};
    g_head = other.head;
    g_count = other.count;
    g_levelTable = other.levelTable;
    g_levelCount = other.levelCount;
    other = mine;
}

// --- lookup and creation -------------------------------------------------------

gcoGameObjectDefinition* gcoGameObjectDefinition::findByName(const char* name)
{
    return firstNamed(g_head, name,
                      [name](const gcoGameObjectDefinition&, const char* own) { return equalsNoCase(own, name); });
}

gcoGameObjectDefinition* gcoGameObjectDefinition::findByNamePrefix(const char* name)
{
    return firstNamed(g_head, name,
                      [name](const gcoGameObjectDefinition&, const char* own)
                      { return prefixEqualsNoCase(own, name); });
}

gcoGameObjectDefinition* gcoGameObjectDefinition::findSingletonByName(const char* name)
{
    return firstNamed(g_head, name,
                      [name](const gcoGameObjectDefinition& record, const char* own)
                      { return record.isSingletonClass() && equalsNoCase(own, name); });
}

gcoGameObject* gcoGameObjectDefinition::create(const gcoGameObjectDefinition* record)
{
    return (record && record->m_factory) ? record->m_factory() : nullptr;
}

gcoGameObject* gcoGameObjectDefinition::createByName(const char* name) { return create(findByName(name)); }

gcoGameObject* gcoGameObjectDefinition::createWithArg(const gcoGameObjectDefinition* record, uintptr_t argument)
{
    return (record && record->m_createWithArg) ? record->m_createWithArg(argument) : nullptr;
}

gcoGameObject* gcoGameObjectDefinition::createByNameWithArg(const char* name, uintptr_t argument)
{
    return createWithArg(findByName(name), argument);
}

bool gcoGameObjectDefinition::isKindOfByName(const gcoGameObjectDefinition* record, const char* name)
{
    const gcoGameObjectDefinition* other = findByName(name);
    return other ? isKindOf(record, other) : false;
}

bool gcoGameObjectDefinition::isKindOfByWalk(const gcoGameObjectDefinition* record,
                                             const gcoGameObjectDefinition* other)
{
    if (!other)
        return false;
    // Bounded, so that a base chain that loops cannot hang the caller.
    uint32_t steps = 0;
    for (const gcoGameObjectDefinition* r = record; r && steps <= 4096; r = r->m_base, ++steps)
        if (r == other)
            return true;
    return false;
}

// --- sealing ------------------------------------------------------------------

void gcoGameObjectDefinition::setPrime(uint32_t prime)
{
    // Splits prime into a power of two and an odd part and prepares a divisibility test without
    // division: prime divides n exactly when n * inverse, rotated right by the shift, is at most
    // UINT64_MAX / prime. For 3 the limit is 0x5555555555555555; 6 * inverse wraps to 2, which
    // passes, while 7 * inverse wraps to 0xAAAAAAAAAAAAAAAD, which does not.
    m_prime = prime;
    if (prime == 0)
        return;
    m_primeShift = static_cast<uint32_t>(std::countr_zero(prime));
    const uint64_t odd = prime >> m_primeShift;
    // Newton's iteration doubles the correct low bits of the inverse each
    // step: odd is its own inverse modulo 8, five steps reach 64 bits.
    uint64_t inverse = odd;
    // For odd 3 the first step gives 3 * (2 - 9) = -21, and 3 * -21 = -63 is 1 modulo 64: three
    // correct bits became six. The steps rely on unsigned wraparound.
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - odd * inverse;
    m_primeInverse = inverse;
    m_primeLimit = UINT64_MAX / prime;
}

bool gcoGameObjectDefinition::assignKindKeys()
{
    // A key is the record's own prime times the primes of its bases. With 2 for a root, 3 for its
    // child and 5 for a grandchild the keys are 2, 6 and 30; 3 divides 30, so the grandchild is a
    // kind of the child, while a sibling with 7 has 14, which 3 does not divide.
    gcoPrime primes;
    const bool havePrimes = primes.compute(g_count);

    // The kind key holds height + 1 while the keys are built: 0 marks a
    // record that is not listed, whose fields the walk leaves alone.
    for (gcoGameObjectDefinition* r = g_head; r; r = r->m_next)
    {
        r->m_prime = 0;
        r->m_kindKey = havePrimes ? 1 : 0;
    }
    if (!havePrimes)
        return false;

    int64_t maxHeight = 0;
    // Each record walks up its bases and raises them to its own distance plus one, so a base ends
    // with the longest chain below it: with B from A and C from B the heights are A 3, B 2, C 1.
    // The limit on j ends a base chain that loops.
    for (gcoGameObjectDefinition* r = g_head; r; r = r->m_next)
    {
        int64_t j = 1;
        for (gcoGameObjectDefinition* v = r; v && v->m_kindKey != 0 && j <= static_cast<int64_t>(g_count);
             v = v->m_base, ++j)
        {
            if (v->m_kindKey < j)
                v->m_kindKey = j;
            if (j > maxHeight)
                maxHeight = j;
        }
    }

    // The deepest subtrees (the roots) take the smallest primes.
    uint32_t next = 0;
    // A base's prime is a factor of every key below it, so small primes for the tall records keep
    // more products inside 63 bits. Records of one height take primes in list order.
    for (int64_t h = maxHeight; h >= 1; --h)
        for (gcoGameObjectDefinition* r = g_head; r; r = r->m_next)
            if (r->m_kindKey == h && next < primes.getCount())
                r->setPrime(primes[next++]);

    bool allKeys = true;
    // The field may be cleared only after the loop above, which still reads the heights from it.
    for (gcoGameObjectDefinition* r = g_head; r; r = r->m_next)
        r->m_kindKey = 0;
    for (gcoGameObjectDefinition* r = g_head; r; r = r->m_next)
    {
        // Multiplies primes and not the bases' keys, so list order does not matter. One record
        // left at key 0 makes the answer false, yet the other keys stay valid.
        int64_t key = r->m_prime;
        uint32_t steps = 0;
        for (const gcoGameObjectDefinition* b = r->m_base; b && key != 0; b = b->m_base)
        {
            // An unlisted base has no prime; a product past 2^63 cannot be a
            // key. Such records keep key 0 and are tested by walking.
            if (b->m_prime == 0 || __builtin_mul_overflow(key, static_cast<int64_t>(b->m_prime), &key) ||
                ++steps > g_count)
                key = 0;
        }
        if (key == 0)
            allKeys = false;
        r->m_kindKey = key;
    }
    return allKeys;
}

void gcoGameObjectDefinition::freeLevelObjectClassTable()
{
    if (g_levelTable)
        CommonCore::memoryFree(g_levelTable, kGameObjectDefinitionSourcePath, kLevelTableFreeLine);
    g_levelTable = nullptr;
    g_levelCount = 0;
}

bool gcoGameObjectDefinition::buildLevelObjectClassTable()
{
    if (g_levelTable)
        CommonCore::memoryFree(g_levelTable, kGameObjectDefinitionSourcePath, kLevelTableRebuildFreeLine);
    g_levelTable = nullptr;
    g_levelCount = 0;
    // -1 marks a class outside the table, which linkInstance refuses. It is set before the early
    // returns, so a failed build leaves no index of the old table in a listed record.
    for (gcoGameObjectDefinition* r = g_head; r; r = r->m_next)
        r->m_levelIndex = -1;

    // The root of the table is the level-object class; found by name so that
    // the registry needs no knowledge of the class itself.
    const gcoGameObjectDefinition* levelObject = findByName("GameLevelObject");
    if (!levelObject)
        return true;

    uint32_t count = 0;
    for (gcoGameObjectDefinition* r = g_head; r; r = r->m_next)
        if (isKindOf(r, levelObject))
            ++count;
    gcoLevelObjectClassEntry* table = static_cast<gcoLevelObjectClassEntry*>(
        CommonCore::memoryAlloc(count * static_cast<uint32_t>(sizeof(gcoLevelObjectClassEntry)),
                                kGameObjectDefinitionSourcePath, kLevelTableAllocLine, nullptr));
    if (!table)
        return false;
    uint32_t filled = 0;
    for (gcoGameObjectDefinition* r = g_head; r; r = r->m_next)
        if (isKindOf(r, levelObject))
            table[filled++] = {r, 0};

    // Depth-first pre-order of the class tree: i is the next position to
    // fill, p the entry being expanded.
    int64_t i = 0;
    int64_t p = -1;
    const int64_t n = count;
    // Positions below i are final and the rest wait to be placed. A placed entry becomes the one
    // to expand; when it has nothing left, p steps back one position at a time, passing finished
    // entries until one has a descendant waiting. With B and D from A and C from B the depths come
    // out as A 0, B 1, C 2, D 1.
    while (i < n)
    {
        int64_t chosen = -1;
        if (p < 0)
        {
            for (int64_t j = i; j < n && chosen < 0; ++j)
            {
                bool derives = false;
                for (int64_t k = i; k < n && !derives; ++k)
                    derives = k != j && isKindOf(table[j].definition, table[k].definition);
                if (!derives)
                    chosen = j;
            }
            if (chosen < 0)
                break; // cannot happen in a tree; guards against a looping chain
        }
        else
        {
            // The fewest base links win, so a direct child comes before a grandchild; placing C
            // straight after A would give it depth 1 and separate it from B. On a tie the first
            // position wins.
            uint32_t best = 0;
            for (int64_t j = i; j < n; ++j)
            {
                const gcoGameObjectDefinition* parent = table[p].definition;
                if (table[j].definition != parent && isKindOf(table[j].definition, parent))
                {
                    uint32_t steps = baseSteps(table[j].definition, parent);
                    if (chosen < 0 || steps < best)
                    {
                        chosen = j;
                        best = steps;
                    }
                }
            }
        }
        if (chosen < 0)
        {
            --p;
            continue;
        }
        // Swaps the chosen entry into position i. p lies below i, so the swap does not disturb the
        // parent whose depth is read.
        gcoLevelObjectClassEntry entry = table[chosen];
        table[chosen] = table[i];
        entry.depth = p < 0 ? 0 : table[p].depth + 1;
        table[i] = entry;
        p = i;
        ++i;
    }

    for (uint32_t k = 0; k < count; ++k)
        table[k].definition->m_levelIndex = static_cast<int32_t>(k);
    g_levelTable = table;
    g_levelCount = count;
    return true;
}

const gcoLevelObjectClassEntry* gcoGameObjectDefinition::getLevelObjectClassTable() { return g_levelTable; }

uint32_t gcoGameObjectDefinition::getLevelObjectClassCount() { return g_levelCount; }

// --- per-world instance lists ------------------------------------------------------

gcoInstanceBucket* gcoGameObjectDefinition::createInstanceListTable()
{
    // count + 2 buckets are allocated: a header holding the class count, one bucket per class and
    // a closing one. For 3 classes that is 5, and the result points at the second, which is bucket
    // 0.
    const uint32_t count = g_levelCount;
    void* block = CommonCore::memoryAlloc((count + 2) * static_cast<uint32_t>(sizeof(gcoInstanceBucket)),
                                          kGameObjectDefinitionSourcePath, kInstanceListAllocLine, nullptr);
    if (!block)
        return nullptr;
    gcoInstanceBucket* header = static_cast<gcoInstanceBucket*>(block);
    header->link = {};
    header->depth = count;
    gcoInstanceBucket* buckets = header + 1;
    for (uint32_t i = 0; i <= count; ++i)
    {
        // The bucket links form one chain in class order, so a class and its descendants occupy
        // one stretch of it: its own bucket and those that follow with a greater depth. The
        // closing bucket has depth 0 and thus ends any stretch; it also gives each linked node a
        // non-null next, by which unlinkInstance and isInstanceLinked tell a linked node.
        buckets[i].link.next = i < count ? &buckets[i + 1].link : nullptr;
        buckets[i].link.previous = i > 0 ? &buckets[i - 1].link : nullptr;
        buckets[i].depth = (i < count && g_levelTable) ? g_levelTable[i].depth : 0;
    }
    return buckets;
}

void gcoGameObjectDefinition::destroyInstanceListTable(gcoInstanceBucket* table)
{
    // The allocation begins at the header, one bucket before the pointer that callers hold. Nodes
    // are not unlinked here, and unlinking one later would write to freed buckets, so instances
    // have to leave first.
    if (table)
        CommonCore::memoryFree(tableHeader(table), kGameObjectDefinitionSourcePath, kInstanceListFreeLine);
}

uint32_t gcoGameObjectDefinition::getInstanceListTableCount(const gcoInstanceBucket* table)
{
    return table ? tableHeader(table)->depth : 0;
}

void gcoGameObjectDefinition::linkInstance(gcoInstanceNode* node, const gcoGameObjectDefinition* record,
                                           gcoInstanceBucket* table)
{
    if (!node || !record || !table || record->m_levelIndex < 0)
        return;
    // Refuses an index with no bucket, as when the class table grew after this world's table was
    // made. A refused node is untouched and stays in any chain it was in.
    if (static_cast<uint32_t>(record->m_levelIndex) >= getInstanceListTableCount(table))
        return;
    // Linking a linked node twice would cut the chain; move it instead.
    unlinkInstance(node);
    // The node goes in directly behind its class's bucket, so the newest instance comes first.
    // bucket->next is read after the unlink, because it could have been this very node.
    gcoInstanceNode* bucket = &table[record->m_levelIndex].link;
    node->next = bucket->next;
    node->previous = bucket;
    if (bucket->next)
        bucket->next->previous = node;
    bucket->next = node;
}

gcoInstanceNode* gcoGameObjectDefinition::unlinkInstance(gcoInstanceNode* node)
{
    // A null next means not linked, so a second call does nothing; the clearing below restores
    // that mark.
    if (!node || !node->next)
        return node;
    node->next->previous = node->previous;
    if (node->previous)
        node->previous->next = node->next;
    node->next = nullptr;
    node->previous = nullptr;
    return node;
}

// --- derived-class names --------------------------------------------------------

uint32_t gcoGameObjectDefinition::listDerivedClassNames(const char* name, bool includeSelf)
{
    // Keeps the last element for the terminator: with a capacity of 10 the names fill indexes 1 to
    // 8 behind "NONE", and the null entry lands at 9. Further classes are left out.
    constexpr uint32_t kMaxNames = kDerivedClassNameCapacity - 2;
    uint32_t filled = 0;
    g_derivedNames[filled++] = {"NONE", 0};
    const gcoGameObjectDefinition* named = findByName(name);
    if (named)
    {
        for (gcoGameObjectDefinition* r = g_head; r && filled <= kMaxNames; r = r->m_next)
        {
            if (r == named && !includeSelf)
                continue;
            if (isKindOf(r, named))
            {
                g_derivedNames[filled] = {r->getName(), static_cast<int32_t>(filled)};
                ++filled;
            }
        }
    }
    g_derivedNames[filled] = {nullptr, 0};
    // Counts "NONE" but not the terminator, so an unknown or null name answers 1.
    return filled;
}

const gcoDerivedClassName* gcoGameObjectDefinition::getDerivedClassNames() { return g_derivedNames; }
} // namespace ZendelGame
