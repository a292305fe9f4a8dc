/*
 * Registers the record types and builds, fills and releases records from their descriptions. Each
 * constructor enters its type in a table by identity and in a map ordered by name hash; attributes
 * then join the type in offset order. Record setup and release walk these attribute lists along
 * the parent chain. The derived lists are linked once, at the first isKindOf or findDerivedByTag,
 * so a type constructed later is missing from them.
 */
#include "Common/CommonCore/zdLibElementMetadata.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibHashIndex.h"
#include "Common/CommonCore/zdMapIterator.h"
#include "Common/CommonCore/zdNameHash.h"

#include <cstring>

namespace CommonCore
{
namespace
{
// Identities are handed out at module load, before any allocator exists, so
// the table is static. Zero-initialised before any constructor runs.
zdLibElementMetadata* g_types[zdLibElementMetadata::kMaxTypes + 1];
// The last identity handed out. Identities start at 1, which leaves 0 to mean no type and is why
// the table has one slot more than kMaxTypes.
uint32_t g_typeCount;
bool g_hierarchyLinked;

zdLibElementMetadata* asMetadata(zdMapNode* node) { return static_cast<zdLibElementMetadata*>(node); }

// Compares instead of subtracting, because an unsigned difference can wrap: 1 - 3000000000 gives
// 1294967297, which would sort 1 after the larger hash.
int compareHash(uint32_t hash, const zdMapNode* node)
{
    uint32_t nodeHash = static_cast<const zdLibElementMetadata*>(node)->getHash();
    return hash < nodeHash ? -1 : (hash > nodeHash ? 1 : 0);
}

// Bound of a parent-chain walk; a chain is never deeper than the number of types.
constexpr uint32_t kMaxChain = zdLibElementMetadata::kMaxTypes;
} // namespace

zdLibElementMetadata::zdLibElementMetadata(const char* typeName, const char* tag, uint32_t size, CreateCallback create,
                                           zdLibElementMetadata* parent)
    : zdLibElementMetadataHashEntry(typeName), m_tag(tag), m_size(size), m_create(create), m_parent(parent)
{
    // A type that finds the table full gets no slot, but still enters the registry below.
    if (g_typeCount < kMaxTypes)
    {
        m_typeId = ++g_typeCount;
        g_types[m_typeId] = this;
    }
    // Equal hashes are refused: the first registered type keeps the hash.
    uint32_t hash = getHash();
    getRegistry().insert(this, [hash](const zdMapNode* n) { return compareHash(hash, n); });
}

zdLibElementMetadata::zdLibElementMetadata(const char* typeName, const char* tag, uint32_t size, CreateCallback create,
                                           zdLibElementMetadata* parent, void* extension)
    : zdLibElementMetadata(typeName, tag, size, create, parent)
{
    m_extension = extension;
}

// Keeps the list in ascending offset order. With 24 and 32 present, adding 28 stops at the link to
// 32 and goes in between. A second attribute at a taken offset is ignored.
void zdLibElementMetadata::addAttribute(zdLibAttributeMetadata* attribute)
{
    if (!attribute)
        return;
    zdLibAttributeMetadata** link = &m_attributes;
    while (*link && (*link)->m_offset < attribute->m_offset)
        link = &(*link)->m_next;
    if (*link == attribute || (*link && (*link)->m_offset == attribute->m_offset))
        return;
    attribute->m_next = *link;
    *link = attribute;
}

// Built at first use, so metadata constructors of any source file can register, whatever order the
// static objects are built in.
zdMapBase& zdLibElementMetadata::getRegistry()
{
    static zdMapBase registry;
    return registry;
}

zdLibElementMetadata* zdLibElementMetadata::findByName(const char* name)
{
    return name ? findByHash(nameHash(name)) : nullptr;
}

zdLibElementMetadata* zdLibElementMetadata::findByHash(uint32_t hash)
{
    zdMapNode* node = getRegistry().find([hash](const zdMapNode* n) { return compareHash(hash, n); });
    return node ? asMetadata(node) : nullptr;
}

// False for a type whose hash was already taken: the lookup then returns the first holder.
bool zdLibElementMetadata::isRegistered() const { return findByHash(getHash()) == this; }

void zdLibElementMetadata::setCurrentInstance(void* instance)
{
    // Runs while the old pointer is still stored; setting the same instance again drops nothing.
    if (instance != m_currentInstance)
        zdLibHashIndex::dropOwner(this);
    m_currentInstance = instance;
}

zdLibElementMetadata* zdLibElementMetadata::findByTypeId(uint32_t typeId)
{
    return (typeId != 0 && typeId <= g_typeCount) ? g_types[typeId] : nullptr;
}

uint32_t zdLibElementMetadata::getTypeCount() { return g_typeCount; }

void zdLibElementMetadata::linkHierarchy()
{
    if (g_hierarchyLinked)
        return;
    // A second pass would push every derived type again; an only child would become its own
    // sibling and the list would never end.
    g_hierarchyLinked = true;
    // Ascending hash order, each pushed at the front of its parent's list: the
    // derived lists end up in descending hash order.
    for (zdMapIterator it(getRegistry()); it.isValid(); it.next())
    {
        zdLibElementMetadata* type = asMetadata(it.current());
        if (zdLibElementMetadata* parent = type->m_parent)
        {
            type->m_nextSibling = parent->m_firstDerived;
            parent->m_firstDerived = type;
        }
    }
}

bool zdLibElementMetadata::isKindOf(const zdLibElementMetadata* other) const
{
    linkHierarchy();
    if (!other)
        return false;
    const zdLibElementMetadata* type = this;
    for (uint32_t depth = 0; type && depth < kMaxChain; ++depth, type = type->m_parent)
    {
        if (type == other)
            return true;
    }
    return false;
}

// Depth first, with this type tested before its descendants. If siblings share a tag, the one with
// the higher hash wins.
zdLibElementMetadata* zdLibElementMetadata::findDerivedByTag(const char* tag)
{
    linkHierarchy();
    if (!tag)
        return nullptr;
    if (m_tag && std::strcmp(m_tag, tag) == 0)
        return this;
    for (zdLibElementMetadata* derived = m_firstDerived; derived; derived = derived->m_nextSibling)
    {
        if (zdLibElementMetadata* found = derived->findDerivedByTag(tag))
            return found;
    }
    return nullptr;
}

bool zdLibElementMetadata::hasReferences() const
{
    // The answer is worked out once and kept: 0 is not yet known, 1 is no, 2 is yes. Attributes
    // added after the first call no longer change it.
    if (m_references == 0)
    {
        bool references = false;
        uint32_t depth = 0;
        for (const zdLibElementMetadata* level = this; level && !references && depth < kMaxChain;
             level = level->m_parent, ++depth)
        {
            for (const zdLibAttributeMetadata* a = level->m_attributes; a && !references; a = a->m_next)
            {
                switch (a->getKind())
                {
                case zdLibEAttributeKind::Float:
                case zdLibEAttributeKind::Int:
                case zdLibEAttributeKind::UnsignedInt:
                case zdLibEAttributeKind::Bool:
                case zdLibEAttributeKind::Vector3:
                case zdLibEAttributeKind::Enum:
                    break;
                case zdLibEAttributeKind::SubElement:
                {
                    // An embedded record counts as its target does. A virtual or unknown target
                    // counts as a reference, and so does the type itself, which also stops the
                    // recursion on a direct self-reference.
                    zdLibTarget target = a->getTarget();
                    references = target.isVirtual || !target.metadata || target.metadata == this ||
                                 target.metadata->hasReferences();
                    break;
                }
                default:
                    references = true;
                    break;
                }
            }
        }
        m_references = references ? 2 : 1;
    }
    return m_references == 2;
}

// Parent levels are written first, and the first refused default ends the whole run.
bool zdLibElementMetadata::writeDefaults(void* record) const
{
    if (m_parent && !m_parent->writeDefaults(record))
        return false;
    for (const zdLibAttributeMetadata* a = m_attributes; a; a = a->m_next)
    {
        if (!a->initDefault(static_cast<char*>(record) + a->m_offset))
            return false;
    }
    return true;
}

void zdLibElementMetadata::releaseLevel(void* record) const
{
    for (const zdLibAttributeMetadata* a = m_attributes; a; a = a->m_next)
        a->release(static_cast<char*>(record) + a->m_offset);
}

// Records made by createInstance, and freed by it or by destroyInstance.
constexpr const char* kInstancePath = "zdLibMetadata";
constexpr uint32_t kInstanceAllocLine = 222;
constexpr uint32_t kInstanceFreeLine = 235;

void* zdLibElementMetadata::createInstance()
{
    void* record = memoryAlloc(m_size, kInstancePath, kInstanceAllocLine, nullptr);
    if (!record)
        return nullptr;
    if (!initInstance(record))
    {
        memoryFree(record, kInstancePath, kInstanceFreeLine);
        return nullptr;
    }
    return record;
}

// On failure the block still belongs to the caller; createInstance frees it. Zeroing must precede
// the create callback, which may set the type word.
bool zdLibElementMetadata::initInstance(void* record)
{
    if (!record)
        return false;
    // Bytes that no default covers (sub-records, maps, hash entries, padding)
    // start as zeros, never as whatever the block held.
    std::memset(record, 0, m_size);
    if (m_create)
        m_create(record);
    if (!writeDefaults(record))
    {
        // A default text was refused: give back the ones already written
        // (the others are still null).
        releaseInstance(record);
        return false;
    }
    return true;
}

// Releases what the fields hold, own level first, then each parent's. The block itself stays
// allocated.
void zdLibElementMetadata::releaseInstance(void* record)
{
    if (!record)
        return;
    const zdLibElementMetadata* level = this;
    for (uint32_t depth = 0; level && depth < kMaxChain; ++depth, level = level->m_parent)
        level->releaseLevel(record);
}

// Call it on the record's own type: through a parent's metadata, the fields of the derived levels
// would not be released.
void zdLibElementMetadata::destroyInstance(void* record)
{
    if (!record)
        return;
    releaseInstance(record);
    memoryFree(record, kInstancePath, kInstanceFreeLine);
}
} // namespace CommonCore
