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
// Stands for "any virtual record" where a field's type is zdLibBaseElement.
const char g_anyVirtual = 0;

// The map order of two keys: true when (hashA, nameA) comes strictly before
// (hashB, nameB): smaller hash first, and among equal hashes greater names first.
bool comesBefore(uint32_t hashA, const char* nameA, uint32_t hashB, const char* nameB)
{
    if (hashA != hashB)
        return hashA < hashB;
    return std::strcmp(nameA, nameB) > 0;
}

uint32_t rangeHash(uint32_t offset, const void* kind)
{
    uint64_t key = (static_cast<uint64_t>(offset) * 0x9E3779B97F4A7C15ull) ^
                   (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(kind)) * 0xC2B2AE3D27D4EB4Full);
    return static_cast<uint32_t>(key >> 32);
}

// The key of a run of records of a target (pointer slots get the low bit).
const void* rangeKind(const zdLibTarget& target, bool ofPointers)
{
    const char* kind = target.metadata ? reinterpret_cast<const char*>(target.metadata) : &g_anyVirtual;
    return ofPointers ? kind + 1 : kind;
}
} // namespace

zdLibImageValidator::zdLibImageValidator(const char* buffer, uint32_t size)
    : m_buffer(buffer), m_size(size), m_windowOffset(pointerToOffset(buffer))
{
}

zdLibImageValidator::~zdLibImageValidator()
{
    memoryFree(m_virtualMarks, kSource, __LINE__);
    memoryFree(m_tasks, kSource, __LINE__);
    memoryFree(m_ranges, kSource, __LINE__);
}

uint32_t zdLibImageValidator::readWord(uint32_t offset) const
{
    uint32_t word;
    std::memcpy(&word, m_buffer + offset, 4);
    return word;
}

bool zdLibImageValidator::refuse(zdLibERefusal code, uint32_t offset)
{
    if (!m_refusal.isRefused())
    {
        m_refusal.code = code;
        m_refusal.offset = offset;
    }
    return false;
}

bool zdLibImageValidator::toOffset(uint32_t word, uint32_t& offset) const
{
    uint32_t relative = word - m_windowOffset; // wraps for words below the buffer
    if (word == 0 || relative >= m_size)
        return false;
    offset = relative;
    return true;
}

bool zdLibImageValidator::checkText(uint32_t field)
{
    uint32_t word = readWord(field);
    if (word == 0)
        return true;
    // A text is terminated inside the buffer exactly when it starts at or
    // before the buffer's last zero byte: one comparison, without touching
    // the text.
    uint32_t offset;
    if (!toOffset(word, offset))
        return refuse(zdLibERefusal::PointerOutside, field);
    return offset < m_textLimit || refuse(zdLibERefusal::TextUnterminated, field);
}

bool zdLibImageValidator::checkRoot(zdLibElementMetadata* rootType)
{
    if (!rootType || m_windowOffset == 0 || m_virtualMarks)
        return refuse(zdLibERefusal::PointerOutside, 0);
    uint32_t markWords = m_size / 128 + 1; // one bit per 4-byte word
    m_virtualMarks = static_cast<uint32_t*>(memoryAlloc(markWords * 4, kSource, __LINE__, "LibraryCheck"));
    if (!m_virtualMarks)
        return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
    std::memset(m_virtualMarks, 0, markWords * 4);
    const void* lastZero = memrchr(m_buffer, 0, m_size);
    m_textLimit = lastZero ? static_cast<uint32_t>(static_cast<const char*>(lastZero) - m_buffer) + 1 : 0;

    bool rootFits;
    if (rootType->isVirtual())
    {
        zdLibTarget root;
        root.metadata = rootType;
        root.isVirtual = true;
        rootFits = checkVirtual(0, root, kAnySize);
    }
    else
    {
        rootFits = checkPlain(0, rootType);
    }
    if (!rootFits)
        return false;
    while (m_taskCount > 0)
    {
        Task task = m_tasks[--m_taskCount];
        if (!checkFields(task.offset, task.type))
            return false;
    }
    return true;
}

bool zdLibImageValidator::push(uint32_t offset, const zdLibElementMetadata* type)
{
    if (m_taskCount == m_taskCapacity)
    {
        uint32_t capacity = m_taskCapacity ? m_taskCapacity * 2 : 256;
        if (capacity > 0xFFFFFFFFu / sizeof(Task))
            return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
        void* grown =
            memoryRealloc(m_tasks, capacity * static_cast<uint32_t>(sizeof(Task)), kSource, __LINE__, "LibraryCheck");
        if (!grown)
            return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
        m_tasks = static_cast<Task*>(grown);
        m_taskCapacity = capacity;
    }
    m_tasks[m_taskCount++] = {offset, type};
    return true;
}

