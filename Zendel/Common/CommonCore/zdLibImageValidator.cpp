#include "Common/CommonCore/zdLibImageValidator.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibElementMetadata.h"

#include <cstring>

namespace CommonCore
{
namespace
{
const char* const kSource = "CommonCore\\zdLibImageValidator";
constexpr uint32_t kAnySize = 0xFFFFFFFFu;

// The map order of two keys: true when (hashA, nameA) comes strictly before
// (hashB, nameB): smaller hash first, and among equal hashes greater names first.
bool comesBefore(uint32_t hashA, const char* nameA, uint32_t hashB, const char* nameB)
{
    if (hashA != hashB)
        return hashA < hashB;
    return std::strcmp(nameA, nameB) > 0;
}

uint32_t slotHash(uint32_t offset, const zdLibElementMetadata* type)
{
    uint64_t key = (static_cast<uint64_t>(offset) * 0x9E3779B97F4A7C15ull) ^
                   (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type)) * 0xC2B2AE3D27D4EB4Full);
    return static_cast<uint32_t>(key >> 32);
}
} // namespace

zdLibImageValidator::zdLibImageValidator(const char* buffer, uint32_t size)
    : m_buffer(buffer), m_size(size), m_windowOffset(pointerToOffset(buffer))
{
}

zdLibImageValidator::~zdLibImageValidator()
{
    memoryFree(m_queue, kSource, __LINE__);
    memoryFree(m_seen, kSource, __LINE__);
}

uint32_t zdLibImageValidator::readWord(uint32_t offset) const
{
    uint32_t word;
    std::memcpy(&word, m_buffer + offset, 4);
    return word;
}

bool zdLibImageValidator::toOffset(uint32_t word, uint32_t& offset) const
{
    uint32_t relative = word - m_windowOffset; // wraps for words below the buffer
    if (word == 0 || relative >= m_size)
        return false;
    offset = relative;
    return true;
}

bool zdLibImageValidator::checkText(uint32_t word) const
{
    if (word == 0)
        return true;
    uint32_t offset;
    return toOffset(word, offset) && std::memchr(m_buffer + offset, 0, m_size - offset) != nullptr;
}

bool zdLibImageValidator::checkRoot(zdLibElementMetadata* rootType)
{
    if (!rootType || m_windowOffset == 0)
        return false;
    zdLibTarget root;
    root.metadata = rootType;
    root.size = rootType->getSize();
    root.alignment = rootType->getAlignment();
    root.isVirtual = rootType->isVirtual();
    if (!checkRecordAt(0, root, kAnySize))
        return false;
    while (m_queueCount > 0)
    {
        Item item = m_queue[--m_queueCount];
        if (!checkRecord(item.offset, item.type))
            return false;
    }
    return true;
}

bool zdLibImageValidator::checkRecordAt(uint32_t offset, const zdLibTarget& target, uint32_t maxSize)
{
    const zdLibElementMetadata* type = target.metadata;
    if (target.isVirtual)
    {
        if (offset % 4 != 0 || static_cast<uint64_t>(offset) + 4 > m_size)
            return false;
        type = zdLibElementMetadata::findByTypeId(readWord(offset));
        if (!type || !type->isVirtual() || (target.metadata && !type->isKindOf(target.metadata)))
            return false;
    }
    if (!type || type->getSize() > maxSize)
        return false;
    uint32_t alignment = type->getAlignment() ? type->getAlignment() : 1;
    if (offset % alignment != 0 || static_cast<uint64_t>(offset) + type->getSize() > m_size)
        return false;
    return enqueue(offset, type);
}

bool zdLibImageValidator::checkRecord(uint32_t offset, const zdLibElementMetadata* type)
{
    uint32_t depth = 0;
    for (const zdLibElementMetadata* level = type; level && depth < zdLibElementMetadata::kMaxTypes;
         level = level->getParent(), ++depth)
    {
        for (const zdLibAttributeMetadata* a = level->getAttributes(); a; a = a->getNext())
        {
            if (a->getOffset() + static_cast<uint64_t>(a->getWidth()) > type->getSize() || !checkField(offset, *a))
                return false;
        }
    }
    return true;
}

bool zdLibImageValidator::checkField(uint32_t record, const zdLibAttributeMetadata& attribute)
{
    uint32_t field = record + attribute.getOffset();
    switch (attribute.getKind())
    {
    case zdLibEAttributeKind::String:
    case zdLibEAttributeKind::FileName:
        return checkText(readWord(field));
    case zdLibEAttributeKind::HashEntry:
        return checkText(readWord(field + 16));
    case zdLibEAttributeKind::Array:
        return checkArray(field, attribute.getTarget(), false);
    case zdLibEAttributeKind::PtrArray:
        return checkArray(field, attribute.getTarget(), true);
    case zdLibEAttributeKind::SubElement:
        return checkRecordAt(field, attribute.getTarget(), attribute.getWidth());
    case zdLibEAttributeKind::SubElementPtr:
    case zdLibEAttributeKind::SubElementDerived:
    {
        uint32_t word = readWord(field);
        uint32_t target;
        return word == 0 || (toOffset(word, target) && checkRecordAt(target, attribute.getTarget(), kAnySize));
    }
    case zdLibEAttributeKind::HashMap:
    {
        zdLibTarget target = attribute.getTarget();
        return checkArray(field, target, attribute.getMapArrayKind() == zdLibEAttributeKind::PtrArray) &&
               checkTree(field + 8, target, attribute.getKeyOffset());
    }
    case zdLibEAttributeKind::Float:
    case zdLibEAttributeKind::Int:
    case zdLibEAttributeKind::UnsignedInt:
    case zdLibEAttributeKind::Bool:
    case zdLibEAttributeKind::Vector3:
    case zdLibEAttributeKind::Enum:
        return true;
    }
    return false;
}

