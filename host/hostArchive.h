#pragma once
// The stand-in host's named-value archive: one ordered stream of entries
// (values, chunk openings and closings) kept in memory.
//
// Writing appends. Reading keeps one position per open chunk: a value is
// looked for from that position to the end of the innermost open chunk, values
// inside nested chunks are stepped over, and the position moves past the
// value taken. So a repeated key yields its values one after the other, and a
// key that is not found leaves the position (and the caller's value) alone.
//
// Value kinds: integers (int, uint, bool and unnamed enumerations alike),
// floats, texts (strings and enumeration names) and wide texts. A value read
// with a kind it was not written with reads as missing.
//
// Read by name (setReadByName), a value is looked for in the whole innermost
// chunk among the values not taken yet, whatever their position: the first
// value with the key not yet taken answers. So entries whose order means
// nothing (a level object's design block, whose keys a JSON object may hold in
// any order) read the same in every order, and a repeated key still yields its
// values one after the other.
//
// With the report flag set (the default), every key missing on reading is
// recorded in missingKeys(), as a host would log it.

#include "Interfaces/zdiArchive.h"

#include <string>
#include <vector>

namespace ZendelHost
{
class Archive final : public Zendel::zdiArchive
{
public:
    static constexpr uint32_t kDefaultFormatVersion = 22;
    static constexpr uint32_t kDefaultDataVersion = 837;

    enum class EntryKind : uint8_t
    {
        Value,
        ChunkBegin,
        ChunkEnd,
    };
    enum class ValueKind : uint8_t
    {
        Integer,
        Float,
        Text,
        WideText,
    };
    struct Entry
    {
        EntryKind kind = EntryKind::Value;
        std::string key; // the value's key or the chunk's name
        ValueKind valueKind = ValueKind::Integer;
        int64_t integer = 0;
        float real = 0.0f;
        std::string text;
        std::u16string wideText;

        // A value entry of each kind, as a writer would append it.
        static Entry integerValue(std::string key, int64_t value);
        static Entry realValue(std::string key, float value);
        static Entry textValue(std::string key, std::string value);
    };

    explicit Archive(uint32_t formatVersion = kDefaultFormatVersion, uint32_t dataVersion = kDefaultDataVersion);

    // Empties the archive and starts writing.
    void startWriting();
    // Starts reading the archive from its beginning (chunks left open by the
    // writer are closed first).
    void startReading();

    void setFormatVersion(uint32_t version) { m_formatVersion = version; }
    void setDataVersion(uint32_t version) { m_dataVersion = version; }

    // Replaces the content with the entries, as written (startReading reads them).
    void assign(std::vector<Entry> entries);
    // Values are read by name rather than forward from the reading position
    // (see above); takes effect at once and lasts until changed.
    void setReadByName(bool byName) { m_readByName = byName; }
    // The stream as bytes (little-endian, in entry order) and back. fromBytes
    // answers false for bytes that are not a whole stream, leaving the
    // archive empty.
    std::vector<uint8_t> toBytes() const;
    bool fromBytes(const uint8_t* bytes, size_t size);

    // --- inspection
    const std::vector<Entry>& entries() const { return m_entries; }
    // Values with the key, anywhere in the archive.
    size_t countValues(const std::string& key) const;
    // The first value with the key, anywhere in the archive; null when none.
    const Entry* findValue(const std::string& key) const;
    const std::vector<std::string>& missingKeys() const { return m_missingKeys; }
    // Removes every value with the key (to build older or damaged data).
    void eraseValues(const std::string& key);
    // Every value with the key becomes that integer (an older class version,
    // a damaged count).
    void setIntegers(const std::string& key, int64_t value);

    // --- zdiArchive
    bool isReading() override { return m_reading; }
    uint32_t getFormatVersion() override { return m_formatVersion; }
    uint32_t getDataVersion() override { return m_dataVersion; }
    void setReportFlag(bool report) override { m_report = report; }
    bool getReportFlag() override { return m_report; }
    bool serializeInt(const char* key, int32_t& value) override;
    bool serializeIntEx(const char* key, int32_t& value) override;
    bool serializeUInt(const char* key, uint32_t& value) override;
    bool serializeBool(const char* key, bool& value) override;
    bool serializeFloat(const char* key, float& value) override;
    bool serializeString(const char* key, CommonCore::zdString& value) override;
    bool serializeUniString(const char* key, CommonCore::zdUniString& value) override;
    bool serializeEnum(const char* key, int32_t& value, const CommonCore::zdEnumDictionaryEntry* dictionary) override;
    bool beginChunk(CommonCore::zdString& name) override;
    bool beginChunk(const char* name) override;
    bool writeString(const char* key, const char* text) override;
    bool endChunk() override;
    bool skipChunkContent() override;
    bool skipChunk() override;
    bool isAtEnd() override;

private:
    // Both beginChunk forms; a chunk opened by any name hands its name back
    // when there is a string to take it.
    bool openChunk(const char* name, CommonCore::zdString* handBack);
    struct Scope
    {
        size_t end;    // index of the closing entry (the entry count for the whole archive)
        size_t cursor; // reading position
        size_t begin;  // index of the first entry inside
    };

    void writeValue(const char* key, Entry entry);
    // Reading: the index of the next value with the key in the innermost
    // scope, or -1; records the key as missing when reporting.
    long findForRead(const char* key, bool report);
    // Index just past the element starting at index (a value or a whole chunk).
    size_t elementEnd(size_t index) const;
    // Reading: findForRead, refusing a value written with another kind.
    long findTyped(const char* key, ValueKind kind, bool report);
    // Reading: moves the position past the value at index.
    void takeValue(long index);
    // The integer kinds (int, uint, bool): written as a 64-bit integer, read
    // back through fromStored.
    template <typename T, typename FromStored>
    bool serializeInteger(const char* key, T& value, bool report, FromStored fromStored);

    std::vector<Entry> m_entries;
    std::vector<size_t> m_matchingEnd; // for a chunk opening: the index of its closing
    std::vector<Scope> m_scopes;       // reading: open chunks, the whole archive first
    std::vector<bool> m_taken;         // reading by name: the values already read
    bool m_readByName = false;
    int m_openWriteChunks = 0;
    bool m_reading = false;
    bool m_report = true;
    uint32_t m_formatVersion;
    uint32_t m_dataVersion;
    std::vector<std::string> m_missingKeys;
};
} // namespace ZendelHost
