/*
 * Stores a tree as one flat list of entries, values between chunk-opening and chunk-closing
 * markers, and lets the same serialize calls write or read it depending on m_reading. Writing
 * appends to the list. startReading() must come before any read: it pairs the markers and sets up
 * the stack of scopes, whose top limits where a search may look; beginChunk() pushes a scope and
 * endChunk() pops it. Values are found onward from the scope's cursor or, with m_readByName, among
 * all the scope's own values not yet taken. toBytes() and fromBytes() carry the same list as
 * bytes.
 */
#include "hostArchive.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"

#include <cctype>
#include <cstring>

namespace ZendelHost
{
namespace
{
// Neither text may be null. The loop ends at a's terminator or at the first difference, and the
// last comparison decides: "run" against "runs" stops at 0 against 's' and is unequal. The casts
// are needed because tolower() is undefined for negative char values.
bool sameNameNoCase(const char* a, const char* b)
{
    while (*a && std::tolower(static_cast<unsigned char>(*a)) == std::tolower(static_cast<unsigned char>(*b)))
    {
        ++a;
        ++b;
    }
    return std::tolower(static_cast<unsigned char>(*a)) == std::tolower(static_cast<unsigned char>(*b));
}
} // namespace

namespace
{
Archive::Entry valueEntry(std::string key, Archive::ValueKind kind)
{
    Archive::Entry e;
    e.key = std::move(key);
    e.valueKind = kind;
    return e;
}
} // namespace

Archive::Entry Archive::Entry::integerValue(std::string key, int64_t value)
{
    Entry e = valueEntry(std::move(key), ValueKind::Integer);
    e.integer = value;
    return e;
}

Archive::Entry Archive::Entry::realValue(std::string key, float value)
{
    Entry e = valueEntry(std::move(key), ValueKind::Float);
    e.real = value;
    return e;
}

Archive::Entry Archive::Entry::textValue(std::string key, std::string value)
{
    Entry e = valueEntry(std::move(key), ValueKind::Text);
    e.text = std::move(value);
    return e;
}

Archive::Archive(uint32_t formatVersion, uint32_t dataVersion)
    : m_formatVersion(formatVersion), m_dataVersion(dataVersion)
{
}

void Archive::startWriting()
{
    m_entries.clear();
    m_matchingEnd.clear();
    m_scopes.clear();
    m_openWriteChunks = 0;
    m_reading = false;
}

// Also works as a rewind: called again while reading, it returns to the top level and forgets
// which values were taken.
void Archive::startReading()
{
    // Chunks still open from writing get their closing entries here. endChunk() appends them only
    // while m_reading is false, so this must come before the flag is set.
    while (!m_reading && m_openWriteChunks > 0)
        endChunk();
    m_reading = true;
    // Pair every chunk opening with its closing; an unmatched closing ends
    // nothing and is stepped over like a value.
    m_matchingEnd.assign(m_entries.size(), 0);
    std::vector<size_t> open;
    // The stack of openings pairs inner chunks first: begin, begin, end, end at indices 0 to 3
    // gives the chunk at 1 its end at 2 and the chunk at 0 its end at 3.
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        if (m_entries[i].kind == EntryKind::ChunkBegin)
            open.push_back(i);
        else if (m_entries[i].kind == EntryKind::ChunkEnd && !open.empty())
        {
            m_matchingEnd[open.back()] = i;
            open.pop_back();
        }
    }
    for (size_t i : open) // unclosed chunks run to the end of the archive
        m_matchingEnd[i] = m_entries.size();
    m_scopes.assign(1, Scope{m_entries.size(), 0, 0});
    m_taken.assign(m_entries.size(), false);
}

void Archive::assign(std::vector<Entry> entries)
{
    startWriting();
    m_entries = std::move(entries);
}

