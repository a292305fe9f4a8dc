#include "Common/CommonCore/zdLibraryManagerBase.h"

#include "Common/CommonCore/zdLibHashIndex.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdLibImageValidator.h"
#include "Interfaces/zdiLibraryService.h"

#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace CommonCore
{
namespace
{
const char* const kLibraryManagerBaseSource = "zdLibraryManagerBase";
// The report lines of the loader's blocks.
constexpr uint32_t kFileBlockFreeLine = 162;
constexpr uint32_t kBufferAllocLine = 290;
constexpr uint32_t kRefusedBufferFreeLine = 295;
constexpr uint32_t kPreviousBufferFreeLine = 311;
constexpr uint32_t kUnloadBufferFreeLine = 346;

uint32_t libraryManagerBaseReadBE32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

uint32_t loadWord(const char* p)
{
    uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

void storeWord(char* p, uint32_t word) { std::memcpy(p, &word, 4); }

// The sections of a compiled file whose header and tables passed the checks.
struct FileLayout
{
    uint32_t rootHash;
    uint32_t nameCount;
    uint32_t nameTableSize;
    uint32_t dataSize;
    uint32_t pointerFixups;
    uint32_t typeFixups;
    uint32_t fixupTableSize;
    uint32_t runs32;
    uint32_t runs64;
    uint32_t runTableSize;
    const uint8_t* names;
    const uint8_t* data;
    const uint8_t* fixups;
    const uint8_t* runs;
};

// Keeps the reason in `out` and answers false.
bool refuse(zdLibRefusal& out, zdLibERefusal code, uint64_t offset = zdLibRefusal::kNoOffset)
{
    out.code = code;
    out.offset = offset < zdLibRefusal::kNoOffset ? static_cast<uint32_t>(offset) : zdLibRefusal::kNoOffset;
    return false;
}

bool checkPlatform(const uint8_t* file, const char* platform)
{
    const char* stored = reinterpret_cast<const char*>(file + 4);
    if (!platform || !std::memchr(stored, 0, zdLibraryManagerBase::kPlatformSize))
        return false;
    size_t length = 0;
    while (length < zdLibraryManagerBase::kPlatformSize && platform[length])
        ++length;
    return length < zdLibraryManagerBase::kPlatformSize && std::strcmp(stored, platform) == 0;
}

// Header, section sizes and tables, all inside the file. Offsets of refusals
// are file offsets: the header word or the table entry at fault.
bool readLayout(const uint8_t* file, uint32_t size, const char* platform, FileLayout& out, zdLibRefusal& refusal)
{
    if (size < zdLibraryManagerBase::kHeaderSize)
        return refuse(refusal, zdLibERefusal::TooShort);
    if (file[0] != 'Z' || file[1] != 'L' || file[2] != 'I')
        return refuse(refusal, zdLibERefusal::BadMagic, 0);
    if (file[3] != zdLibraryManagerBase::kVersion)
        return refuse(refusal, zdLibERefusal::BadVersion, 3);
    if (!checkPlatform(file, platform))
        return refuse(refusal, zdLibERefusal::BadPlatform, 4);
    out.rootHash = libraryManagerBaseReadBE32(file + 20);
    out.nameCount = libraryManagerBaseReadBE32(file + 24);
    out.nameTableSize = libraryManagerBaseReadBE32(file + 28);
    out.dataSize = libraryManagerBaseReadBE32(file + 32);
    out.pointerFixups = libraryManagerBaseReadBE32(file + 36);
    out.typeFixups = libraryManagerBaseReadBE32(file + 40);
    out.fixupTableSize = libraryManagerBaseReadBE32(file + 44);
    out.runs32 = libraryManagerBaseReadBE32(file + 48);
    out.runs64 = libraryManagerBaseReadBE32(file + 52);
    out.runTableSize = libraryManagerBaseReadBE32(file + 56);

    uint64_t end = uint64_t(zdLibraryManagerBase::kHeaderSize) + out.nameTableSize + out.dataSize + out.fixupTableSize +
                   out.runTableSize;
    if (end > size)
        return refuse(refusal, zdLibERefusal::SectionsPastFile, 28);
    if (uint64_t(out.pointerFixups + uint64_t(out.typeFixups)) * 4 != out.fixupTableSize)
        return refuse(refusal, zdLibERefusal::FixupTableSize, 44);
    if ((uint64_t(out.runs32) + out.runs64) * 8 > out.runTableSize)
        return refuse(refusal, zdLibERefusal::RunTableSize, 56);
    out.names = file + zdLibraryManagerBase::kHeaderSize;
    out.data = out.names + out.nameTableSize;
    out.fixups = out.data + out.dataSize;
    out.runs = out.fixups + out.fixupTableSize;

    // Names: offsets past the offset list, each text terminated inside the table.
    if (uint64_t(out.nameCount) * 4 > out.nameTableSize)
        return refuse(refusal, zdLibERefusal::NameTableSize, 24);
    for (uint32_t i = 0; i < out.nameCount; ++i)
    {
        uint32_t offset = libraryManagerBaseReadBE32(out.names + 4 * i);
        uint64_t at = zdLibraryManagerBase::kHeaderSize + 4 * uint64_t(i);
        if (offset < out.nameCount * 4 || offset >= out.nameTableSize)
            return refuse(refusal, zdLibERefusal::NameOffset, at);
        if (!std::memchr(out.names + offset, 0, out.nameTableSize - offset))
            return refuse(refusal, zdLibERefusal::NameUnterminated, at);
    }

    // Fixup entries are checked where they are applied (Relocation).

    // Swap runs stay inside the data block.
    const uint64_t runsAt = out.runs - file;
    uint64_t cursor = 0;
    for (uint32_t i = 0; i < out.runs32; ++i)
    {
        cursor += uint64_t(libraryManagerBaseReadBE32(out.runs + 8 * i)) * 4;
        cursor += uint64_t(libraryManagerBaseReadBE32(out.runs + 8 * i + 4)) * 4;
        if (cursor > out.dataSize)
            return refuse(refusal, zdLibERefusal::RunPastData, runsAt + 8 * uint64_t(i));
    }
    cursor = 0;
    for (uint32_t i = 0; i < out.runs64; ++i)
    {
        const uint8_t* run = out.runs + 8 * (uint64_t(out.runs32) + i);
        cursor += uint64_t(libraryManagerBaseReadBE32(run)) * 8;
        cursor += uint64_t(libraryManagerBaseReadBE32(run + 4)) * 8;
        if (cursor > out.dataSize)
            return refuse(refusal, zdLibERefusal::RunPastData, run - file);
    }
    return true;
}

// Writes `count` 32-bit words of `from` to `to` byte-swapped, sixteen bytes
// at a time where the compiler offers vectors.
void swapWords32Vector(char* to, const char* from, uint64_t count)
{
    typedef uint32_t Vector __attribute__((vector_size(16)));
    uint64_t w = 0;
    for (; w + 4 <= count; w += 4)
    {
        Vector v;
        std::memcpy(&v, from + 4 * w, 16);
        v = (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
        std::memcpy(to + 4 * w, &v, 16);
    }
    for (; w < count; ++w)
        storeWord(to + 4 * w, __builtin_bswap32(loadWord(from + 4 * w)));
}

#if defined(__x86_64__)
// The same with one byte shuffle per 32 bytes, on processors that have it.
__attribute__((target("avx2"))) void swapWords32Shuffle(char* to, const char* from, uint64_t count)
{
    const __m256i order = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3, 2, 1, 0, 7, 6, 5, 4,
                                           11, 10, 9, 8, 15, 14, 13, 12);
    uint64_t w = 0;
    for (; w + 8 <= count; w += 8)
    {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 4 * w));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + 4 * w), _mm256_shuffle_epi8(v, order));
    }
    for (; w < count; ++w)
        storeWord(to + 4 * w, __builtin_bswap32(loadWord(from + 4 * w)));
}

