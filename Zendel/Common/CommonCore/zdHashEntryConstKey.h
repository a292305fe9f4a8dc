#pragma once
// zdHashEntryConstKey: the key of a hashed-map entry named by a constant text
// {hash, name pointer}. The text is not copied: it must outlive the entry.
// Its key length is always 0 (the whole name).

#include "Common/CommonCore/zdHashLookupKey.h"

namespace CommonCore
{
struct zdHashEntryConstKey
{
    uint32_t hash = kNameHashSeed;
    const char* name = nullptr;

    zdHashEntryConstKey() = default;
    explicit zdHashEntryConstKey(const char* text) { setName(text); }

    // Stores the text pointer and its whole-text hash.
    void setName(const char* text)
    {
        name = text;
        hash = nameHash(text);
    }

    uint32_t getHash() const { return hash; }
    const char* getName() const { return name; }
    uint32_t getLength() const { return 0; }
};
} // namespace CommonCore