namespace
{
// Low byte first, whatever the machine's own byte order: 258 goes out as 2, 1, 0, 0.
void putU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void putText(std::vector<uint8_t>& out, const std::string& text)
{
    putU32(out, static_cast<uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Reads the stream back; every read checks what is left first.
struct Reader
{
    const uint8_t* at;
    const uint8_t* end;
    bool u8(uint8_t& v)
    {
        if (end - at < 1)
            return false;
        v = *at++;
        return true;
    }
    bool u32(uint32_t& v)
    {
        if (end - at < 4)
            return false;
        v = uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
        at += 4;
        return true;
    }
    bool text(std::string& v)
    {
        uint32_t size = 0;
        if (!u32(size) || uint64_t(end - at) < size)
            return false;
        v.assign(reinterpret_cast<const char*>(at), size);
        at += size;
        return true;
    }
};
} // namespace

// The layout is a count, then for each entry a kind byte and the key with its length in front.
// Values add a value-kind byte and their payload, while chunk markers stop after the key.
// fromBytes() must follow any change here, and the numbers of both enums are part of the format.
std::vector<uint8_t> Archive::toBytes() const
{
    std::vector<uint8_t> out;
    putU32(out, static_cast<uint32_t>(m_entries.size()));
    for (const Entry& e : m_entries)
    {
        out.push_back(static_cast<uint8_t>(e.kind));
        putText(out, e.key);
        if (e.kind != EntryKind::Value)
            continue;
        out.push_back(static_cast<uint8_t>(e.valueKind));
        switch (e.valueKind)
        {
        case ValueKind::Integer:
            putU32(out, static_cast<uint32_t>(uint64_t(e.integer)));
            putU32(out, static_cast<uint32_t>(uint64_t(e.integer) >> 32));
            break;
        case ValueKind::Float:
        {
            uint32_t bits = 0;
            std::memcpy(&bits, &e.real, 4);
            putU32(out, bits);
            break;
        }
        case ValueKind::Text:
            putText(out, e.text);
            break;
        case ValueKind::WideText:
            putU32(out, static_cast<uint32_t>(e.wideText.size()));
            for (char16_t c : e.wideText)
            {
                out.push_back(static_cast<uint8_t>(c));
                out.push_back(static_cast<uint8_t>(c >> 8));
            }
            break;
        }
    }
    return out;
}

// On false the archive is left empty: the old entries are dropped at the start, and the new ones
// are moved in only once every byte is accounted for. On success it is in writing mode, so
// startReading() must still be called. Null bytes count as no data and fail.
bool Archive::fromBytes(const uint8_t* bytes, size_t size)
{
    startWriting();
    Reader in{bytes, bytes + (bytes ? size : 0)};
    uint32_t count = 0;
    // Each entry takes at least 5 bytes: a count beyond that is damage.
    if (!in.u32(count) || count > size / 5)
        return false;
    std::vector<Entry> entries(count);
    for (Entry& e : entries)
    {
        uint8_t kind = 0;
        if (!in.u8(kind) || kind > uint8_t(EntryKind::ChunkEnd) || !in.text(e.key))
            return false;
        e.kind = static_cast<EntryKind>(kind);
        if (e.kind != EntryKind::Value)
            continue;
        uint8_t valueKind = 0;
        if (!in.u8(valueKind) || valueKind > uint8_t(ValueKind::WideText))
            return false;
        e.valueKind = static_cast<ValueKind>(valueKind);
        switch (e.valueKind)
        {
        case ValueKind::Integer:
        {
            uint32_t low = 0, high = 0;
            if (!in.u32(low) || !in.u32(high))
                return false;
            e.integer = static_cast<int64_t>(uint64_t(high) << 32 | low);
            break;
        }
        case ValueKind::Float:
        {
            uint32_t bits = 0;
            if (!in.u32(bits))
                return false;
            std::memcpy(&e.real, &bits, 4);
            break;
        }
        case ValueKind::Text:
            if (!in.text(e.text))
                return false;
            break;
        case ValueKind::WideText:
        {
            uint32_t length = 0;
            // Halving what is left, rather than doubling length, keeps the test free of overflow.
            // With 7 bytes left, 3 characters fit and 4 are refused.
            if (!in.u32(length) || uint64_t(in.end - in.at) / 2 < length)
                return false;
            for (uint32_t i = 0; i < length; ++i, in.at += 2)
                e.wideText.push_back(static_cast<char16_t>(in.at[0] | in.at[1] << 8));
            break;
        }
        }
    }
    if (in.at != in.end)
        return false;
    m_entries = std::move(entries);
    return true;
}

size_t Archive::countValues(const std::string& key) const
{
    size_t n = 0;
    for (const Entry& e : m_entries)
        n += (e.kind == EntryKind::Value && e.key == key) ? 1 : 0;
    return n;
}

// Looks through the whole list regardless of chunks and gives the first match. The pointer leads
// into m_entries and must not be kept past a change to the list.
const Archive::Entry* Archive::findValue(const std::string& key) const
{
    for (const Entry& e : m_entries)
        if (e.kind == EntryKind::Value && e.key == key)
            return &e;
    return nullptr;
}

void Archive::eraseValues(const std::string& key)
{
    std::vector<Entry> kept;
    for (Entry& e : m_entries)
        if (!(e.kind == EntryKind::Value && e.key == key))
            kept.push_back(std::move(e));
    m_entries = std::move(kept);
    // Removal shifts the indices held in m_matchingEnd, m_taken and the scopes, so they are
    // rebuilt; reading then starts over at the top level.
    if (m_reading)
        startReading();
}

void Archive::setIntegers(const std::string& key, int64_t value)
{
    for (Entry& e : m_entries)
        if (e.kind == EntryKind::Value && e.key == key)
        {
            e.valueKind = ValueKind::Integer;
            e.integer = value;
        }
    if (m_reading)
        startReading();
}

void Archive::writeValue(const char* key, Entry entry)
{
    entry.kind = EntryKind::Value;
    entry.key = key ? key : "";
    m_entries.push_back(std::move(entry));
}

// Gives the index after an element, taking a chunk with all its content as one. A chunk opening at
// 3 and closing at 7 gives 8; an unclosed one already ends at the list's size, so nothing is
// added. It needs the pairs made by startReading().
size_t Archive::elementEnd(size_t index) const
{
    if (m_entries[index].kind == EntryKind::ChunkBegin)
    {
        size_t end = m_matchingEnd[index];
        return end < m_entries.size() ? end + 1 : end;
    }
    return index + 1;
}

long Archive::findForRead(const char* key, bool report)
{
    if (!m_reading || m_scopes.empty())
        return -1;
    const std::string wanted = key ? key : "";
    const Scope& scope = m_scopes.back();
    // Stepping by elementEnd() keeps the content of nested chunks out of the search. With a, b, c
    // stored and read in order, asking for b passes a for good, as the cursor then stands on c. By
    // name, a can still be read, and repeated keys come out in stored order.
    for (size_t i = m_readByName ? scope.begin : scope.cursor; i < scope.end; i = elementEnd(i))
    {
        const Entry& e = m_entries[i];
        if (e.kind == EntryKind::Value && e.key == wanted && !(m_readByName && i < m_taken.size() && m_taken[i]))
            return static_cast<long>(i);
    }
    if (report && m_report)
        m_missingKeys.push_back(wanted);
    return -1;
}

long Archive::findTyped(const char* key, ValueKind kind, bool report)
{
    // The search settles on the first value with the key. If that is of another kind the result is
    // -1, but the key is not reported missing and the value is not taken.
    long i = findForRead(key, report);
    return (i >= 0 && m_entries[i].valueKind == kind) ? i : -1;
}

// Callers do this only after accepting the value, so a failed read leaves the reading position as
// it was.
void Archive::takeValue(long index)
{
    const size_t at = static_cast<size_t>(index);
    if (!m_readByName)
        m_scopes.back().cursor = at + 1;
    else if (at < m_taken.size())
        m_taken[at] = true;
}

template <typename T, typename FromStored>
bool Archive::serializeInteger(const char* key, T& value, bool report, FromStored fromStored)
{
    if (!m_reading)
    {
        Entry e;
        e.integer = static_cast<int64_t>(value);
        writeValue(key, std::move(e));
        return true;
    }
    long i = findTyped(key, ValueKind::Integer, report);
    if (i < 0)
        return false;
    value = fromStored(m_entries[i].integer);
    takeValue(i);
    return true;
}

namespace
{
// Keeps the low 32 bits, so a number may be written unsigned and read signed: 4294967295 from
// serializeUInt() comes back as -1.
int32_t storedInt(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
} // namespace

bool Archive::serializeInt(const char* key, int32_t& value) { return serializeInteger(key, value, true, storedInt); }

// Keys that are optional by design are never reported missing.
bool Archive::serializeIntEx(const char* key, int32_t& value) { return serializeInteger(key, value, false, storedInt); }

bool Archive::serializeUInt(const char* key, uint32_t& value)
{
    return serializeInteger(key, value, true, [](int64_t v) { return static_cast<uint32_t>(v); });
}

bool Archive::serializeBool(const char* key, bool& value)
{
    return serializeInteger(key, value, true, [](int64_t v) { return v != 0; });
}

bool Archive::serializeFloat(const char* key, float& value)
{
    if (!m_reading)
    {
        Entry e;
        e.valueKind = ValueKind::Float;
        e.real = value;
        writeValue(key, std::move(e));
        return true;
    }
    long i = findTyped(key, ValueKind::Float, true);
    if (i < 0)
        return false;
    value = m_entries[i].real;
    takeValue(i);
    return true;
}

bool Archive::serializeString(const char* key, CommonCore::zdString& value)
{
    if (!m_reading)
    {
        Entry e;
        e.valueKind = ValueKind::Text;
        e.text = value.c_str() ? value.c_str() : "";
        writeValue(key, std::move(e));
        return true;
    }
    long i = findTyped(key, ValueKind::Text, true);
    if (i < 0)
        return false;
    const std::string& text = m_entries[i].text;
    // The string's storage comes from the host; a refusal reads as a failure.
    if (!value.copy(text.empty() ? nullptr : text.c_str(), static_cast<uint32_t>(text.size())))
        return false;
    // Reached only once the copy has worked; after a refused copy the entry is still untaken and
    // can be asked for again.
    takeValue(i);
    return true;
}

bool Archive::writeString(const char* key, const char* text)
{
    if (m_reading)
        return false;
    Entry e;
    e.valueKind = ValueKind::Text;
    e.text = text ? text : "";
    writeValue(key, std::move(e));
    return true;
}

bool Archive::serializeUniString(const char* key, CommonCore::zdUniString& value)
{
    if (!m_reading)
    {
        Entry e;
        e.valueKind = ValueKind::WideText;
        if (value.c_str())
            e.wideText.assign(value.c_str(), value.len());
        writeValue(key, std::move(e));
        return true;
    }
    long i = findTyped(key, ValueKind::WideText, true);
    if (i < 0)
        return false;
    const std::u16string& text = m_entries[i].wideText;
    if (!value.copy(text.empty() ? nullptr : text.c_str(), static_cast<uint32_t>(text.size())))
        return false;
    takeValue(i);
    return true;
}

// Writes the name of the first dictionary entry with this value, or the bare number when there is
// none, and reads back either form. The dictionary must end with an entry whose name is null.
bool Archive::serializeEnum(const char* key, int32_t& value, const CommonCore::zdEnumDictionaryEntry* dictionary)
{
    if (!m_reading)
    {
        Entry e;
        const char* name = nullptr;
        for (const CommonCore::zdEnumDictionaryEntry* d = dictionary; d && d->name; ++d)
            if (d->value == value)
            {
                name = d->name;
                break;
            }
        if (name)
        {
            e.valueKind = ValueKind::Text;
            e.text = name;
        }
        else
            e.integer = value;
        writeValue(key, std::move(e));
        return true;
    }
    long i = findForRead(key, true);
    if (i < 0)
        return false;
    const Entry& e = m_entries[i];
    if (e.valueKind == ValueKind::Integer)
        value = static_cast<int32_t>(static_cast<uint32_t>(e.integer));
    else if (e.valueKind == ValueKind::Text)
    {
        const CommonCore::zdEnumDictionaryEntry* d = dictionary;
        // A name that is not in the dictionary stops on the closing entry, whose value is then
        // used; without a dictionary the result is 0.
        while (d && d->name && !sameNameNoCase(d->name, e.text.c_str()))
            ++d;
        value = d ? d->value : 0;
    }
    else
        return false;
    takeValue(i);
    return true;
}

bool Archive::beginChunk(CommonCore::zdString& name) { return openChunk(name.c_str(), &name); }

bool Archive::beginChunk(const char* name) { return openChunk(name, nullptr); }

// When reading, a null or empty name opens only a chunk that stands right at the cursor and, given
// handBack, returns its name. A set name is searched for from the cursor onward, passing over
// values and other chunks.
bool Archive::openChunk(const char* name, CommonCore::zdString* handBack)
{
    if (!m_reading)
    {
        Entry e;
        e.kind = EntryKind::ChunkBegin;
        e.key = name ? name : "";
        m_entries.push_back(std::move(e));
        ++m_openWriteChunks;
        return true;
    }
    if (m_scopes.empty())
        return false;
    Scope& scope = m_scopes.back();
    const bool anyName = !name || !*name;
    size_t i = scope.cursor;
    if (anyName)
    {
        if (i >= scope.end || m_entries[i].kind != EntryKind::ChunkBegin)
            return false;
    }
    else
    {
        for (; i < scope.end; i = elementEnd(i))
            if (m_entries[i].kind == EntryKind::ChunkBegin && m_entries[i].key == name)
                break;
        if (i >= scope.end)
            return false;
    }
    const std::string& chunkName = m_entries[i].key;
    // The copy comes before any change to the scopes, so a refusal leaves the reading position
    // untouched.
    if (anyName && handBack &&
        !handBack->copy(chunkName.empty() ? nullptr : chunkName.c_str(), static_cast<uint32_t>(chunkName.size())))
        return false;
    // Set before the push, because push_back may move the scopes and end the reference. The
    // parent's cursor stays on the opening entry so that endChunk() can work out where the chunk
    // ends.
    scope.cursor = i; // moved past the chunk when it is closed
    m_scopes.push_back(Scope{m_matchingEnd[i], i + 1, i + 1});
    return true;
}

bool Archive::endChunk()
{
    if (!m_reading)
    {
        if (m_openWriteChunks == 0)
            return false;
        Entry e;
        e.kind = EntryKind::ChunkEnd;
        m_entries.push_back(std::move(e));
        --m_openWriteChunks;
        return true;
    }
    if (m_scopes.size() < 2)
        return false;
    m_scopes.pop_back();
    Scope& parent = m_scopes.back();
    // Goes by the chunk's extent, not by how far its content was read, so unread entries are
    // passed over.
    parent.cursor = elementEnd(parent.cursor);
    return true;
}

// The chunk stays open with its cursor at the end, so endChunk() is still needed to return to the
// parent.
bool Archive::skipChunkContent()
{
    if (!m_reading || m_scopes.size() < 2)
        return false;
    m_scopes.back().cursor = m_scopes.back().end;
    return true;
}

// Passes one element at the cursor without opening it, be it a whole chunk or a single value.
bool Archive::skipChunk()
{
    if (!m_reading || m_scopes.empty())
        return false;
    Scope& scope = m_scopes.back();
    if (scope.cursor >= scope.end)
        return false;
    scope.cursor = elementEnd(scope.cursor);
    return true;
}

// Judges by the cursor alone and gives true while writing. Values read by name do not move the
// cursor, so this does not tell whether they have all been taken.
bool Archive::isAtEnd()
{
    if (!m_reading || m_scopes.empty())
        return true;
    const Scope& scope = m_scopes.back();
    return scope.cursor >= scope.end;
}
} // namespace ZendelHost