void swapWords32(char* to, const char* from, uint64_t count)
{
    if (__builtin_cpu_supports("avx2"))
        swapWords32Shuffle(to, from, count);
    else
        swapWords32Vector(to, from, count);
}
#else
void swapWords32(char* to, const char* from, uint64_t count) { swapWords32Vector(to, from, count); }
#endif

void swapWords64(char* to, const char* from, uint64_t count)
{
    for (uint64_t w = 0; w < count; ++w)
    {
        uint64_t value;
        std::memcpy(&value, from + 8 * w, 8);
        value = __builtin_bswap64(value);
        std::memcpy(to + 8 * w, &value, 8);
    }
}

// A walk through one swap-run list (words of `unit` bytes), chunk by chunk.
struct RunWalk
{
    const uint8_t* runs;
    uint32_t runCount;
    uint32_t unit;
    uint32_t next = 0;      // the next run to start
    uint64_t cursor = 0;    // byte offset of the next word to swap
    uint64_t remaining = 0; // words of the current run still to swap

    // Swaps every word of the runs that lies before `end`, written to `data`
    // from `from` (`data` itself: in place). With `copied`, the bytes between
    // the runs are copied too, from `*copied` up to `end` (where it is left):
    // one pass over the bytes instead of a copy and then a swap.
    void swapUpTo(char* data, const char* from, uint64_t end, uint64_t* copied)
    {
        for (;;)
        {
            if (remaining == 0)
            {
                if (next == runCount)
                    break;
                cursor += uint64_t(libraryManagerBaseReadBE32(runs + 8 * uint64_t(next))) * unit;
                remaining = libraryManagerBaseReadBE32(runs + 8 * uint64_t(next) + 4);
                ++next;
                continue;
            }
            if (cursor >= end)
                break;
            if (copied && *copied < cursor)
                std::memcpy(data + *copied, from + *copied, cursor - *copied);
            uint64_t words = (end - cursor) / unit;
            if (words > remaining)
                words = remaining;
            if (unit == 4)
                swapWords32(data + cursor, from + cursor, words);
            else
                swapWords64(data + cursor, from + cursor, words);
            cursor += words * unit;
            if (copied)
                *copied = cursor;
            remaining -= words;
            if (remaining > 0)
                break;
        }
        if (copied && *copied < end)
            std::memcpy(data + *copied, from + *copied, end - *copied);
        if (copied)
            *copied = end;
    }
};