bool zdLibImageValidator::claimRange(uint32_t offset, const void* kind, uint32_t count, uint32_t& checkedBefore)
{
    if (m_rangeCapacity == 0 || (m_rangeCount + 1) * 2 > m_rangeCapacity)
    {
        uint32_t capacity = m_rangeCapacity ? m_rangeCapacity * 2 : 256;
        if (capacity > 0xFFFFFFFFu / sizeof(Range))
            return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
        auto* table = static_cast<Range*>(
            memoryAlloc(capacity * static_cast<uint32_t>(sizeof(Range)), kSource, __LINE__, "LibraryCheck"));
        if (!table)
            return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
        std::memset(static_cast<void*>(table), 0, capacity * sizeof(Range));
        for (uint32_t i = 0; i < m_rangeCapacity; ++i)
        {
            if (!m_ranges[i].kind)
                continue;
            uint32_t slot = rangeHash(m_ranges[i].offset, m_ranges[i].kind) & (capacity - 1);
            while (table[slot].kind)
                slot = (slot + 1) & (capacity - 1);
            table[slot] = m_ranges[i];
        }
        memoryFree(m_ranges, kSource, __LINE__);
        m_ranges = table;
        m_rangeCapacity = capacity;
    }
    uint32_t slot = rangeHash(offset, kind) & (m_rangeCapacity - 1);
    while (m_ranges[slot].kind && (m_ranges[slot].offset != offset || m_ranges[slot].kind != kind))
        slot = (slot + 1) & (m_rangeCapacity - 1);
    Range& range = m_ranges[slot];
    if (!range.kind)
    {
        range = {offset, 0, kind};
        ++m_rangeCount;
    }
    checkedBefore = range.count;
    if (count > range.count)
        range.count = count;
    return true;
}

bool zdLibImageValidator::checkVirtual(uint32_t offset, const zdLibTarget& target, uint32_t maxSize)
{
    if (offset % 4 != 0)
        return refuse(zdLibERefusal::RecordMisaligned, offset);
    if (static_cast<uint64_t>(offset) + 4 > m_size)
        return refuse(zdLibERefusal::RecordPastData, offset);
    const zdLibElementMetadata* type = zdLibElementMetadata::findByTypeId(readWord(offset));
    if (!type || !type->isVirtual() || (target.metadata && !type->isKindOf(target.metadata)) ||
        type->getSize() > maxSize)
        return refuse(zdLibERefusal::WrongRecordType, offset);
    uint32_t alignment = type->getAlignment() ? type->getAlignment() : 1;
    if (offset % alignment != 0)
        return refuse(zdLibERefusal::RecordMisaligned, offset);
    if (static_cast<uint64_t>(offset) + type->getSize() > m_size)
        return refuse(zdLibERefusal::RecordPastData, offset);
    // The type word decides the type, so one check covers every way here.
    uint32_t& marks = m_virtualMarks[offset / 128];
    uint32_t bit = 1u << ((offset / 4) % 32);
    if (marks & bit)
        return true;
    marks |= bit;
    return !type->hasReferences() || push(offset, type);
}

bool zdLibImageValidator::checkPlain(uint32_t offset, const zdLibElementMetadata* type)
{
    if (!type)
        return refuse(zdLibERefusal::WrongRecordType, offset);
    uint32_t alignment = type->getAlignment() ? type->getAlignment() : 1;
    if (offset % alignment != 0)
        return refuse(zdLibERefusal::RecordMisaligned, offset);
    if (static_cast<uint64_t>(offset) + type->getSize() > m_size)
        return refuse(zdLibERefusal::RecordPastData, offset);
    if (!type->hasReferences())
        return true;
    uint32_t checkedBefore;
    if (!claimRange(offset, type, 1, checkedBefore))
        return false;
    return checkedBefore > 0 || push(offset, type);
}

bool zdLibImageValidator::checkPointer(uint32_t field, const zdLibTarget& target)
{
    uint32_t word = readWord(field);
    uint32_t offset;
    if (word == 0)
        return refuse(zdLibERefusal::NullSlot, field);
    if (!toOffset(word, offset))
        return refuse(zdLibERefusal::PointerOutside, field);
    return target.isVirtual ? checkVirtual(offset, target, kAnySize) : checkPlain(offset, target.metadata);
}

