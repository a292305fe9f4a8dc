#include "Common/CommonCore/zdHashIndex.h"

#include "Common/CommonCore/zdCommonCore.h"

#include <cstring>

namespace CommonCore
{
namespace
{
// Tables up to 2^27 slots (2 GiB would not fit the window anyway).
constexpr uint32_t kMaxBits = 27;
constexpr uint32_t kMinBits = 4;
} // namespace

zdHashIndex* zdHashIndex::create(uint32_t count, const char* sourcePath, uint32_t line)
{
    // At most three quarters full: probes stay short and a search always
    // meets an empty slot.
    uint32_t bits = kMinBits;
    while (bits < kMaxBits && (uint64_t(1) << bits) * 3 / 4 < uint64_t(count))
        ++bits;
    const uint64_t capacity = uint64_t(1) << bits;
    if (capacity * 3 / 4 < count)
        return nullptr;
    const uint64_t bytes = sizeof(zdHashIndex) + capacity * sizeof(Slot);
    void* block = memoryAlloc(static_cast<uint32_t>(bytes), sourcePath, line, "HashIndex");
    if (!block)
        return nullptr;
    std::memset(block, 0, static_cast<size_t>(bytes));
    zdHashIndex* index = ::new (block) zdHashIndex;
    index->m_mask = static_cast<uint32_t>(capacity - 1);
    index->m_shift = 32 - bits;
    index->m_room = static_cast<uint32_t>(capacity * 3 / 4);
    return index;
}

void zdHashIndex::destroy(zdHashIndex* index, const char* sourcePath, uint32_t line)
{
    if (index)
        memoryFree(index, sourcePath, line);
}

bool zdHashIndex::add(uint32_t hash, const char* name, const void* entry)
{
    if (!entry || m_count >= m_room)
        return false;
    Slot* table = slots();
    uint32_t i = homeOf(hash);
    while (table[i].entry)
        i = (i + 1) & m_mask;
    table[i].entry = entry;
    table[i].name = name;
    table[i].hash = hash;
    ++m_count;
    return true;
}

bool zdHashIndex::remove(uint32_t hash, const void* entry)
{
    if (!entry)
        return false;
    Slot* table = slots();
    uint32_t hole = homeOf(hash);
    while (table[hole].entry != entry)
    {
        if (!table[hole].entry)
            return false;
        hole = (hole + 1) & m_mask;
    }
    // Move back every later slot of the run whose home is not between the
    // hole and itself, so that every search still reaches its entry.
    for (uint32_t i = (hole + 1) & m_mask; table[i].entry; i = (i + 1) & m_mask)
    {
        const uint32_t home = homeOf(table[i].hash);
        const bool homeInGap = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (!homeInGap)
        {
            table[hole] = table[i];
            hole = i;
        }
    }
    table[hole] = Slot{};
    --m_count;
    return true;
}
} // namespace CommonCore