// Copy, byte swap, pointer fixups and type installation in one pass over the
// data block, a chunk that stays in cache at a time. Fixup entries are
// checked as they are applied. Entries in file order are applied with their
// chunk; an entry that lies ahead waits for its chunk (the ones after it in
// the table wait with it); one that lies behind is applied at once. A
// pointer fault is told before a type fault, as the table lists them.
class Relocation
{
public:
    static constexpr uint64_t kChunk = 64 * 1024;
    static constexpr uint64_t kAll = ~0ull;

    Relocation(char* buffer, uint32_t* marks, const FileLayout& layout, uint64_t dataAt, uint64_t fixupsAt,
               zdLibRefusal& refusal)
        : m_buffer(buffer), m_marks(marks), m_layout(layout), m_dataAt(dataAt), m_fixupsAt(fixupsAt),
          m_refusal(refusal), m_base(pointerToOffset(buffer))
    {
    }

    bool run()
    {
        RunWalk runs32{m_layout.runs, m_layout.runs32, 4};
        RunWalk runs64{m_layout.runs + 8 * uint64_t(m_layout.runs32), m_layout.runs64, 8};
        uint64_t copied = 0;
        for (uint64_t at = 0; at < m_layout.dataSize; at += kChunk)
        {
            uint64_t end = at + kChunk < m_layout.dataSize ? at + kChunk : m_layout.dataSize;
            // The 32-bit runs come with the copy; the rare 64-bit runs are
            // swapped in place once the chunk is there.
            runs32.swapUpTo(m_buffer, reinterpret_cast<const char*>(m_layout.data), end, &copied);
            runs64.swapUpTo(m_buffer, m_buffer, end, nullptr);
            if (!pointersUpTo(end))
                return false;
            typesUpTo(end);
        }
        if (!pointersUpTo(kAll))
            return false;
        typesUpTo(kAll);
        if (m_typeFault.isRefused())
        {
            m_refusal = m_typeFault;
            return false;
        }
        return true;
    }

private:
    // The marks of one group of 32 words (one entry of the word map,
    // zdLibImageValidator::markWord), kept in a register (see pointersUpTo);
    // stored back when the cursor moves on or goes.
    class MarkCursor
    {
    public:
        explicit MarkCursor(uint32_t* marks) : m_marks(marks) {}
        ~MarkCursor() { store(); }
        MarkCursor(const MarkCursor&) = delete;
        MarkCursor& operator=(const MarkCursor&) = delete;

