#pragma once
// pliConditionCache: one slot per condition check of an owner's evaluation,
// in evaluation order (key and result). The owner (a condition list) sets
// the cursor to 0 before each evaluation; each check takes the next slot
// through lookup and writes it through store.
//
// A stored result is served only for a key that is neither 0 nor -1, and
// the keys of the contexts (pliConditionContext::getCacheKey) are only those
// two: the cache records what each check answered, and every check still
// evaluates each time. A null cache is valid everywhere (a behaviour's guard,
// checked every frame, passes none); a disabled one advances its cursor but
// stores nothing.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
struct pliConditionCacheEntry
{
    int32_t key = 0; // 0: empty slot
    bool result = false;
};

class pliConditionCache
{
public:
    // Room for 20 entries when enabled (nothing when the host refuses it).
    explicit pliConditionCache(bool enabled);
    ~pliConditionCache();
    pliConditionCache(const pliConditionCache&) = delete;
    pliConditionCache& operator=(const pliConditionCache&) = delete;

    // Sets slot to the cursor (-1 for a null cache). True, with the stored
    // result, when the entry at the cursor holds the key and the key is
    // neither 0 nor -1 (the cursor stays); otherwise the cursor advances.
    static bool lookup(pliConditionCache* cache, int32_t key, int32_t& slot, bool& result);
    // Writes key and result at the slot, growing the entries to exactly
    // slot + 1 when needed. Nothing for a null or disabled cache, a negative
    // slot, or when the host refuses the growth.
    static void store(pliConditionCache* cache, int32_t key, int32_t slot, bool result);

    // Exactly count entries: the first ones kept, new ones empty. False (and
    // nothing changed) for a negative count or a refused block.
    bool resize(int32_t count);
    // Room for capacity entries; the count shrinks to it when larger.
    bool reserve(int32_t capacity);

    int32_t getCursor() const { return m_cursor; }
    void setCursor(int32_t cursor) { m_cursor = cursor; }
    bool isEnabled() const { return m_enabled; }
    int32_t getCount() const { return m_count; }
    int32_t getCapacity() const { return m_capacity; }
    // Null outside [0, count).
    const pliConditionCacheEntry* getEntry(int32_t index) const
    {
        return index >= 0 && index < m_count ? m_entries + index : nullptr;
    }

private:
    bool reallocate(int32_t capacity, int32_t count);

    int32_t m_cursor = 0;
    pliConditionCacheEntry* m_entries = nullptr;
    int32_t m_capacity = 0;
    int32_t m_count = 0;
    bool m_enabled;
};
} // namespace ZendelGame
