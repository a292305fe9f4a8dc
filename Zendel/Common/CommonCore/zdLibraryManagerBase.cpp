#include "Common/CommonCore/zdLibraryManagerBase.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdLibImageValidator.h"
#include "Interfaces/zdiLibraryService.h"

#include <cstring>

namespace CommonCore
{
namespace
{
const char* const kSource = "zdLibraryManagerBase";
// The report lines of the loader's blocks.
constexpr uint32_t kFileBlockFreeLine = 162;
constexpr uint32_t kBufferAllocLine = 290;
constexpr uint32_t kRefusedBufferFreeLine = 295;
constexpr uint32_t kPreviousBufferFreeLine = 311;
constexpr uint32_t kUnloadBufferFreeLine = 346;

uint32_t readBE32(const uint8_t* p)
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
    out.rootHash = readBE32(file + 20);
    out.nameCount = readBE32(file + 24);
    out.nameTableSize = readBE32(file + 28);
    out.dataSize = readBE32(file + 32);
    out.pointerFixups = readBE32(file + 36);
    out.typeFixups = readBE32(file + 40);
    out.fixupTableSize = readBE32(file + 44);
    out.runs32 = readBE32(file + 48);
    out.runs64 = readBE32(file + 52);
    out.runTableSize = readBE32(file + 56);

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
        uint32_t offset = readBE32(out.names + 4 * i);
        uint64_t at = zdLibraryManagerBase::kHeaderSize + 4 * uint64_t(i);
        if (offset < out.nameCount * 4 || offset >= out.nameTableSize)
            return refuse(refusal, zdLibERefusal::NameOffset, at);
        if (!std::memchr(out.names + offset, 0, out.nameTableSize - offset))
            return refuse(refusal, zdLibERefusal::NameUnterminated, at);
    }

    // Fixups: aligned words inside the data block.
    const uint64_t fixupsAt = out.fixups - file;
    for (uint32_t i = 0; i < out.pointerFixups + out.typeFixups; ++i)
    {
        uint32_t offset = readBE32(out.fixups + 4 * i);
        if (offset % 4 != 0)
            return refuse(refusal, zdLibERefusal::FixupUnaligned, fixupsAt + 4 * uint64_t(i));
        if (uint64_t(offset) + 4 > out.dataSize)
            return refuse(refusal, zdLibERefusal::FixupPastData, fixupsAt + 4 * uint64_t(i));
    }

    // Swap runs stay inside the data block.
    const uint64_t runsAt = out.runs - file;
    uint64_t cursor = 0;
    for (uint32_t i = 0; i < out.runs32; ++i)
    {
        cursor += uint64_t(readBE32(out.runs + 8 * i)) * 4;
        cursor += uint64_t(readBE32(out.runs + 8 * i + 4)) * 4;
        if (cursor > out.dataSize)
            return refuse(refusal, zdLibERefusal::RunPastData, runsAt + 8 * uint64_t(i));
    }
    cursor = 0;
    for (uint32_t i = 0; i < out.runs64; ++i)
    {
        const uint8_t* run = out.runs + 8 * (uint64_t(out.runs32) + i);
        cursor += uint64_t(readBE32(run)) * 8;
        cursor += uint64_t(readBE32(run + 4)) * 8;
        if (cursor > out.dataSize)
            return refuse(refusal, zdLibERefusal::RunPastData, run - file);
    }
    return true;
}

void applySwapRuns(char* data, const FileLayout& layout)
{
    uint32_t cursor = 0;
    for (uint32_t i = 0; i < layout.runs32; ++i)
    {
        cursor += readBE32(layout.runs + 8 * i) * 4;
        uint32_t length = readBE32(layout.runs + 8 * i + 4);
        for (uint32_t w = 0; w < length; ++w, cursor += 4)
            storeWord(data + cursor, __builtin_bswap32(loadWord(data + cursor)));
    }
    cursor = 0;
    for (uint32_t i = 0; i < layout.runs64; ++i)
    {
        const uint8_t* run = layout.runs + 8 * (uint64_t(layout.runs32) + i);
        cursor += readBE32(run) * 8;
        uint32_t length = readBE32(run + 4);
        for (uint32_t w = 0; w < length; ++w, cursor += 8)
        {
            uint64_t value;
            std::memcpy(&value, data + cursor, 8);
            value = __builtin_bswap64(value);
            std::memcpy(data + cursor, &value, 8);
        }
    }
}