        bool isSet(uint32_t offset)
        {
            moveTo(offset / 128);
            return (m_bits >> ((offset / 4) % 32)) & 1u;
        }
        // Marks the word; false when it was marked already.
        bool set(uint32_t offset)
        {
            moveTo(offset / 128);
            const uint32_t bit = 1u << ((offset / 4) % 32);
            if (m_bits & bit)
                return false;
            m_bits |= bit;
            return true;
        }

    private:
        void moveTo(uint32_t group)
        {
            if (group == m_group)
                return;
            store();
            m_group = group;
            m_bits = m_marks[group];
        }
        void store()
        {
            if (m_group != kNone)
                m_marks[m_group] = m_bits;
        }
        static constexpr uint32_t kNone = 0xFFFFFFFFu;
        uint32_t* m_marks;
        uint32_t m_group = kNone;
        uint32_t m_bits = 0;
    };

    bool fixupFits(uint32_t offset, uint64_t entry, zdLibRefusal& out) const
    {
        if (offset % 4 != 0)
            return refuse(out, zdLibERefusal::FixupUnaligned, m_fixupsAt + 4 * entry);
        if (uint64_t(offset) + 4 > m_layout.dataSize)
            return refuse(out, zdLibERefusal::FixupPastData, m_fixupsAt + 4 * entry);
        return true;
    }

