#pragma once
// The stand-in host's library tools: a writer of compiled library files, a
// builder of records in the memory window, and a deep comparison of records.
// Used by the tests, the benchmarks, the fuzz seeds and later sample data.
//
// LibraryWriter walks the records reachable from a root record through their
// metadata and writes them as a compiled library (the format the module's
// loader reads, see Zendel/Common/CommonCore/zdLibraryManagerBase.h):
// big-endian, name table, data block with the root record first, pointer and
// type fixups in ascending offset order, 32-bit swap runs. Every record,
// array, pointer array and text reached is copied once; pointers into the
// middle of a block (tree links, array elements) keep their place. Writing
// then loading gives records equal to the originals (recordsEqual).

#include "Common/CommonCore/zdLibElementMetadata.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace ZendelHost
{
uint32_t readBE32(const std::vector<uint8_t>& bytes, size_t offset);
// The 4-byte word at an address of the memory window (a record's pointer
// slot or count), read whatever the address's alignment.
inline uint32_t loadWindowWord(uintptr_t address)
{
    uint32_t word;
    std::memcpy(&word, reinterpret_cast<const void*>(address), 4);
    return word;
}
void writeBE32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value);

// Where the sections of a compiled library file lie, from its header.
struct LibraryFileLayout
{
    static constexpr size_t kHeaderSize = 60;

    uint32_t rootHash = 0;
    uint32_t nameCount = 0;
    uint32_t nameTableSize = 0;
    uint32_t dataSize = 0;
    uint32_t pointerFixups = 0;
    uint32_t typeFixups = 0;
    uint32_t fixupTableSize = 0;
    uint32_t runs32 = 0;
    uint32_t runs64 = 0;
    uint32_t runTableSize = 0;

    size_t names() const { return kHeaderSize; }
    size_t data() const { return names() + nameTableSize; }
    size_t fixups() const { return data() + dataSize; }
    size_t runs() const { return fixups() + fixupTableSize; }
    size_t end() const { return runs() + runTableSize; }

    // Reads the header words (no other check); false for a file shorter than the header.
    static bool read(const std::vector<uint8_t>& file, LibraryFileLayout& out);
};

// The parts of a compiled library file, for composing one by hand.
struct LibraryFileParts
{
    std::string platform;
    uint32_t rootHash = 0;
    std::vector<std::string> names;
    std::vector<uint8_t> data; // as stored in the file (big-endian words)
    std::vector<uint32_t> pointerFixups;
    std::vector<uint32_t> typeFixups;
    std::vector<std::pair<uint32_t, uint32_t>> runs32; // skip, length
    std::vector<std::pair<uint32_t, uint32_t>> runs64;
};
// Lays the parts out as a file: header, name table, data, fixups, runs.
std::vector<uint8_t> composeLibraryFile(const LibraryFileParts& parts);

class LibraryWriter
{
public:
    LibraryWriter();

    void setPlatform(const std::string& platform) { m_platform = platform; }
    // Name 0 is the library's own source (".zli"); the others are the source
    // files built into it.
    void setNames(std::vector<std::string> names) { m_names = std::move(names); }

    // Writes the records reachable from `root`, a record of `rootType` (for a
    // virtual root, of a type derived from it). False, with error(), for a
    // graph that cannot be written (a pointer outside the records reached, a
    // virtual record without an installed type, a null slot in a pointer
    // array, a platform text of 16 characters or more).
    bool write(const void* root, CommonCore::zdLibElementMetadata* rootType, std::vector<uint8_t>& file);

    const std::string& error() const { return m_error; }
    // Statistics of the last write.
    size_t recordCount() const { return m_recordCount; }
    size_t textCount() const { return m_textCount; }

private:
    std::string m_platform;
    std::vector<std::string> m_names;
    std::string m_error;
    size_t m_recordCount = 0;
    size_t m_textCount = 0;
};

// Field-by-field comparison of two record graphs of `type` through their
// metadata: values, texts, array contents, pointed-to records (by content),
// types of virtual records, and the key order of hash-map trees. On a
// difference, `difference` (when given) names where it is.
bool recordsEqual(const void* a, const void* b, CommonCore::zdLibElementMetadata* type,
                  std::string* difference = nullptr);

// Makes records, arrays and texts in the memory window and frees them all when
// it is destroyed (records and array elements are released through their
// metadata first, so texts they own go too). Texts set with
// zdLibString::assign belong to their record (and to the record an embedded
// record sits in); text() gives a text owned by the
// builder (for hash-entry keys, which own nothing).
class LibraryBuilder
{
public:
    LibraryBuilder() = default;
    ~LibraryBuilder() { clear(); }
    LibraryBuilder(const LibraryBuilder&) = delete;
    LibraryBuilder& operator=(const LibraryBuilder&) = delete;

    // A record with its defaults (createInstance); null when refused.
    void* create(CommonCore::zdLibElementMetadata* type);
    template <typename T> T* create() { return static_cast<T*>(create(T::getStaticMetadata())); }
    // `count` records of `type` one after another, each with its defaults.
    void* createArray(CommonCore::zdLibElementMetadata* type, uint32_t count);
    template <typename T> T* createArray(uint32_t count)
    {
        return static_cast<T*>(createArray(T::getStaticMetadata(), count));
    }
    // `count` zeroed 4-byte slots (for a zdLibPtrArray).
    void* createSlots(uint32_t count);
    template <typename T> T* createSlots(uint32_t count) { return static_cast<T*>(createSlots(count)); }
    // A copy of the text owned by the builder.
    const char* text(const std::string& value);

    void clear();

private:
    struct Block
    {
        void* address;
        CommonCore::zdLibElementMetadata* type; // null: a slot block or a text
        uint32_t count;                         // records in an array block; 0 for one record
        bool isText;
    };
    std::vector<Block> m_blocks;
};
} // namespace ZendelHost
