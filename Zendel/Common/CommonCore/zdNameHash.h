#pragma once
// The name hash that keys the library metadata registry and every hashed map
// (run-time maps and the trees stored in library files alike):
//   h = 1973, then for each byte c: h = h * 33 + (c AND 31), modulo 2^32.
// Only the low five bits of a byte count, so letter case does not change the
// hash ("A" and "a" both give 65110, "abc" and "ABC" both give 70904859); it
// also means that some digits and punctuation hash like letters.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
constexpr uint32_t kNameHashSeed = 1973;

// Continues a hash over the first `length` bytes of the text (0 = up to the
// terminator; the walk also stops at a terminator that comes earlier).
// Hashing a second text from the hash of a first gives the hash of the two
// joined. A null text adds nothing.
constexpr uint32_t nameHashContinue(uint32_t hash, const char* text, uint32_t length = 0)
{
    if (!text)
        return hash;
    for (uint32_t i = 0; (length == 0 || i < length) && text[i] != '\0'; ++i)
        hash = hash * 33u + (static_cast<uint32_t>(static_cast<unsigned char>(text[i])) & 31u);
    return hash;
}

// Hash of the whole text, or of its first `length` bytes. Empty and null texts
// hash to 1973.
constexpr uint32_t nameHash(const char* text, uint32_t length = 0)
{
    return nameHashContinue(kNameHashSeed, text, length);
}
} // namespace CommonCore