    bool pointersUpTo(uint64_t end)
    {
        // The loop keeps its state in locals: the stores into the buffer
        // could otherwise be taken to change the table and the cursor, which
        // would then be read again for every entry.
        const uint32_t count = m_layout.pointerFixups;
        const uint8_t* const table = m_layout.fixups;
        char* const buffer = m_buffer;
        const uint64_t dataSize = m_layout.dataSize;
        const uint32_t base = m_base;
        uint32_t i = m_pointer;
        // The marks of the 32 words the last fixups fell among are kept in
        // a register while the next ones fall there too (a sorted table's
        // do), and stored when they move on and when the pass returns.
        MarkCursor mark(m_marks);
        // Adds the base to a word whose target lies inside the data, once,
        // and marks the word for the check (a word named twice would hold
        // its target plus the base twice, a value that depends on where the
        // buffer lies).
        auto applyFixup = [buffer, &mark, dataSize, base](uint32_t offset)
        {
            const uint32_t target = loadWord(buffer + offset);
            if (target >= dataSize || !mark.set(offset))
                return false;
            storeWord(buffer + offset, target + base);
            return true;
        };
        // Four entries at a time while all four lie in this chunk, aligned
        // and inside the data: one test for the four offsets, the targets
        // then one after the other (two entries may name one word). A group
        // that fails a test goes through the loop below, which tells why.
        for (; i + 4 <= count; i += 4)
        {
            const uint8_t* const entry = table + 4 * uint64_t(i);
            const uint32_t o0 = libraryManagerBaseReadBE32(entry);
            const uint32_t o1 = libraryManagerBaseReadBE32(entry + 4);
            const uint32_t o2 = libraryManagerBaseReadBE32(entry + 8);
            const uint32_t o3 = libraryManagerBaseReadBE32(entry + 12);
            uint32_t highest = o0 > o1 ? o0 : o1;
            highest = highest > o2 ? highest : o2;
            highest = highest > o3 ? highest : o3;
            if (highest >= end || ((o0 | o1 | o2 | o3) & 3) != 0 || uint64_t(highest) + 4 > dataSize)
                break;
            if (!applyFixup(o0))
                break;
            if (!applyFixup(o1))
            {
                i += 1;
                break;
            }
            if (!applyFixup(o2))
            {
                i += 2;
                break;
            }
            if (!applyFixup(o3))
            {
                i += 3;
                break;
            }
        }
        for (; i < count; ++i)
        {
            const uint32_t offset = libraryManagerBaseReadBE32(table + 4 * uint64_t(i));
            if (offset >= end) // kAll lies past every offset
                break;
            if ((offset & 3) != 0 || uint64_t(offset) + 4 > dataSize)
            {
                m_pointer = i;
                return fixupFits(offset, i, m_refusal);
            }
            if (mark.isSet(offset))
            {
                m_pointer = i;
                return refuse(m_refusal, zdLibERefusal::FixupRepeated, m_fixupsAt + 4 * uint64_t(i));
            }
            const uint32_t target = loadWord(buffer + offset); // bit 0 may carry a tree colour
            if (target >= dataSize)
            {
                m_pointer = i;
                return refuse(m_refusal, zdLibERefusal::PointerPastData, m_dataAt + offset);
            }
            mark.set(offset);
            storeWord(buffer + offset, target + base);
        }
        m_pointer = i;
        return true;
    }

    // A type that is unknown, plain or misplaced keeps the first fault and
    // stops the installation (the load fails once the pointers are done).
    void typesUpTo(uint64_t end)
    {
        const uint32_t count = m_layout.typeFixups;
        for (; m_type < count && !m_typeFault.isRefused(); ++m_type)
        {
            uint64_t entry = uint64_t(m_layout.pointerFixups) + m_type;
            uint32_t offset = libraryManagerBaseReadBE32(m_layout.fixups + 4 * entry);
            if (end != kAll && offset >= end)
                return;
            if (!fixupFits(offset, entry, m_typeFault))
                return;
            if (zdLibImageValidator::isWordMarked(m_marks, offset))
            {
                refuse(m_typeFault, zdLibERefusal::FixupOnNumber, m_dataAt + offset);
                return;
            }
            // Consecutive records are mostly of one type: the look-up is kept.
            uint32_t hash = loadWord(m_buffer + offset);
            if (!m_lastType || hash != m_lastHash)
            {
                m_lastType = zdLibElementMetadata::findByHash(hash);
                m_lastHash = hash;
                if (!m_lastType)
                {
                    refuse(m_typeFault, zdLibERefusal::UnknownType, m_dataAt + offset);
                    return;
                }
            }
            const zdLibElementMetadata* type = m_lastType;
            if (!type->getCreateCallback())
            {
                refuse(m_typeFault, zdLibERefusal::PlainTypeWord, m_dataAt + offset);
                return;
            }
            uint32_t alignment = type->getAlignment() ? type->getAlignment() : 1;
            if (offset % alignment != 0 || uint64_t(offset) + type->getSize() > m_layout.dataSize)
            {
                refuse(m_typeFault, zdLibERefusal::TypedRecordMisplaced, m_dataAt + offset);
                return;
            }
            // A type's create callback puts its identity in the type word
            // (zdLibBaseElement): the word is stored here directly, without
            // a call per record.
            storeWord(m_buffer + offset, type->getTypeId());
        }
    }

