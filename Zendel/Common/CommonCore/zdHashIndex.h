#pragma once
// zdHashIndex: the side index of a hashed map, an open-addressing table of
// {name hash, entry} in one host block, beside the map's tree. A search by
// whole name probes the slots from the hash's home slot and answers the
// entry whose stored hash and name equal the key's, so it finds exactly what
// the tree finds (hash, then the exact, case-sensitive name) without walking
// a dozen nodes. The tree stays the map: its order, its walks and its file
// image do not change, and a map without an index (not built yet, or refused
// by the host) is searched through the tree.
//
// Entries are untyped: a slot keeps the entry pointer, its hash and its name
// pointer, so a search reads neither the entry nor anything but the one name
// whose hash matched. The name must stay as it is while the entry is in the
// index (hashed maps already require that of a linked entry). Slots are
// linear-probed over a power-of-two table at most three quarters full;
// removal moves later slots of the run back, so there are no tombstones.
//
// Prefix keys (a key length other than 0) compare only their first
// characters; the map searches those through its tree, which has the order
// they rely on.

#include "Common/CommonCore/zdHashLookupKey.h"

namespace CommonCore
{
class zdHashIndex
{
public:
    struct Slot
    {
        const void* entry; // null: an empty slot
        const char* name;
        uint32_t hash;
        uint32_t unused;
    };

    // An empty index with room for at least `count` entries, in a host block
    // tagged with the caller's source and line; null when the host refuses.
    ZD_EXPORT static zdHashIndex* create(uint32_t count, const char* sourcePath, uint32_t line);
    // Frees the index (nothing for null).
    ZD_EXPORT static void destroy(zdHashIndex* index, const char* sourcePath, uint32_t line);

    // Adds an entry that is not in the index, with its key. False, and
    // nothing added, when the index has no room left or the entry is null.
    ZD_EXPORT bool add(uint32_t hash, const char* name, const void* entry);
    // Removes an entry; false when it is not in the index.
    ZD_EXPORT bool remove(uint32_t hash, const void* entry);

    // Asks early for the memory of the slot an entry of this hash is added
    // at (or searched from): a run of adds that asks a few entries ahead
    // waits on memory once, not once per entry.
    void prefetch(uint32_t hash) const { __builtin_prefetch(&slots()[homeOf(hash)]); }

    uint32_t getCount() const { return m_count; }
    // Entries the index can take before it must be built again larger.
    uint32_t getRoom() const { return m_room; }

    // The entry whose hash and whole name equal the key's, or null. The key's
    // length must be 0.
    const void* find(const zdHashLookupKey& key) const
    {
        const Slot* table = slots();
        for (uint32_t i = homeOf(key.hash);; i = (i + 1) & m_mask)
        {
            const Slot& slot = table[i];
            if (!slot.entry)
                return nullptr;
            if (slot.hash == key.hash && key.compareTo(slot.hash, slot.name) == 0)
                return slot.entry;
        }
    }

private:
    zdHashIndex() = default;

    // Fibonacci hashing spreads the name hash, whose low bits follow the last
    // character closely, over the table.
    uint32_t homeOf(uint32_t hash) const { return (hash * 0x9E3779B1u) >> m_shift; }
    Slot* slots() { return reinterpret_cast<Slot*>(this + 1); }
    const Slot* slots() const { return reinterpret_cast<const Slot*>(this + 1); }

    uint32_t m_mask = 0;
    uint32_t m_shift = 32;
    uint32_t m_count = 0;
    uint32_t m_room = 0;
};
static_assert(sizeof(zdHashIndex) == 16 && sizeof(zdHashIndex::Slot) == 24, "slots follow the 16-byte header");
} // namespace CommonCore
