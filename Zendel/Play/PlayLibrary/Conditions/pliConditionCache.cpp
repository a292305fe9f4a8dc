/*
 * Stores condition results by position and recognizes them by key. A lookup that misses hands out
 * the cursor's slot and moves the cursor on, and the caller later passes that slot to store.
 * Storage grows through one reallocation routine shared by resize and reserve.
 */
#include "Play/PlayLibrary/Conditions/pliConditionCache.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
namespace
{
constexpr const char* kConditionCacheSource = "PlayLibrary\\pliConditionCache";
constexpr int32_t kInitialRoom = 20;
} // namespace

pliConditionCache::pliConditionCache(bool enabled) : m_enabled(enabled)
{
    // A disabled cache gets no room here, and store ignores it.
    if (enabled)
        reserve(kInitialRoom);
}

pliConditionCache::~pliConditionCache() { CommonCore::memoryFree(m_entries, kConditionCacheSource, __LINE__); }

bool pliConditionCache::reallocate(int32_t capacity, int32_t count)
{
    pliConditionCacheEntry* entries = nullptr;
    if (capacity > 0)
    {
        entries = static_cast<pliConditionCacheEntry*>(
            CommonCore::memoryAlloc(static_cast<uint32_t>(capacity) * sizeof(pliConditionCacheEntry),
                                    kConditionCacheSource, __LINE__, nullptr));
        // On failure the old block, count and capacity all stay valid.
        if (!entries)
            return false;
        // The new memory is raw, so entries past the copied ones are also set, up to the full
        // capacity.
        for (int32_t i = 0; i < capacity; ++i)
            entries[i] = i < m_count && i < count ? m_entries[i] : pliConditionCacheEntry{};
    }
    CommonCore::memoryFree(m_entries, kConditionCacheSource, __LINE__);
    m_entries = entries;
    m_capacity = capacity;
    m_count = count;
    return true;
}

bool pliConditionCache::resize(int32_t count) { return count >= 0 && reallocate(count, count); }

bool pliConditionCache::reserve(int32_t capacity)
{
    return capacity >= 0 && reallocate(capacity, m_count < capacity ? m_count : capacity);
}

bool pliConditionCache::lookup(pliConditionCache* cache, int32_t key, int32_t& slot, bool& result)
{
    slot = -1;
    if (!cache)
        return false;
    slot = cache->m_cursor;
    const pliConditionCacheEntry* entry = cache->getEntry(cache->m_cursor);
    // Keys 0 and -1 never match, even if stored.
    if (entry && entry->key == key && key != 0 && key != -1)
    {
        result = entry->result;
        return true;
    }
    // Advancing now gives a lookup made before the matching store a different slot.
    ++cache->m_cursor;
    return false;
}

void pliConditionCache::store(pliConditionCache* cache, int32_t key, int32_t slot, bool result)
{
    if (!cache || !cache->m_enabled || slot < 0)
        return;
    // With capacity 20, slot 20 resizes to 21.
    if (slot >= cache->m_capacity && !cache->resize(slot + 1))
        return;
    // Within the room already there the new entries start empty, as a
    // grown block's do.
    for (int32_t i = cache->m_count; i < slot; ++i)
        cache->m_entries[i] = pliConditionCacheEntry{};
    // With count 3, storing slot 5 blanks 3 and 4 and makes the count 6.
    if (slot >= cache->m_count)
        cache->m_count = slot + 1;
    cache->m_entries[slot] = {key, result};
}
} // namespace ZendelGame