    char* m_buffer;
    uint32_t* m_marks;
    const FileLayout& m_layout;
    uint64_t m_dataAt;
    uint64_t m_fixupsAt;
    zdLibRefusal& m_refusal;
    zdLibRefusal m_typeFault;
    uint32_t m_base;
    uint32_t m_pointer = 0;
    uint32_t m_type = 0;
    uint32_t m_lastHash = 0;
    const zdLibElementMetadata* m_lastType = nullptr;
};
} // namespace

zdLibraryManagerBase::~zdLibraryManagerBase() { unloadAll(); }

bool zdLibraryManagerBase::loadBinaryLibrary(const zdFileName& libraryName)
{
    bool loaded = readAndLoad(libraryName);
    noteOutcome(libraryName);
    return loaded;
}

bool zdLibraryManagerBase::readAndLoad(const zdFileName& libraryName)
{
    m_lastRefusal = zdLibRefusal();
    zdFileName fileName(libraryName);
    if (!fileName.changeExtension(".zlb"))
        return refuse(m_lastRefusal, zdLibERefusal::BadLibraryName);
    Zendel::zdiLibraryService* service = getLibraryService();
    if (!service || !service->canReadLibraries())
        return refuse(m_lastRefusal, zdLibERefusal::NoLibraryService);
    void* block = nullptr;
    uint32_t size = 0;
    bool read = service->readFile(fileName, &block, &size);
    bool loaded = false;
    if (!read || !block)
        refuse(m_lastRefusal, zdLibERefusal::NotRead);
    else
        loaded = loadLibraryImage(block, size);
    // The file block is ours whatever happened.
    memoryFree(block, kLibraryManagerBaseSource, kFileBlockFreeLine);
    return loaded;
}

void zdLibraryManagerBase::noteOutcome(const zdFileName& libraryName)
{
    for (LibraryOutcome& outcome : m_outcomes)
    {
        if (outcome.library == libraryName)
        {
            outcome.refusal = m_lastRefusal;
            return;
        }
    }
    LibraryOutcome outcome;
    outcome.library = libraryName;
    outcome.refusal = m_lastRefusal;
    m_outcomes.pushBack(outcome);
}

const zdLibRefusal* zdLibraryManagerBase::findOutcome(const zdFileName& libraryName) const
{
    for (const LibraryOutcome& outcome : m_outcomes)
    {
        if (outcome.library == libraryName)
            return &outcome.refusal;
    }
    return nullptr;
}

bool zdLibraryManagerBase::loadLibraryImage(const void* file, uint32_t size)
{
    m_lastRefusal = zdLibRefusal();
    if (!file)
        return refuse(m_lastRefusal, zdLibERefusal::NotRead);
    const uint8_t* bytes = static_cast<const uint8_t*>(file);
    FileLayout layout;
    Zendel::zdiLibraryService* service = getLibraryService();
    if (!readLayout(bytes, size, service ? service->getPlatformText() : nullptr, layout, m_lastRefusal))
        return false;
    zdLibElementMetadata* root = zdLibElementMetadata::findByHash(layout.rootHash);
    if (!root)
        return refuse(m_lastRefusal, zdLibERefusal::UnknownRootType, 20);
    const uint32_t dataAt = kHeaderSize + layout.nameTableSize;
    if (root->getSize() > layout.dataSize)
        return refuse(m_lastRefusal, zdLibERefusal::RootPastData, dataAt);

    char* buffer =
        static_cast<char*>(memoryAlloc(layout.dataSize, kLibraryManagerBaseSource, kBufferAllocLine, nullptr));
    if (!buffer)
        return refuse(m_lastRefusal, zdLibERefusal::OutOfMemory);
    uint32_t* const marks = m_validator.startFixupMarks(layout.dataSize);
    if (!marks)
    {
        memoryFree(buffer, kLibraryManagerBaseSource, kRefusedBufferFreeLine);
        m_validator.release();
        return refuse(m_lastRefusal, zdLibERefusal::OutOfMemory);
    }
    Relocation relocation(buffer, marks, layout, dataAt, layout.fixups - bytes, m_lastRefusal);
    bool valid = relocation.run();
    if (valid)
    {
        valid = m_validator.check(buffer, layout.dataSize, root, layout.fixups + 4 * uint64_t(layout.pointerFixups),
                                  layout.typeFixups);
        // Offsets found in the data block are told as file offsets.
        m_lastRefusal = m_validator.getRefusal();
        if (m_lastRefusal.hasOffset())
            m_lastRefusal.offset += dataAt;
    }
    if (valid && !publish(root, buffer))
    {
        refuse(m_lastRefusal, zdLibERefusal::OutOfMemory);
        valid = false;
    }
    if (!valid)
    {
        memoryFree(buffer, kLibraryManagerBaseSource, kRefusedBufferFreeLine);
        // A host short of memory gets the checker's work memory back too.
        if (m_lastRefusal.code == zdLibERefusal::OutOfMemory)
            m_validator.release();
        return false;
    }

    // Sources: name 0 is the library itself, the others were built into it.
    if (layout.nameCount >= 1)
    {
        zdFileName library(reinterpret_cast<const char*>(layout.names + libraryManagerBaseReadBE32(layout.names)));
        for (uint32_t i = 1; i < layout.nameCount; ++i)
            addSource(library, zdFileName(reinterpret_cast<const char*>(
                                   layout.names + libraryManagerBaseReadBE32(layout.names + 4 * i))));
    }
    return true;
}

