#include "Common/CommonCore/zdLibImageValidator.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdHashIndex.h"
#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibElementMetadata.h"

#include <cstring>

namespace CommonCore
{
namespace
{
const char* const kLibImageValidatorSource = "CommonCore\\zdLibImageValidator";
const char* const kLibImageValidatorTag = "LibraryCheck";
constexpr uint32_t kAnySize = 0xFFFFFFFFu;
constexpr uint32_t kUnbuilt = 0xFFFFFFFFu;
// How many listed records ahead the pass asks for memory.
constexpr uint32_t kPrefetchDistance = 16;
// Embedded plain records nest no deeper than this in a declared type.
constexpr uint32_t kMaxEmbedding = 32;

// A key without name (compared as an empty one).
const char* const kNoName = "";

// The map order of two keys: true when (hashA, nameA) comes strictly before
// (hashB, nameB): smaller hash first, and among equal hashes greater names first.
bool comesBefore(uint32_t hashA, const char* nameA, uint32_t hashB, const char* nameB)
{
    if (hashA != hashB)
        return hashA < hashB;
    return std::strcmp(nameA, nameB) > 0;
}

uint32_t rangeHash(uint32_t offset, uint32_t kind)
{
    uint64_t key =
        (static_cast<uint64_t>(offset) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(kind) * 0xC2B2AE3D27D4EB4Full);
    return static_cast<uint32_t>(key >> 32);
}

uint32_t libImageValidatorReadBE32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// A power of two at least `n` (and at least 256), or 0 past 2^31.
uint32_t powerOfTwoAtLeast(uint64_t n)
{
    uint64_t capacity = 256;
    while (capacity < n)
        capacity *= 2;
    return capacity > 0x80000000ull ? 0 : static_cast<uint32_t>(capacity);
}

// Grows a host block of `T` to hold at least `needed` (doubling); false when refused.
template <typename T> bool growBlock(T*& block, uint32_t& capacity, uint64_t needed, uint32_t line)
{
    if (needed <= capacity)
        return true;
    uint64_t grown = capacity ? capacity : 64;
    while (grown < needed)
        grown *= 2;
    if (grown * sizeof(T) > 0xFFFFFFFFull)
        return false;
    void* block2 = memoryRealloc(block, static_cast<uint32_t>(grown * sizeof(T)), kLibImageValidatorSource, line,
                                 kLibImageValidatorTag);
    if (!block2)
        return false;
    block = static_cast<T*>(block2);
    capacity = static_cast<uint32_t>(grown);
    return true;
}
} // namespace

zdLibImageValidator::~zdLibImageValidator() { release(); }

void zdLibImageValidator::release()
{
    dropRootIndexes();
    memoryFree(m_starts, kLibImageValidatorSource, __LINE__);
    memoryFree(m_tasks, kLibImageValidatorSource, __LINE__);
    memoryFree(m_claims, kLibImageValidatorSource, __LINE__);
    memoryFree(m_ranges, kLibImageValidatorSource, __LINE__);
    memoryFree(m_ops, kLibImageValidatorSource, __LINE__);
    memoryFree(m_programs, kLibImageValidatorSource, __LINE__);
    m_starts = m_runStarts = m_fixupMarks = nullptr;
    m_startWords = 0;
    m_marksSize = kNoMarks;
    m_tasks = nullptr;
    m_taskCount = m_taskCapacity = 0;
    m_claims = nullptr;
    m_claimCount = m_claimCapacity = 0;
    m_ranges = nullptr;
    m_rangeCount = m_rangeCapacity = 0;
    m_ops = nullptr;
    m_opCount = m_opCapacity = 0;
    m_programs = nullptr;
    m_programCount = 0;
    m_aheadProgram = nullptr;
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

bool zdLibImageValidator::textIsOwnBytes(uint32_t offset) const
{
    // The text is terminated before m_textLimit (checkText).
    const auto length = static_cast<uint32_t>(std::strlen(m_buffer + offset));
    for (uint32_t word = offset & ~3u; word <= offset + length; word += 4)
        if (isFixedUp(word))
            return false;
    return true;
}

bool zdLibImageValidator::checkText(uint32_t field)
{
    uint32_t word = readWord(field);
    if (word == 0)
        return true;
    // A word the fixups did not name holds what the file wrote, which
    // would be read as a place in the window: refused before it is read.
    if (!isFixedUp(field))
        return refuse(zdLibERefusal::PointerNotFixed, field);
    // A text is terminated inside the buffer exactly when it starts at or
    // before the buffer's last zero byte: one comparison, without touching
    // the text.
    uint32_t offset;
    if (!toOffset(word, offset))
        return refuse(zdLibERefusal::PointerOutside, field);
    return offset < m_textLimit || refuse(zdLibERefusal::TextUnterminated, field);
}

bool zdLibImageValidator::reserveWordMaps(uint32_t size)
{
    // One bit per word, three maps in one block, kept while big enough.
    uint32_t words = size / 128 + 1;
    if (words > m_startWords)
    {
        memoryFree(m_starts, kLibImageValidatorSource, __LINE__);
        m_starts = m_runStarts = m_fixupMarks = nullptr;
        m_startWords = 0;
        m_marksSize = kNoMarks;
        if (uint64_t(words) * 12 > 0xFFFFFFFFull)
            return false;
        m_starts =
            static_cast<uint32_t*>(memoryAlloc(words * 12, kLibImageValidatorSource, __LINE__, kLibImageValidatorTag));
        if (!m_starts)
            return false;
        m_startWords = words;
    }
    m_runStarts = m_starts + m_startWords;
    m_fixupMarks = m_runStarts + m_startWords;
    return true;
}

uint32_t* zdLibImageValidator::startFixupMarks(uint32_t size)
{
    m_marksSize = kNoMarks;
    if (!reserveWordMaps(size))
        return nullptr;
    std::memset(m_fixupMarks, 0, uint64_t(size / 128 + 1) * 4);
    m_marksSize = size;
    return m_fixupMarks;
}

bool zdLibImageValidator::prepare(uint32_t size, uint32_t typeFixupCount)
{
    uint32_t words = size / 128 + 1;
    if (!reserveWordMaps(size))
        return false;
    // Only the bits this buffer can have are cleared (the block may be
    // larger, from a larger library).
    std::memset(m_starts, 0, uint64_t(words) * 4);
    std::memset(m_runStarts, 0, uint64_t(words) * 4);
    // About one run per record in a sound file.
    if (!growBlock(m_claims, m_claimCapacity, uint64_t(typeFixupCount) + 64, __LINE__))
        return false;
    if (!growBlock(m_tasks, m_taskCapacity, 256, __LINE__))
        return false;
    uint32_t typeCount = zdLibElementMetadata::getTypeCount() + 1;
    if (typeCount > m_programCount)
    {
        void* grown = memoryRealloc(m_programs, typeCount * static_cast<uint32_t>(sizeof(Program)),
                                    kLibImageValidatorSource, __LINE__, kLibImageValidatorTag);
        if (!grown)
            return false;
        m_programs = static_cast<Program*>(grown);
        for (uint32_t i = m_programCount; i < typeCount; ++i)
            m_programs[i] = {0, kUnbuilt};
        m_programCount = typeCount;
    }
    return true;
}

bool zdLibImageValidator::check(const char* buffer, uint32_t size, const zdLibElementMetadata* rootType,
                                const uint8_t* typeFixups, uint32_t typeFixupCount)
{
    dropRootIndexes();
    if (checkAll(buffer, size, rootType, typeFixups, typeFixupCount))
        return true;
    dropRootIndexes();
    return false;
}

void zdLibImageValidator::dropRootIndexes()
{
    for (uint32_t i = 0; i < m_rootIndexCount; ++i)
        zdHashIndex::destroy(m_rootIndexes[i].index, kLibImageValidatorSource, __LINE__);
    m_rootIndexCount = 0;
}

zdLibImageValidator::RootIndex zdLibImageValidator::takeRootIndex(uint32_t i)
{
    RootIndex taken = m_rootIndexes[i];
    m_rootIndexes[i].index = nullptr;
    return taken;
}

bool zdLibImageValidator::checkAll(const char* buffer, uint32_t size, const zdLibElementMetadata* rootType,
                                   const uint8_t* typeFixups, uint32_t typeFixupCount)
{
    m_refusal = zdLibRefusal();
    m_rootType = rootType;
    m_rootPass = false;
    m_indexing = false;
    m_buffer = buffer;
    m_size = size;
    m_windowOffset = pointerToOffset(buffer);
    m_taskCount = 0;
    m_claimCount = 0;
    m_rangeCount = 0;
    m_tableActive = false;
    m_unclaimedSteps = 0;
    m_kindKnown = false;
    m_aheadProgram = nullptr;
    m_stepBudget = uint64_t(size / 4) + typeFixupCount;
    if (!rootType || m_windowOffset == 0)
        return refuse(zdLibERefusal::PointerOutside, 0);
    // The relocation marked the words its fixups named (startFixupMarks):
    // without them no pointer word could be told from a number.
    const bool marked = m_marksSize == size;
    m_marksSize = kNoMarks;
    if (!marked || !prepare(size, typeFixupCount))
        return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
    if (++m_generation == 0)
    {
        // Every slot of the table reads as empty again.
        if (m_ranges)
            std::memset(static_cast<void*>(m_ranges), 0, uint64_t(m_rangeCapacity) * sizeof(Range));
        m_generation = 1;
    }
    // The last zero of the file's own bytes: a relocated word's bytes
    // depend on where the buffer lies, so a zero among them does not count
    // (a text that starts before the limit ends there at the latest,
    // wherever the buffer is).
    m_textLimit = 0;
    for (uint32_t end = m_size; end > 0;)
    {
        const void* lastZero = memrchr(m_buffer, 0, end);
        if (!lastZero)
            break;
        const auto at = static_cast<uint32_t>(static_cast<const char*>(lastZero) - m_buffer);
        if (!isFixedUp(at & ~3u))
        {
            m_textLimit = at + 1;
            break;
        }
        end = at & ~3u;
    }
    for (uint32_t i = 0; i < typeFixupCount; ++i)
    {
        uint32_t offset = libImageValidatorReadBE32(typeFixups + 4 * uint64_t(i));
        markWord(m_starts, offset);
    }

    // The root first (its faults are told before those of the records it
    // holds); the walks of its maps' trees fill their side indexes.
    m_rootPass = true;
    if (rootType->isVirtual())
    {
        if (!checkVirtual(0, rootType, kAnySize) || !runProgram(0, rootType))
            return false;
    }
    else if (!checkPlain(0, rootType) || !drainTasks())
    {
        return false;
    }
    m_rootPass = false;
    // Every listed record, in file order, asking early for the memory of the
    // one kPrefetchDistance places ahead.
    uint32_t lastWord = 0;
    const zdLibElementMetadata* lastType = nullptr;
    for (uint32_t i = 0; i < typeFixupCount; ++i)
    {
        if (i + kPrefetchDistance < typeFixupCount)
        {
            const char* ahead = m_buffer + libImageValidatorReadBE32(typeFixups + 4 * uint64_t(i + kPrefetchDistance));
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        // The records those fields lead to, in two steps: what the fields of
        // a record half-way ahead name, then the records named by the pointer
        // arrays of one a quarter ahead.
        if (i + kPrefetchDistance / 2 < typeFixupCount)
            prefetchTargets(libImageValidatorReadBE32(typeFixups + 4 * uint64_t(i + kPrefetchDistance / 2)), false);
        if (i + kPrefetchDistance / 4 < typeFixupCount)
            prefetchTargets(libImageValidatorReadBE32(typeFixups + 4 * uint64_t(i + kPrefetchDistance / 4)), true);
        uint32_t offset = libImageValidatorReadBE32(typeFixups + 4 * uint64_t(i));
        // Listed records follow each other mostly by type: the last word's
        // type is kept.
        const uint32_t word = readWord(offset);
        if (word != lastWord || !lastType)
        {
            lastType = zdLibElementMetadata::findByTypeId(word);
            lastWord = word;
        }
        const zdLibElementMetadata* type = lastType;
        if (!type || !type->isVirtual())
            return refuse(zdLibERefusal::WrongRecordType, offset);
        if (isFixedUp(offset))
            return refuse(zdLibERefusal::FixupOnNumber, offset);
        if (!runProgram(offset, type))
            return false;
    }
    return drainTasks();
}

bool zdLibImageValidator::drainTasks()
{
    while (m_taskCount > 0)
    {
        Task task = m_tasks[--m_taskCount];
        if (!runProgram(task.offset, task.type))
            return false;
    }
    return true;
}

void zdLibImageValidator::prefetchTargets(uint32_t record, bool slots)
{
    // Only a hint: whatever it reads lies inside the buffer, and nothing it
    // finds is taken as checked.
    // Listed records that follow each other are mostly of one type: the
    // program found for the last type word is kept.
    const uint32_t word = readWord(record);
    if (word != m_aheadWord || !m_aheadProgram)
    {
        const zdLibElementMetadata* type = zdLibElementMetadata::findByTypeId(word);
        m_aheadProgram = type ? programOf(type) : nullptr;
        m_aheadWord = word;
        if (!m_aheadProgram)
            return;
    }
    const Program* program = m_aheadProgram;
    const uint32_t end = program->first + program->count;
    for (uint32_t i = program->first; i < end; ++i)
    {
        const Op& op = m_ops[i];
        uint64_t field = uint64_t(record) + op.offset;
        if (field + 8 > m_size)
            continue;
        uint32_t target;
        if (op.step == Step::Pointer && !slots)
        {
            if (toOffset(readWord(static_cast<uint32_t>(field)), target))
                __builtin_prefetch(m_buffer + target);
        }
        else if (op.step == Step::Array && (op.ofPointers || op.hasReferences) &&
                 toOffset(readWord(static_cast<uint32_t>(field) + 4), target))
        {
            // An array of numbers is checked by its bounds alone: its items
            // are never read, so asking for them would only crowd the
            // requests that matter.
            if (!slots)
            {
                __builtin_prefetch(m_buffer + target);
                continue;
            }
            if (!op.ofPointers)
                continue;
            uint32_t count = readWord(static_cast<uint32_t>(field));
            for (uint32_t k = 0; k < count && k < 4 && uint64_t(target) + 4 * k + 4 <= m_size; ++k)
            {
                uint32_t slotTarget;
                if (toOffset(readWord(target + 4 * k), slotTarget))
                    __builtin_prefetch(m_buffer + slotTarget);
            }
        }
    }
}

// --- field programs -----------------------------------------------------------

bool zdLibImageValidator::appendOp(const Op& op)
{
    if (!growBlock(m_ops, m_opCapacity, uint64_t(m_opCount) + 1, __LINE__))
        return false;
    m_ops[m_opCount++] = op;
    return true;
}

bool zdLibImageValidator::addOps(const zdLibElementMetadata* type, uint32_t base, uint32_t depth)
{
    if (depth > kMaxEmbedding)
        return false;
    uint32_t levels = 0;
    for (const zdLibElementMetadata* level = type; level && levels < zdLibElementMetadata::kMaxTypes;
         level = level->getParent(), ++levels)
    {
        for (const zdLibAttributeMetadata* a = level->getAttributes(); a; a = a->getNext())
        {
            // Every field lies inside its record: the declarations check that
            // at compile time (zdLibDeclare.h).
            Op op = {};
            op.offset = base + a->getOffset();
            zdLibTarget target = a->getTarget();
            op.target = target.metadata;
            op.size = target.size;
            op.alignment = target.alignment ? target.alignment : 1;
            op.isVirtual = target.isVirtual ? 1 : 0;
            op.hasReferences = (target.isVirtual || !target.metadata || target.metadata->hasReferences()) ? 1 : 0;
            switch (a->getKind())
            {
            case zdLibEAttributeKind::String:
            case zdLibEAttributeKind::FileName:
                op.step = Step::Text;
                break;
            case zdLibEAttributeKind::HashEntry:
                op.step = Step::Text;
                op.offset += 16;
                break;
            case zdLibEAttributeKind::Array:
            case zdLibEAttributeKind::PtrArray:
                op.step = Step::Array;
                op.ofPointers = a->getKind() == zdLibEAttributeKind::PtrArray ? 1 : 0;
                break;
            case zdLibEAttributeKind::SubElement:
                if (target.isVirtual)
                {
                    // Embedded: inside the record already; it needs its type word.
                    op.step = Step::VirtualSub;
                    op.size = a->getWidth();
                    break;
                }
                if (target.metadata && target.metadata->hasReferences() &&
                    !addOps(target.metadata, op.offset, depth + 1))
                    return false;
                continue;
            case zdLibEAttributeKind::SubElementPtr:
            case zdLibEAttributeKind::SubElementDerived:
                op.step = Step::Pointer;
                break;
            case zdLibEAttributeKind::HashMap:
                op.step = Step::Map;
                op.ofPointers = a->getMapArrayKind() == zdLibEAttributeKind::PtrArray ? 1 : 0;
                op.keyOffset = a->getKeyOffset();
                break;
            case zdLibEAttributeKind::Float:
            case zdLibEAttributeKind::Int:
            case zdLibEAttributeKind::UnsignedInt:
            case zdLibEAttributeKind::Bool:
            case zdLibEAttributeKind::Vector3:
            case zdLibEAttributeKind::Enum:
                continue;
            default:
                return false;
            }
            if (!appendOp(op))
                return false;
        }
    }
    return true;
}

const zdLibImageValidator::Program* zdLibImageValidator::programOf(const zdLibElementMetadata* type)
{
    uint32_t id = type->getTypeId();
    if (id == 0 || id >= m_programCount)
        return nullptr;
    Program& program = m_programs[id];
    if (program.count == kUnbuilt)
    {
        uint32_t first = m_opCount;
        if (!addOps(type, 0, 0))
        {
            m_opCount = first;
            return nullptr;
        }
        program = {first, m_opCount - first};
    }
    return &program;
}

bool zdLibImageValidator::runProgram(uint32_t record, const zdLibElementMetadata* type)
{
    const Program* program = programOf(type);
    if (!program)
        return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
    const uint32_t end = program->first + program->count;
    m_indexing = m_rootPass && record == 0 && type == m_rootType;
    // Texts, null pointers and arrays of numbers, most of a record's
    // steps, are judged here by a comparison or two; whatever else, or
    // whatever fails, goes through runOp (which tells why).
    const char* const buffer = m_buffer;
    const uint32_t size = m_size;
    const uint32_t windowOffset = m_windowOffset;
    const uint32_t textLimit = m_textLimit;
    const Op* const ops = m_ops;
    for (uint32_t i = program->first; i < end; ++i)
    {
        const Op& op = ops[i];
        const uint32_t at = record + op.offset;
        const char* const field = buffer + at;
        uint32_t word;
        std::memcpy(&word, field, 4);
        if (op.step == Step::Text || op.step == Step::Pointer)
        {
            // A text starting before the buffer's last zero byte (inside
            // it) is terminated; a word below the buffer wraps to a large
            // offset.
            if (word == 0 || (op.step == Step::Text && word - windowOffset < textLimit && isFixedUp(at)))
                continue;
        }
        else if (op.step == Step::Array && !op.ofPointers && !op.hasReferences && word != 0)
        {
            // Count, then the first item: inside, aligned, and the items
            // end inside the buffer.
            uint32_t items;
            std::memcpy(&items, field + 4, 4);
            const uint32_t first = items - windowOffset;
            if (items != 0 && first < size && (first & (op.alignment - 1)) == 0 &&
                (op.alignment & (op.alignment - 1)) == 0 && op.size != 0 &&
                static_cast<uint64_t>(word) * op.size <= size - first && !isFixedUp(at) && isFixedUp(at + 4))
                continue;
        }
        if (!runOp(record, op))
            return false;
    }
    m_indexing = false;
    return true;
}

bool zdLibImageValidator::runOp(uint32_t record, const Op& op)
{
    uint32_t field = record + op.offset;
    switch (op.step)
    {
    case Step::Text:
        return checkText(field);
    case Step::Array:
        return checkArray(field, op, true);
    case Step::VirtualSub:
        return checkVirtual(field, op.target, op.size);
    case Step::Pointer:
        return readWord(field) == 0 || checkPointer(field, op);
    case Step::Map:
        return checkArray(field, op, false) && checkTree(field + 8, op, m_indexing ? startRootIndex(field) : nullptr);
    }
    return refuse(zdLibERefusal::WrongRecordType, field);
}

// --- records ------------------------------------------------------------------

bool zdLibImageValidator::push(uint32_t offset, const zdLibElementMetadata* type)
{
    if (!growBlock(m_tasks, m_taskCapacity, uint64_t(m_taskCount) + 1, __LINE__))
        return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
    m_tasks[m_taskCount++] = {offset, type};
    return true;
}

bool zdLibImageValidator::checkVirtual(uint32_t offset, const zdLibElementMetadata* target, uint32_t maxSize)
{
    if (offset % 4 != 0)
        return refuse(zdLibERefusal::RecordMisaligned, offset);
    if (static_cast<uint64_t>(offset) + 4 > m_size)
        return refuse(zdLibERefusal::RecordPastData, offset);
    // Records that follow each other are mostly of one type, named from
    // fields of one type: the type found for a word and a field's target is
    // kept.
    // (Its type word is read here as it stands: the record must be listed,
    // and the pass over the list refuses a type word a pointer fixup named.)
    const uint32_t word = readWord(offset);
    if (word != m_kindWord || target != m_kindTarget || !m_kindKnown)
    {
        const zdLibElementMetadata* type = zdLibElementMetadata::findByTypeId(word);
        m_kindKnown = true;
        m_kindWord = word;
        m_kindTarget = target;
        m_kindValid = type && type->isVirtual() && (!target || type->isKindOf(target));
        m_kindSize = type ? type->getSize() : 0;
        m_kindAlignment = type && type->getAlignment() ? type->getAlignment() : 1;
    }
    if (!m_kindValid || m_kindSize > maxSize)
        return refuse(zdLibERefusal::WrongRecordType, offset);
    const uint32_t alignment = m_kindAlignment;
    if ((alignment & (alignment - 1)) == 0 ? (offset & (alignment - 1)) != 0 : offset % alignment != 0)
        return refuse(zdLibERefusal::RecordMisaligned, offset);
    if (static_cast<uint64_t>(offset) + m_kindSize > m_size)
        return refuse(zdLibERefusal::RecordPastData, offset);
    // A listed record's fields are checked by the pass over the list.
    if (!isWordMarked(m_starts, offset))
        return refuse(zdLibERefusal::RecordNotListed, offset);
    return true;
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
    if (!claimRange(offset, type->getTypeId() * 2, 1, checkedBefore))
        return false;
    return checkedBefore > 0 || push(offset, type);
}

bool zdLibImageValidator::checkPointer(uint32_t field, const Op& op)
{
    uint32_t word = readWord(field);
    uint32_t offset;
    if (word == 0)
        return refuse(zdLibERefusal::NullSlot, field);
    if (!isFixedUp(field))
        return refuse(zdLibERefusal::PointerNotFixed, field);
    if (!toOffset(word, offset))
        return refuse(zdLibERefusal::PointerOutside, field);
    return op.isVirtual ? checkVirtual(offset, op.target, kAnySize) : checkPlain(offset, op.target);
}

bool zdLibImageValidator::checkArray(uint32_t field, const Op& op, bool nullSlots)
{
    uint32_t count = readWord(field);
    uint32_t items = readWord(field + 4);
    if (isFixedUp(field))
        return refuse(zdLibERefusal::FixupOnNumber, field);
    if (items != 0 && !isFixedUp(field + 4))
        return refuse(zdLibERefusal::PointerNotFixed, field + 4);
    if (count == 0) // nothing is read through it
        return items == 0 || items - m_windowOffset <= m_size || refuse(zdLibERefusal::PointerOutside, field + 4);
    uint32_t first;
    if (!toOffset(items, first))
        return refuse(zdLibERefusal::PointerOutside, field + 4);
    uint32_t stride = op.ofPointers ? 4 : op.size;
    uint32_t alignment = op.ofPointers ? 4 : op.alignment;
    if (first % alignment != 0)
        return refuse(zdLibERefusal::RecordMisaligned, field + 4);
    if (stride == 0 || static_cast<uint64_t>(count) * stride > m_size - first)
        return refuse(zdLibERefusal::ArrayPastData, field);
    if (!op.ofPointers && !op.hasReferences)
        return true; // numbers only: the bounds are all there is to check
    // Each run is checked once, up to the largest count that reaches it. A
    // run of pointers or virtual records costs one step a record, and in a
    // sound file no two fields share a run: those are checked unclaimed
    // while the steps stay within one per word of the buffer and listed
    // record, so that only a file that shares runs pays for the claims and
    // no file pays more than twice the linear cost.
    uint32_t checkedBefore = 0;
    const bool cheap = op.ofPointers || op.isVirtual;
    if (cheap && m_unclaimedSteps + count <= m_stepBudget)
    {
        m_unclaimedSteps += count;
    }
    else
    {
        uint32_t kind = (op.target ? op.target->getTypeId() * 2 : 0) + op.ofPointers;
        if (!claimRange(first, kind, count, checkedBefore))
            return false;
    }
    if (op.ofPointers && op.isVirtual)
    {
        // Slots whose target is a listed record of the type found last for
        // this field's target pass here; any other goes through
        // checkPointer (which looks its type up, or tells why it fails).
        const char* const buffer = m_buffer;
        const uint32_t size = m_size;
        const uint32_t windowOffset = m_windowOffset;
        const uint32_t* const starts = m_starts;
        for (uint32_t i = checkedBefore; i < count; ++i)
        {
            const uint32_t at = first + i * 4;
            uint32_t word;
            std::memcpy(&word, buffer + at, 4);
            if (word == 0 && nullSlots)
                continue;
            const uint32_t offset = word - windowOffset;
            if (word != 0 && offset % 4 == 0 && static_cast<uint64_t>(offset) + 4 <= size && m_kindKnown &&
                m_kindValid && m_kindTarget == op.target && isFixedUp(at))
            {
                uint32_t typeWord;
                std::memcpy(&typeWord, buffer + offset, 4);
                const uint32_t alignment = m_kindAlignment;
                if (typeWord == m_kindWord && (alignment & (alignment - 1)) == 0 && (offset & (alignment - 1)) == 0 &&
                    static_cast<uint64_t>(offset) + m_kindSize <= size && isWordMarked(starts, offset))
                    continue;
            }
            if (!checkPointer(at, op))
                return false;
        }
        return true;
    }
    for (uint32_t i = checkedBefore; i < count; ++i)
    {
        uint32_t at = first + i * stride;
        bool valid;
        if (op.ofPointers)
            // The format allows a null slot in a pointer array (the game's
            // loops over such arrays skip it), but not among a hashed map's
            // records, each of which its tree links.
            valid = (nullSlots && readWord(at) == 0) || checkPointer(at, op);
        else if (op.isVirtual)
            valid = checkVirtual(at, op.target, stride);
        else
            valid = !op.target || push(at, op.target);
        if (!valid)
            return false;
    }
    return true;
}

zdHashIndex* zdLibImageValidator::startRootIndex(uint32_t field)
{
    // Sized from the map's array count (the index keeps itself at most three
    // quarters full): the block is cleared before the walk fills it, so a
    // larger one only costs memory traffic. A refused block only leaves the
    // map without an index (its tree search).
    const uint32_t expected = readWord(field);
    if (m_rootIndexCount == kMaxRootIndexes || expected == 0 || expected > 0x7FFFFFFFu)
        return nullptr;
    zdHashIndex* index = zdHashIndex::create(expected, kLibImageValidatorSource, __LINE__);
    if (index)
        m_rootIndexes[m_rootIndexCount++] = {reinterpret_cast<const zdLibHashTree*>(m_buffer + field + 8), index};
    return index;
}

void zdLibImageValidator::dropLastRootIndex()
{
    zdHashIndex::destroy(m_rootIndexes[--m_rootIndexCount].index, kLibImageValidatorSource, __LINE__);
}

bool zdLibImageValidator::checkTree(uint32_t header, const Op& op, zdHashIndex* index)
{
    uint32_t words[6];
    bool allZero = true;
    for (uint32_t i = 0; i < 6; ++i)
    {
        words[i] = readWord(header + 4 * i);
        allZero = allZero && words[i] == 0;
    }
    if (allZero)
    {
        // (A word a fixup names is never zero: the buffer's window offset is not.)
        if (index)
            dropLastRootIndex(); // an empty map needs no index
        return true;             // a map whose tree was never built reads as empty
    }
    const uint32_t nil = m_windowOffset + header;
    const uint32_t rootHolder = nil + 12;
    // The header of a tree: nil = {nil, nil, nil}, root holder = {root, nil, nil}, both black.
    for (uint32_t i = 0; i < 6; ++i)
        if (!isFixedUp(header + 4 * i))
            return refuse(zdLibERefusal::PointerNotFixed, header + 4 * i);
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
    const char* previousName = kNoName;
    // Entries wait kAhead places before they go into the index, their slots
    // asked for when they come in.
    constexpr uint32_t kAhead = 16;
    uint32_t pending[kAhead];
    uint32_t visited = 0;
    for (;;)
    {
        while (current != nil)
        {
            uint32_t node;
            if (currentDepth > kMaxDepth)
                return refuse(zdLibERefusal::TreeTooDeep, header);
            if (!toOffset(current, node) || node % 4 != 0 || static_cast<uint64_t>(node) + 20 > m_size)
                return refuse(zdLibERefusal::TreeLink, header);
            // Its three links are pointers, its hash a number.
            if (!isFixedUp(node) || !isFixedUp(node + 4) || !isFixedUp(node + 8))
                return refuse(zdLibERefusal::PointerNotFixed, node);
            if (isFixedUp(node + 12))
                return refuse(zdLibERefusal::FixupOnNumber, node + 12);
            if ((readWord(node + 8) & ~1u) != currentParent)
                return refuse(zdLibERefusal::TreeLink, header);
            stack[stackCount++] = {node, currentDepth};
            // The right subtree comes after the left one: time enough for
            // its first node to arrive.
            uint32_t right;
            if (toOffset(readWord(node + 4), right))
                __builtin_prefetch(m_buffer + right);
            currentParent = current;
            current = readWord(node); // left
            ++currentDepth;
        }
        if (stackCount == 0)
            break;
        Frame frame = stack[--stackCount];
        uint32_t hash = readWord(frame.node + 12);
        uint32_t nameWord = readWord(frame.node + 16);
        if (!checkText(frame.node + 16))
            return false;
        const char* name = nameWord ? m_buffer + (nameWord - m_windowOffset) : kNoName;
        // Keys of one hash are compared by their names' bytes: none of
        // those may be a relocated word's. (Only then are the names read.)
        if (havePrevious && hash == previousHash &&
            ((nameWord && !textIsOwnBytes(nameWord - m_windowOffset)) ||
             (previousName != kNoName && !textIsOwnBytes(uint32_t(previousName - m_buffer)))))
            return refuse(zdLibERefusal::FixupOnNumber, frame.node + 16);
        if (havePrevious && !comesBefore(previousHash, previousName, hash, name))
            return refuse(zdLibERefusal::TreeOrder, frame.node);
        // The node is the key of a record of the map's type (a node too close
        // to the start gives an offset past the buffer, which the record
        // check refuses).
        uint32_t record = frame.node - op.keyOffset;
        if (!(op.isVirtual ? checkVirtual(record, op.target, kAnySize) : checkPlain(record, op.target)))
            return false;
        havePrevious = true;
        previousHash = hash;
        previousName = name;
        if (index)
        {
            index->prefetch(hash);
            uint32_t& slot = pending[visited % kAhead];
            if (visited >= kAhead && !addToIndex(index, slot))
                index = nullptr;
            slot = frame.node;
        }
        ++visited;
        currentParent = m_windowOffset + frame.node;
        current = readWord(frame.node + 4); // right
        currentDepth = frame.depth + 1;
    }
    // The entries still waiting, oldest first.
    const uint32_t waiting = visited < kAhead ? visited : kAhead;
    for (uint32_t i = visited - waiting; index && i < visited; ++i)
    {
        if (!addToIndex(index, pending[i % kAhead]))
            index = nullptr;
    }
    return true;
}

bool zdLibImageValidator::addToIndex(zdHashIndex*& index, uint32_t node)
{
    const uint32_t nameWord = readWord(node + 16);
    const char* name = nameWord ? m_buffer + (nameWord - m_windowOffset) : nullptr;
    if (index->add(readWord(node + 12), name, m_buffer + node))
        return true;
    // More entries than the array holds: no index, the tree search stays.
    dropLastRootIndex();
    index = nullptr;
    return false;
}

// --- checked runs ---------------------------------------------------------------

bool zdLibImageValidator::claimRange(uint32_t offset, uint32_t kind, uint32_t count, uint32_t& checkedBefore)
{
    if (!m_tableActive)
    {
        // In a sound file a run has one owner: its start is claimed once, and
        // a bit and a list entry in claim order are all it costs.
        uint32_t& bits = m_runStarts[offset / 128];
        uint32_t bit = 1u << ((offset / 4) % 32);
        if (offset % 4 == 0 && !(bits & bit))
        {
            if (!growBlock(m_claims, m_claimCapacity, uint64_t(m_claimCount) + 1, __LINE__))
                return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
            bits |= bit;
            m_claims[m_claimCount++] = {offset, count, kind, m_generation};
            checkedBefore = 0;
            return true;
        }
        if (!startTable())
            return false;
    }
    return claimInTable(offset, kind, count, checkedBefore);
}

bool zdLibImageValidator::startTable()
{
    uint32_t capacity = powerOfTwoAtLeast(uint64_t(m_claimCount) * 2 + 2);
    if (capacity == 0 || (capacity > m_rangeCapacity && !growRanges(capacity)))
        return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
    m_tableActive = true;
    for (uint32_t i = 0; i < m_claimCount; ++i)
    {
        uint32_t before;
        if (!claimInTable(m_claims[i].offset, m_claims[i].kind, m_claims[i].count, before))
            return false;
    }
    return true;
}

bool zdLibImageValidator::growRanges(uint32_t capacity)
{
    if (uint64_t(capacity) * sizeof(Range) > 0xFFFFFFFFull)
        return false;
    auto* table = static_cast<Range*>(memoryAlloc(capacity * static_cast<uint32_t>(sizeof(Range)),
                                                  kLibImageValidatorSource, __LINE__, kLibImageValidatorTag));
    if (!table)
        return false;
    std::memset(static_cast<void*>(table), 0, uint64_t(capacity) * sizeof(Range));
    for (uint32_t i = 0; i < m_rangeCapacity; ++i)
    {
        if (m_ranges[i].generation != m_generation)
            continue;
        uint32_t slot = rangeHash(m_ranges[i].offset, m_ranges[i].kind) & (capacity - 1);
        while (table[slot].generation == m_generation)
            slot = (slot + 1) & (capacity - 1);
        table[slot] = m_ranges[i];
    }
    memoryFree(m_ranges, kLibImageValidatorSource, __LINE__);
    m_ranges = table;
    m_rangeCapacity = capacity;
    return true;
}

bool zdLibImageValidator::claimInTable(uint32_t offset, uint32_t kind, uint32_t count, uint32_t& checkedBefore)
{
    if ((uint64_t(m_rangeCount) + 1) * 2 > m_rangeCapacity)
    {
        uint32_t capacity = powerOfTwoAtLeast(uint64_t(m_rangeCapacity) * 2);
        if (capacity == 0 || !growRanges(capacity))
            return refuse(zdLibERefusal::OutOfMemory, zdLibRefusal::kNoOffset);
    }
    uint32_t slot = rangeHash(offset, kind) & (m_rangeCapacity - 1);
    while (m_ranges[slot].generation == m_generation &&
           (m_ranges[slot].offset != offset || m_ranges[slot].kind != kind))
        slot = (slot + 1) & (m_rangeCapacity - 1);
    Range& range = m_ranges[slot];
    if (range.generation != m_generation)
    {
        range = {offset, 0, kind, m_generation};
        ++m_rangeCount;
    }
    checkedBefore = range.count;
    if (count > range.count)
        range.count = count;
    return true;
}
} // namespace CommonCore
