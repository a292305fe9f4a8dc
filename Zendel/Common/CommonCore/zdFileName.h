#pragma once
// zdFileName: the value type of resource and library file names. It holds one
// zdString and nothing else. set() lower-cases the first path component (with
// its separator), or the whole name when it has no separator, so that drive
// and root folder names compare alike while the rest keeps its case. Copies
// and assignments take the characters as they are.

#include "Common/CommonCore/zdString.h"

namespace CommonCore
{
class ZD_EXPORT zdFileName
{
public:
    zdFileName();
    zdFileName(const char* text);
    zdFileName(const zdFileName& other);
    zdFileName(zdFileName&& other) noexcept;
    ~zdFileName();

    zdFileName& operator=(const zdFileName& other);
    zdFileName& operator=(zdFileName&& other) noexcept;

    // Exact, case-sensitive comparison of the stored characters.
    bool operator==(const char* text) const;
    bool operator==(const zdFileName& other) const;
    bool operator!=(const char* text) const;
    bool operator!=(const zdFileName& other) const;

    // The stored characters, or null when empty.
    operator const char*();
    operator const char*() const;
    const zdString& getString() const;

    // Stores text with its first path component lower-cased. False, with the
    // name unchanged, when the host refuses the storage.
    bool set(const char* text);
    // Room for a name of that many characters, so that a later set() of one
    // asks the host for nothing. False when the host refuses the storage.
    bool reserve(uint32_t characters);
    // Replaces the extension (given with its dot) or appends it.
    bool changeExtension(const char* extension);

    // Lower-cases text in place up to and including its first separator,
    // as set() does to the names it stores.
    static void lowerFirstComponent(char* text);
    // Writes text as set() would store it into a room of the caller's
    // (a stack buffer), so that a name can be compared with stored ones
    // without a host block. False, with an empty room, for a null or empty
    // text (which set() stores as no name) and when the text and its
    // terminator do not fit.
    static bool storeIn(const char* text, char* room, uint32_t roomSize);

    // An empty name for every user.
    static const zdFileName emptyFileName;

private:
    zdString m_name;
};

// See CommonCore::isLostCopy.
inline bool zdIsLostCopy(const zdFileName& copy, const zdFileName& source)
{
    return zdIsLostCopy(copy.getString(), source.getString());
}
} // namespace CommonCore