bool zdLibraryManagerBase::publish(zdLibElementMetadata* root, void* buffer)
{
    LoadedLibrary* entry = nullptr;
    for (LoadedLibrary& loaded : m_loaded)
    {
        if (loaded.metadata == root)
        {
            entry = &loaded;
            break;
        }
    }
    if (!entry)
    {
        LoadedLibrary fresh;
        fresh.metadata = root;
        if (!m_loaded.pushBack(fresh))
            return false;
        entry = &m_loaded.back();
    }
    void* previous = entry->buffer;
    entry->buffer = buffer;
    root->setCurrentInstance(buffer);
    // Name look-ups in the new library's maps probe a side index, which the
    // record check filled while it walked their trees (a refused index only
    // leaves the tree search).
    zdLibHashIndex::dropOwner(root);
    for (uint32_t i = 0; i < m_validator.getRootIndexCount(); ++i)
    {
        zdLibImageValidator::RootIndex built = m_validator.takeRootIndex(i);
        zdLibHashIndex::adopt(built.tree, built.index, root);
    }
    // A reload: the old buffer goes (pointers into it die with it).
    memoryFree(previous, kLibraryManagerBaseSource, kPreviousBufferFreeLine);
    return true;
}

void zdLibraryManagerBase::addSource(const zdFileName& library, const zdFileName& source)
{
    for (SourcePair& pair : m_sources)
    {
        if (pair.source == source)
        {
            pair.library = library;
            return;
        }
    }
    SourcePair pair;
    pair.source = source;
    pair.library = library;
    m_sources.pushBack(pair);
}

zdFileName zdLibraryManagerBase::findLibraryOfSource(const zdFileName& name, bool& found) const
{
    for (const SourcePair& pair : m_sources)
    {
        if (pair.source == name)
        {
            found = true;
            return pair.library;
        }
    }
    found = false;
    return name;
}

void zdLibraryManagerBase::reinstallAll()
{
    for (LoadedLibrary& loaded : m_loaded)
    {
        if (loaded.metadata && loaded.buffer)
            loaded.metadata->setCurrentInstance(loaded.buffer);
    }
}

void zdLibraryManagerBase::unloadAll()
{
    for (LoadedLibrary& loaded : m_loaded)
    {
        if (loaded.metadata && loaded.metadata->getCurrentInstance() == loaded.buffer)
            loaded.metadata->setCurrentInstance(nullptr);
        memoryFree(loaded.buffer, kLibraryManagerBaseSource, kUnloadBufferFreeLine);
        loaded.buffer = nullptr;
    }
    m_validator.release();
}
} // namespace CommonCore