bool zdLibImageValidator::checkArray(uint32_t field, const zdLibTarget& target, bool ofPointers)
{
    uint32_t count = readWord(field);
    uint32_t items = readWord(field + 4);
    if (count == 0)
        return items == 0 || items - m_windowOffset <= m_size; // nothing is read through it
    uint32_t first;
    if (!toOffset(items, first))
        return false;
    uint32_t stride = ofPointers ? 4 : target.size;
    uint32_t alignment = ofPointers ? 4 : (target.alignment ? target.alignment : 1);
    if (stride == 0 || first % alignment != 0 || static_cast<uint64_t>(count) * stride > m_size - first)
        return false;
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t at = first + i * stride;
        if (ofPointers)
        {
            // A null slot would be dereferenced by every loop over the array.
            uint32_t record;
            if (!toOffset(readWord(at), record) || !checkRecordAt(record, target, kAnySize))
                return false;
        }
        else if (!checkRecordAt(at, target, stride))
        {
            return false;
        }
    }
    return true;
}

bool zdLibImageValidator::checkTree(uint32_t header, const zdLibTarget& target, uint32_t keyOffset)
{
    uint32_t words[6];
    bool allZero = true;
    for (uint32_t i = 0; i < 6; ++i)
    {
        words[i] = readWord(header + 4 * i);
        allZero = allZero && words[i] == 0;
    }
    if (allZero)
        return true; // a map whose tree was never built reads as empty
    const uint32_t nil = m_windowOffset + header;
    const uint32_t rootHolder = nil + 12;
    // The header of a tree: nil = {nil, nil, nil}, root holder = {root, nil, nil}, both black.
    if (words[0] != nil || words[1] != nil || words[2] != nil || words[4] != nil || words[5] != nil)
        return false;

    struct Frame
    {
        uint32_t node;
        uint32_t depth;
    };
    Frame stack[kMaxDepth];
    uint32_t stackCount = 0;
    uint32_t current = words[3];
    uint32_t currentParent = rootHolder;
    uint32_t currentDepth = 1;
    bool havePrevious = false;
    uint32_t previousHash = 0;
    const char* previousName = "";
    for (;;)
    {
        while (current != nil)
        {
            uint32_t node;
            if (currentDepth > kMaxDepth || !toOffset(current, node) || node % 4 != 0 ||
                static_cast<uint64_t>(node) + 20 > m_size || (readWord(node + 8) & ~1u) != currentParent)
                return false;
            stack[stackCount++] = {node, currentDepth};
            currentParent = current;
            current = readWord(node); // left
            ++currentDepth;
        }
        if (stackCount == 0)
            return true;
        Frame frame = stack[--stackCount];
        uint32_t hash = readWord(frame.node + 12);
        uint32_t nameWord = readWord(frame.node + 16);
        if (!checkText(nameWord))
            return false;
        const char* name = nameWord ? m_buffer + (nameWord - m_windowOffset) : "";
        if (havePrevious && !comesBefore(previousHash, previousName, hash, name))
            return false;
        if (frame.node < keyOffset || !checkRecordAt(frame.node - keyOffset, target, kAnySize))
            return false;
        havePrevious = true;
        previousHash = hash;
        previousName = name;
        currentParent = m_windowOffset + frame.node;
        current = readWord(frame.node + 4); // right
        currentDepth = frame.depth + 1;
    }
}

bool zdLibImageValidator::enqueue(uint32_t offset, const zdLibElementMetadata* type)
{
    // Already checked or queued?
    if (m_seenCapacity == 0 || (m_seenCount + 1) * 2 > m_seenCapacity)
    {
        uint32_t capacity = m_seenCapacity ? m_seenCapacity * 2 : 1024;
        if (capacity == 0 || capacity > (0xFFFFFFFFu / sizeof(Item)))
            return false;
        auto* table = static_cast<Item*>(memoryAlloc(capacity * static_cast<uint32_t>(sizeof(Item)), kSource,
                                                     __LINE__, "LibraryCheck"));
        if (!table)
            return false;
        std::memset(table, 0, capacity * sizeof(Item));
        Item* old = m_seen;
        for (uint32_t i = 0; i < m_seenCapacity; ++i)
        {
            if (!old[i].type)
                continue;
            uint32_t slot = slotHash(old[i].offset, old[i].type) & (capacity - 1);
            while (table[slot].type)
                slot = (slot + 1) & (capacity - 1);
            table[slot] = old[i];
        }
        memoryFree(m_seen, kSource, __LINE__);
        m_seen = table;
        m_seenCapacity = capacity;
    }
    Item* table = m_seen;
    uint32_t slot = slotHash(offset, type) & (m_seenCapacity - 1);
    while (table[slot].type)
    {
        if (table[slot].offset == offset && table[slot].type == type)
            return true;
        slot = (slot + 1) & (m_seenCapacity - 1);
    }
    table[slot] = {offset, type};
    ++m_seenCount;

    if (m_queueCount == m_queueCapacity)
    {
        uint32_t capacity = m_queueCapacity ? m_queueCapacity * 2 : 256;
        if (capacity > (0xFFFFFFFFu / sizeof(Item)))
            return false;
        void* grown =
            memoryRealloc(m_queue, capacity * static_cast<uint32_t>(sizeof(Item)), kSource, __LINE__, "LibraryCheck");
        if (!grown)
            return false;
        m_queue = static_cast<Item*>(grown);
        m_queueCapacity = capacity;
    }
    m_queue[m_queueCount++] = {offset, type};
    return true;
}
} // namespace CommonCore
