#pragma once
// zdHashLookupKey: the key a hashed map is searched with {hash, name, length}.
// Length 0 means the whole name; otherwise only the first `length` characters
// count, for the hash and for the comparison.
//
// compareTo gives the order of every hashed map, run-time and stored alike
// (library files keep their trees in this order): by hash ascending, then,
// among equal hashes, by the names compared byte-wise, GREATER names to the
// LEFT. The result follows zdMapTree's convention: negative = the key lies
// left of the node.

#include "Common/CommonCore/zdNameHash.h"

#include <cstring>

namespace CommonCore
{
struct zdHashLookupKey
{
    uint32_t hash = 0;
    const char* name = nullptr;
    uint32_t length = 0;

    zdHashLookupKey() = default;
    explicit zdHashLookupKey(const char* text, uint32_t n = 0) { set(text, n); }

    // Stores the name and length and the hash of those characters.
    void set(const char* text, uint32_t n = 0)
    {
        name = text;
        length = n;
        hash = nameHash(text, n);
    }

    // Orders this key against a node's {hash, name}. A null name compares as
    // the empty text.
    int compareTo(uint32_t nodeHash, const char* nodeName) const
    {
        if (hash != nodeHash)
            return hash < nodeHash ? -1 : 1;
        const char* a = name ? name : "";
        const char* b = nodeName ? nodeName : "";
        int c = length != 0 ? std::strncmp(a, b, length) : std::strcmp(a, b);
        return c > 0 ? -1 : (c < 0 ? 1 : 0);
    }
};
} // namespace CommonCore