bool zdLibImageValidator::checkFields(uint32_t offset, const zdLibElementMetadata* type)
{
    uint32_t depth = 0;
    for (const zdLibElementMetadata* level = type; level && depth < zdLibElementMetadata::kMaxTypes;
         level = level->getParent(), ++depth)
    {
        for (const zdLibAttributeMetadata* a = level->getAttributes(); a; a = a->getNext())
        {
            // Every field lies inside its record: the declarations check that
            // at compile time (zdLibDeclare.h).
            if (!checkField(offset, *a))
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
        return checkText(field);
    case zdLibEAttributeKind::HashEntry:
        return checkText(field + 16);
    case zdLibEAttributeKind::Array:
        return checkArray(field, attribute.getTarget(), false);
    case zdLibEAttributeKind::PtrArray:
        return checkArray(field, attribute.getTarget(), true);
    case zdLibEAttributeKind::SubElement:
    {
        // Embedded: inside the record already; a virtual one needs its type word.
        zdLibTarget target = attribute.getTarget();
        if (target.isVirtual)
            return checkVirtual(field, target, attribute.getWidth());
        return !target.metadata || !target.metadata->hasReferences() || push(field, target.metadata);
    }
    case zdLibEAttributeKind::SubElementPtr:
    case zdLibEAttributeKind::SubElementDerived:
    {
        return readWord(field) == 0 || checkPointer(field, attribute.getTarget());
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
    return refuse(zdLibERefusal::WrongRecordType, field);
}

bool zdLibImageValidator::checkArray(uint32_t field, const zdLibTarget& target, bool ofPointers)
{
    uint32_t count = readWord(field);
    uint32_t items = readWord(field + 4);
    if (count == 0) // nothing is read through it
        return items == 0 || items - m_windowOffset <= m_size || refuse(zdLibERefusal::PointerOutside, field + 4);
    uint32_t first;
    if (!toOffset(items, first))
        return refuse(zdLibERefusal::PointerOutside, field + 4);
    uint32_t stride = ofPointers ? 4 : target.size;
    uint32_t alignment = ofPointers ? 4 : (target.alignment ? target.alignment : 1);
    if (first % alignment != 0)
        return refuse(zdLibERefusal::RecordMisaligned, field + 4);
    if (stride == 0 || static_cast<uint64_t>(count) * stride > m_size - first)
        return refuse(zdLibERefusal::ArrayPastData, field);
    if (!ofPointers && !target.isVirtual && target.metadata && !target.metadata->hasReferences())
        return true; // numbers only: the bounds are all there is to check
    // Each run is checked once, up to the largest count that reaches it.
    uint32_t checkedBefore;
    if (!claimRange(first, rangeKind(target, ofPointers), count, checkedBefore))
        return false;
    for (uint32_t i = checkedBefore; i < count; ++i)
    {
        uint32_t at = first + i * stride;
        bool valid;
        if (ofPointers)
            valid = checkPointer(at, target); // a null slot fails: loops over arrays dereference them
        else if (target.isVirtual)
            valid = checkVirtual(at, target, stride);
        else
            valid = !target.metadata || push(at, target.metadata);
        if (!valid)
            return false;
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
        return refuse(zdLibERefusal::TreeHeader, header);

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
            if (currentDepth > kMaxDepth)
                return refuse(zdLibERefusal::TreeTooDeep, header);
            if (!toOffset(current, node) || node % 4 != 0 || static_cast<uint64_t>(node) + 20 > m_size ||
                (readWord(node + 8) & ~1u) != currentParent)
                return refuse(zdLibERefusal::TreeLink, header);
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
        if (!checkText(frame.node + 16))
            return false;
        const char* name = nameWord ? m_buffer + (nameWord - m_windowOffset) : "";
        if (havePrevious && !comesBefore(previousHash, previousName, hash, name))
            return refuse(zdLibERefusal::TreeOrder, frame.node);
        // The node is the key of a record of the map's type (a node too close
        // to the start gives an offset past the buffer, which the record
        // check refuses).
        uint32_t record = frame.node - keyOffset;
        if (!(target.isVirtual ? checkVirtual(record, target, kAnySize) : checkPlain(record, target.metadata)))
            return false;
        havePrevious = true;
        previousHash = hash;
        previousName = name;
        currentParent = m_windowOffset + frame.node;
        current = readWord(frame.node + 4); // right
        currentDepth = frame.depth + 1;
    }
}
} // namespace CommonCore
