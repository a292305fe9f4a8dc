#include "hostArchive.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"

#include <cctype>

namespace ZendelHost
{
namespace
{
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

void Archive::startReading()
{
    while (!m_reading && m_openWriteChunks > 0)
        endChunk();
    m_reading = true;
    // Pair every chunk opening with its closing; an unmatched closing ends
    // nothing and is stepped over like a value.
    m_matchingEnd.assign(m_entries.size(), 0);
    std::vector<size_t> open;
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
    m_scopes.assign(1, Scope{m_entries.size(), 0});
}

size_t Archive::countValues(const std::string& key) const
{
    size_t n = 0;
    for (const Entry& e : m_entries)
        n += (e.kind == EntryKind::Value && e.key == key) ? 1 : 0;
    return n;
}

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
    if (m_reading)
        startReading();
}

void Archive::writeValue(const char* key, Entry entry)
{
    entry.kind = EntryKind::Value;
    entry.key = key ? key : "";
    m_entries.push_back(std::move(entry));
}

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
    for (size_t i = scope.cursor; i < scope.end; i = elementEnd(i))
    {
        const Entry& e = m_entries[i];
        if (e.kind == EntryKind::Value && e.key == wanted)
            return static_cast<long>(i);
    }
    if (report && m_report)
        m_missingKeys.push_back(wanted);
    return -1;
}

long Archive::findTyped(const char* key, ValueKind kind, bool report)
{
    long i = findForRead(key, report);
    return (i >= 0 && m_entries[i].valueKind == kind) ? i : -1;
}

void Archive::takeValue(long index) { m_scopes.back().cursor = static_cast<size_t>(index) + 1; }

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
    takeValue(i);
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
        while (d && d->name && !sameNameNoCase(d->name, e.text.c_str()))
            ++d;
        value = d ? d->value : 0;
    }
    else
        return false;
    takeValue(i);
    return true;
}

bool Archive::beginChunk(CommonCore::zdString& name)
{
    if (!m_reading)
    {
        Entry e;
        e.kind = EntryKind::ChunkBegin;
        e.key = name.c_str() ? name.c_str() : "";
        m_entries.push_back(std::move(e));
        ++m_openWriteChunks;
        return true;
    }
    if (m_scopes.empty())
        return false;
    Scope& scope = m_scopes.back();
    const bool anyName = name.isEmpty();
    size_t i = scope.cursor;
    if (anyName)
    {
        if (i >= scope.end || m_entries[i].kind != EntryKind::ChunkBegin)
            return false;
    }
    else
    {
        for (; i < scope.end; i = elementEnd(i))
            if (m_entries[i].kind == EntryKind::ChunkBegin && m_entries[i].key == name.c_str())
                break;
        if (i >= scope.end)
            return false;
    }
    const std::string& chunkName = m_entries[i].key;
    if (anyName && !name.copy(chunkName.empty() ? nullptr : chunkName.c_str(), static_cast<uint32_t>(chunkName.size())))
        return false;
    scope.cursor = i; // moved past the chunk when it is closed
    m_scopes.push_back(Scope{m_matchingEnd[i], i + 1});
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
    parent.cursor = elementEnd(parent.cursor);
    return true;
}

bool Archive::skipChunkContent()
{
    if (!m_reading || m_scopes.size() < 2)
        return false;
    m_scopes.back().cursor = m_scopes.back().end;
    return true;
}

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

bool Archive::isAtEnd()
{
    if (!m_reading || m_scopes.empty())
        return true;
    const Scope& scope = m_scopes.back();
    return scope.cursor >= scope.end;
}
} // namespace ZendelHost