// Pointer and type fixups on the new buffer; false on a pointer that leaves
// the data block or a type that is unknown, plain, or does not fit. Refusal
// offsets are data-block offsets of the word at fault.
bool applyFixups(char* buffer, const FileLayout& layout, zdLibRefusal& refusal)
{
    uint32_t base = pointerToOffset(buffer);
    for (uint32_t i = 0; i < layout.pointerFixups; ++i)
    {
        uint32_t offset = readBE32(layout.fixups + 4 * i);
        uint32_t target = loadWord(buffer + offset); // bit 0 may carry a tree colour
        if (target >= layout.dataSize)
            return refuse(refusal, zdLibERefusal::PointerPastData, offset);
        storeWord(buffer + offset, target + base);
    }
    for (uint32_t i = 0; i < layout.typeFixups; ++i)
    {
        uint32_t offset = readBE32(layout.fixups + 4 * (uint64_t(layout.pointerFixups) + i));
        zdLibElementMetadata* type = zdLibElementMetadata::findByHash(loadWord(buffer + offset));
        if (!type)
            return refuse(refusal, zdLibERefusal::UnknownType, offset);
        if (!type->getCreateCallback())
            return refuse(refusal, zdLibERefusal::PlainTypeWord, offset);
        uint32_t alignment = type->getAlignment() ? type->getAlignment() : 1;
        if (offset % alignment != 0 || uint64_t(offset) + type->getSize() > layout.dataSize)
            return refuse(refusal, zdLibERefusal::TypedRecordMisplaced, offset);
        type->getCreateCallback()(buffer + offset);
    }
    return true;
}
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
    memoryFree(block, kSource, kFileBlockFreeLine);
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

    char* buffer = static_cast<char*>(memoryAlloc(layout.dataSize, kSource, kBufferAllocLine, nullptr));
    if (!buffer)
        return refuse(m_lastRefusal, zdLibERefusal::OutOfMemory);
    std::memcpy(buffer, layout.data, layout.dataSize);
    applySwapRuns(buffer, layout);
    zdLibRefusal refusal;
    bool valid = applyFixups(buffer, layout, refusal);
    if (valid)
    {
        valid = m_validator.check(buffer, layout.dataSize, root, layout.fixups + 4 * uint64_t(layout.pointerFixups),
                                  layout.typeFixups);
        refusal = m_validator.getRefusal();
    }
    if (!valid)
    {
        // Offsets found in the data block are told as file offsets.
        m_lastRefusal = refusal;
        if (refusal.hasOffset())
            m_lastRefusal.offset = refusal.offset + dataAt;
    }
    else if (!publish(root, buffer))
    {
        refuse(m_lastRefusal, zdLibERefusal::OutOfMemory);
        valid = false;
    }
    if (!valid)
    {
        memoryFree(buffer, kSource, kRefusedBufferFreeLine);
        // A host short of memory gets the checker's work memory back too.
        if (m_lastRefusal.code == zdLibERefusal::OutOfMemory)
            m_validator.release();
        return false;
    }

    // Sources: name 0 is the library itself, the others were built into it.
    if (layout.nameCount >= 1)
    {
        zdFileName library(reinterpret_cast<const char*>(layout.names + readBE32(layout.names)));
        for (uint32_t i = 1; i < layout.nameCount; ++i)
            addSource(library,
                      zdFileName(reinterpret_cast<const char*>(layout.names + readBE32(layout.names + 4 * i))));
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
    // A reload: the old buffer goes (pointers into it die with it).
    memoryFree(previous, kSource, kPreviousBufferFreeLine);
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
        memoryFree(loaded.buffer, kSource, kUnloadBufferFreeLine);
        loaded.buffer = nullptr;
    }
    m_validator.release();
}
} // namespace CommonCore
