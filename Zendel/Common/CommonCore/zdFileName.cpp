/*
 * Normalises file names as they enter and compares the stored characters afterwards. Text comes in
 * through set(), which either reuses the current buffer or builds a new string, then lower-cases
 * in place. storeIn() applies the same lower-casing to a caller's buffer. The comparisons do not
 * normalise their argument, so a raw "Data/a" does not equal the stored "data/a".
 */
#include "Common/CommonCore/zdFileName.h"

#include "Common/CommonCore/zdStringUtil.h"

#include <cstring>
#include <utility>

namespace CommonCore
{
const zdFileName zdFileName::emptyFileName;

zdFileName::zdFileName() = default;

zdFileName::zdFileName(const char* text) { set(text); }

zdFileName::zdFileName(const zdFileName& other) : m_name(other.m_name) {}

zdFileName::zdFileName(zdFileName&& other) noexcept : m_name(std::move(other.m_name)) {}

zdFileName::~zdFileName() = default;

zdFileName& zdFileName::operator=(const zdFileName& other)
{
    m_name = other.m_name;
    return *this;
}

zdFileName& zdFileName::operator=(zdFileName&& other) noexcept
{
    m_name = std::move(other.m_name);
    return *this;
}

bool zdFileName::operator==(const char* text) const { return m_name == text; }
bool zdFileName::operator==(const zdFileName& other) const { return m_name == other.m_name.c_str(); }
bool zdFileName::operator!=(const char* text) const { return !(m_name == text); }
bool zdFileName::operator!=(const zdFileName& other) const { return !(*this == other); }

zdFileName::operator const char*() { return m_name.c_str(); }
zdFileName::operator const char*() const { return m_name.c_str(); }
const zdString& zdFileName::getString() const { return m_name; }

bool zdFileName::set(const char* text)
{
    uint32_t n = text ? static_cast<uint32_t>(strlen(text)) : 0;
    if (!n)
    {
        // Emptied, but the buffer is kept for the next name.
        m_name.clear();
        return true;
    }
    // The extra one is the terminator: an 8-byte buffer takes at most 7 characters.
    if (n + 1 <= m_name.getBufsize())
    {
        // Fits: reuse the buffer (text may lie in it, hence memmove).
        memmove(m_name.getBuffer(), text, n);
        m_name[n] = '\0';
        m_name.forceLen(n);
    }
    else
    {
        zdString fresh(text);
        // n is not zero here, so an empty result means the storage was refused; m_name has not
        // been touched yet.
        if (fresh.isEmpty())
            return false;
        m_name = std::move(fresh);
    }
    lowerFirstComponent(m_name.getBuffer());
    return true;
}

bool zdFileName::reserve(uint32_t characters)
{
    // The same test as in set(): a 16-byte buffer already serves 15 characters.
    return m_name.getBufsize() > characters || m_name.reserve(characters + 1);
}

void zdFileName::lowerFirstComponent(char* text)
{
    for (char* p = text; p && *p; ++p)
    {
        *p = zdStringUtil::toLower(*p);
        // "C:\Maps" becomes "c:\Maps", because the colon already ends the first component.
        if (*p == '/' || *p == '\\' || *p == ':')
            break;
    }
}

bool zdFileName::storeIn(const char* text, char* room, uint32_t roomSize)
{
    if (!room || !roomSize)
        return false;
    // Done before the checks on text, so those failures leave a terminated, empty room.
    room[0] = '\0';
    const size_t n = text ? strlen(text) : 0;
    if (n == 0 || n >= roomSize)
        return false;
    memcpy(room, text, n + 1);
    lowerFirstComponent(room);
    return true;
}

bool zdFileName::changeExtension(const char* extension) { return zdStringUtil::changeExtension(m_name, extension); }
} // namespace CommonCore
