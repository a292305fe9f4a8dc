/*
 * Serves the host's memory blocks from one address range that mimalloc reserves, with a header in
 * front of each block. A bitmap with one bit per aligned address tells which blocks are live, and
 * it is consulted before a header is trusted, so stray pointers become recorded faults. A released
 * block passes through a quarantine under the address sanitizer, then either joins a short list of
 * large blocks kept for reuse or returns to mimalloc. Refusals can be armed to make chosen
 * requests fail.
 */
#include "hostMemoryWindow.h"

#include "hostSanitizer.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>

namespace ZendelHost
{
bool hostPoisonsBlocks() { return ZENDEL_HOST_ASAN != 0; }

namespace
{
// mimalloc is opened privately (RTLD_LOCAL) and reached through its own entry
// points only, so its malloc override never replaces the process allocator
// (nor the sanitizer's).
struct Mimalloc
{
    int (*reserveOsMemoryEx)(size_t, bool, bool, bool, int*) = nullptr;
    void* (*heapNewInArena)(int) = nullptr;
    void* (*arenaArea)(int, size_t*) = nullptr;
    void* (*heapMalloc)(void*, size_t) = nullptr;
    void* (*heapMallocAligned)(void*, size_t, size_t) = nullptr;
    void (*free)(void*) = nullptr;

    bool load()
    {
        // The library handle is never closed, so the entry points stay valid for the life of the
        // process.
        void* lib = dlopen("libmimalloc.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            lib = dlopen("libmimalloc.so", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return false;
        reserveOsMemoryEx = reinterpret_cast<decltype(reserveOsMemoryEx)>(dlsym(lib, "mi_reserve_os_memory_ex"));
        heapNewInArena = reinterpret_cast<decltype(heapNewInArena)>(dlsym(lib, "mi_heap_new_in_arena"));
        arenaArea = reinterpret_cast<decltype(arenaArea)>(dlsym(lib, "mi_arena_area"));
        heapMalloc = reinterpret_cast<decltype(heapMalloc)>(dlsym(lib, "mi_heap_malloc"));
        heapMallocAligned = reinterpret_cast<decltype(heapMallocAligned)>(dlsym(lib, "mi_heap_malloc_aligned"));
        free = reinterpret_cast<decltype(free)>(dlsym(lib, "mi_free"));
        // One missing entry point fails the whole load, so later calls need no null checks.
        return reserveOsMemoryEx && heapNewInArena && arenaArea && heapMalloc && heapMallocAligned && free;
    }
};

Mimalloc g_mi;

#if ZENDEL_HOST_ASAN
constexpr size_t kRedZone = 32;
constexpr size_t kQuarantineBytes = 64u << 20;
constexpr size_t kQuarantineBlocks = 1u << 16;
#else
constexpr size_t kRedZone = 0;
#endif

// Rounds up to a multiple of 16: 100 becomes 112, and 112 stays 112.
size_t paddedSize(size_t size) { return (size + 15) & ~size_t(15); }

// The block's record in front of it (and in front of its red zone), with the
// bytes its raw block holds. It takes a whole cache line: mimalloc starts its
// blocks of 128, 192, 256... bytes on a line, so the game's object behind
// the record does too, and an object read every frame spans as few lines as
// its size allows (behind a 48-byte record a 100-byte object spans three).
struct RawHeader
{
    BlockInfo info;
    size_t capacity;
};
// Together with the red zone this is the distance from the raw block to the caller's address. Both
// must stay multiples of 16, or the caller's address loses the alignment of the raw block.
constexpr size_t kHeaderBytes = 64;
static_assert(sizeof(RawHeader) <= kHeaderBytes && kHeaderBytes % 16 == 0);

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

// Faults in the whole pages of a fresh block in one request. A kernel that
// cannot leaves them to be faulted one by one, as before.
void prefault(char* raw, size_t bytes)
{
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // The start is rounded up and the end down, so only pages wholly inside the block are touched.
    // With 4096-byte pages, 10000 bytes at 0x1040 end at 0x3750, and just the page from 0x2000 to
    // 0x3000 is requested.
    const uintptr_t first = (reinterpret_cast<uintptr_t>(raw) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(raw) + bytes) & ~(page - 1);
    if (end > first)
        (void)madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

// A request of 100 bytes takes 64 + 112 = 176 bytes, or 240 with a red zone of 32 on both sides. A
// request of 0 counts as 1, so it still gets an address of its own.
size_t rawTotal(size_t size) { return kHeaderBytes + kRedZone + paddedSize(size ? size : 1) + kRedZone; }

std::string where(const char* sourcePath, uint32_t line)
{
    return std::string(sourcePath ? sourcePath : "?") + ":" + std::to_string(line);
}
} // namespace

std::ostream& operator<<(std::ostream& out, const BlockText& text) { return out << text.c_str(); }

MemoryWindow& MemoryWindow::instance()
{
    static MemoryWindow window;
    return window;
}

MemoryWindow::MemoryWindow()
{
    int arena = 0;
    // The last flag makes the arena exclusive: mimalloc serves from it only to heaps created for
    // it, such as the one made below. The range is reserved without committing its memory. The
    // host cannot work without the window, so a failure ends the process.
    if (!g_mi.load() || g_mi.reserveOsMemoryEx(kWindowBytes, false, false, true, &arena) != 0)
    {
        std::fprintf(stderr, "stand-in host: cannot reserve the memory window (libmimalloc missing?)\n");
        std::abort();
    }
    size_t size = 0;
    m_base = g_mi.arenaArea(arena, &size);
    m_size = size;
    m_heap = g_mi.heapNewInArena(arena);
    if (!m_base || !m_heap)
    {
        std::fprintf(stderr, "stand-in host: cannot create the window heap\n");
        std::abort();
    }
}

bool MemoryWindow::contains(const void* p) const
{
    auto a = reinterpret_cast<uintptr_t>(p);
    auto b = reinterpret_cast<uintptr_t>(m_base);
    // Subtracting the base avoids computing the window's end, which could overflow. The address
    // just past the end is outside.
    return a >= b && a - b < m_size;
}

void MemoryWindow::fault(const std::string& text) { m_faults.push_back(text); }

// Counts from the moment of arming: refuseNth(3) lets two requests through, refuses the third and
// serves the fourth, where refuseFrom(3) refuses the fourth too. An `n` of 0 refuses nothing.
void MemoryWindow::refuseNth(uint64_t n)
{
    m_requestsSinceArm = 0;
    m_refuseAt = n;
    m_refuseOnward = false;
}

void MemoryWindow::refuseFrom(uint64_t n)
{
    m_requestsSinceArm = 0;
    m_refuseAt = n;
    m_refuseOnward = true;
}

void MemoryWindow::clearRefusals()
{
    m_refuseAt = 0;
    m_refuseOnward = false;
    m_requestsSinceArm = 0;
}

bool MemoryWindow::shouldRefuse()
{
    if (m_refuseAt == 0)
        return false;
    // Requests are counted only while a refusal is armed, and a request counts even if the
    // allocation then fails for another reason.
    ++m_requestsSinceArm;
    bool refuse = m_refuseOnward ? m_requestsSinceArm >= m_refuseAt : m_requestsSinceArm == m_refuseAt;
    if (refuse)
        ++m_refused;
    return refuse;
}

// Takes a block off the kept list, or returns null and leaves `capacity` alone. The capacity
// reported is what the block really holds, which may exceed `total`; it must reach the header so
// that the block is later given back at its full size.
char* MemoryWindow::takeResident(size_t total, size_t& capacity)
{
    // The smallest kept block that fits and wastes no more than the request
    // itself; the oldest among equals.
    size_t best = m_resident.size();
    for (size_t i = 0; i < m_resident.size(); ++i)
    {
        const size_t held = m_resident[i].capacity;
        // For a request of 300 units, kept blocks of 700, 500 and 400 give 400: half of 700 is
        // over 300, and 400 is smaller than 500. The strict comparison lets the earlier of two
        // equal blocks win.
        if (held >= total && held / 2 <= total && (best == m_resident.size() || held < m_resident[best].capacity))
            best = i;
    }
    if (best == m_resident.size())
        return nullptr;
    char* raw = m_resident[best].raw;
    capacity = m_resident[best].capacity;
    m_residentBytes -= capacity;
    m_resident.erase(m_resident.begin() + static_cast<std::ptrdiff_t>(best));
    return raw;
}

namespace
{
void releaseRaw(char* raw, size_t capacity)
{
#if ZENDEL_HOST_ASAN
    // Poison belongs to the addresses and would outlast the block, so it is lifted before mimalloc
    // gets the memory back.
    ASAN_UNPOISON_MEMORY_REGION(raw, capacity);
#else
    (void)capacity;
#endif
    g_mi.free(raw);
}
} // namespace

void MemoryWindow::giveBack(char* raw, size_t capacity)
{
    // Small blocks are not worth keeping, and one larger than the whole budget would push out
    // everything, itself included.
    if (capacity < kResidentMinBytes || capacity > kResidentBudget)
    {
        releaseRaw(raw, capacity);
        return;
    }
    // Kept mapped (and, under the sanitizer, poisoned) for the next large request.
    m_resident.push_back({raw, capacity});
    m_residentBytes += capacity;
    size_t dropped = 0;
    // Drops the oldest blocks first. The loop stops before the block just added, since that one
    // alone fits the budget. The entries are erased together afterwards, which moves the rest of
    // the list only once.
    while (m_residentBytes > kResidentBudget)
    {
        m_residentBytes -= m_resident[dropped].capacity;
        releaseRaw(m_resident[dropped].raw, m_resident[dropped].capacity);
        ++dropped;
    }
    m_resident.erase(m_resident.begin(), m_resident.begin() + static_cast<std::ptrdiff_t>(dropped));
}

// Returns the caller's address, past the header and red zone, or null. `capacity` receives the
// size of the raw block and is set only when a block was found.
void* MemoryWindow::rawAllocate(size_t size, size_t& capacity)
{
    size_t total = rawTotal(size);
    char* raw = total >= kResidentMinBytes ? takeResident(total, capacity) : nullptr;
    if (!raw)
    {
        // Sizes that are multiples of 16 come 16-byte aligned from mimalloc's
        // plain path; the aligned path (slower) only if one ever does not.
        raw = static_cast<char*>(g_mi.heapMalloc(m_heap, total));
        if (raw && reinterpret_cast<uintptr_t>(raw) % kAlignment != 0)
        {
            g_mi.free(raw);
            raw = static_cast<char*>(g_mi.heapMallocAligned(m_heap, total, kAlignment));
        }
        if (!raw)
            return nullptr;
        // Both ends are checked, so a block that straddles the window's edge is refused too.
        if (!contains(raw) || !contains(raw + total - 1))
        {
            // The arena is exclusive, so this should not happen; never hand out a
            // block the module could not address by offset.
            g_mi.free(raw);
            fault("allocator served a block outside the window");
            return nullptr;
        }
        capacity = total;
        if (total >= kResidentMinBytes)
            prefault(raw, total);
    }
#if ZENDEL_HOST_ASAN
    ASAN_UNPOISON_MEMORY_REGION(raw, kHeaderBytes); // a pooled block's header was poisoned with it
    // Everything after the header is closed first, including the spare room of a reused block, and
    // then exactly `size` bytes are opened. For a request of 100 bytes the 12 bytes of padding
    // stay poisoned, so an overrun of one byte is caught.
    ASAN_POISON_MEMORY_REGION(raw + kHeaderBytes, capacity - kHeaderBytes);
    ASAN_UNPOISON_MEMORY_REGION(raw + kHeaderBytes + kRedZone, size);
#endif
    return raw + kHeaderBytes + kRedZone;
}

void MemoryWindow::rawFree(void* user, size_t size, size_t capacity)
{
    char* raw = static_cast<char*>(user) - kRedZone - kHeaderBytes;
#if ZENDEL_HOST_ASAN
    // This poisons the header too, so the caller must have read what it needs from it.
    ASAN_POISON_MEMORY_REGION(raw, capacity);
    m_quarantine.push_back({user, size, capacity});
    m_quarantineBytes += capacity;
    // The oldest blocks leave until both limits hold. A block larger than the byte limit empties
    // the whole queue and leaves with it.
    while (m_quarantineBytes > kQuarantineBytes || m_quarantine.size() > kQuarantineBlocks)
    {
        Quarantined oldest = m_quarantine.front();
        m_quarantine.pop_front();
        m_quarantineBytes -= oldest.capacity;
        giveBack(static_cast<char*>(oldest.user) - kRedZone - kHeaderBytes, oldest.capacity);
    }
#else
    (void)size;
    giveBack(raw, capacity);
#endif
}

// Large blocks may move on to the kept list rather than to mimalloc. Without the sanitizer there
// is no quarantine and nothing happens.
void MemoryWindow::flushQuarantine()
{
#if ZENDEL_HOST_ASAN
    while (!m_quarantine.empty())
    {
        Quarantined oldest = m_quarantine.front();
        m_quarantine.pop_front();
        giveBack(static_cast<char*>(oldest.user) - kRedZone - kHeaderBytes, oldest.capacity);
    }
    m_quarantineBytes = 0;
#endif
}

// Plain address arithmetic with no check, so callers establish first that the block is live or has
// just been allocated.
inline BlockInfo* MemoryWindow::headerOf(const void* block)
{
    return reinterpret_cast<BlockInfo*>(static_cast<char*>(const_cast<void*>(block)) - kRedZone - kHeaderBytes);
}

inline bool MemoryWindow::isLive(const void* block) const
{
    const auto address = reinterpret_cast<uintptr_t>(block);
    const auto base = reinterpret_cast<uintptr_t>(m_base);
    if (address < base || address - base >= m_size || address % kAlignment != 0)
        return false;
    // The bit stands for the caller's address, not the raw block's. With an alignment of 16,
    // offset 2128 is step 133, which is bit 5 of word 2. A pointer into the middle of a block
    // finds a clear bit and does not count as live.
    const uint64_t step = (address - base) / kAlignment;
    return step / 64 < m_liveBits.size() && (m_liveBits[step / 64] >> (step % 64) & 1u) != 0;
}

// Only for blocks the arena served (inside the window, aligned).
inline void MemoryWindow::setLive(const void* block, bool live)
{
    const uint64_t step = (reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(m_base)) / kAlignment;
    // The table grows to reach the step, at least doubling so that rising addresses do not resize
    // it each time. New words start with no block live.
    if (step / 64 >= m_liveBits.size())
        m_liveBits.resize(std::max<size_t>(step / 64 + 1, m_liveBits.size() * 2), 0);
    const uint64_t bit = uint64_t(1) << (step % 64);
    if (live)
    {
        m_liveBits[step / 64] |= bit;
        // The count moves without a look at the old bit, so callers must call this only on a real
        // change of state; allocate and release both test isLive first.
        ++m_liveCount;
    }
    else
    {
        m_liveBits[step / 64] &= ~bit;
        --m_liveCount;
    }
}
void* MemoryWindow::allocate(size_t size, BlockFamily family, const char* sourcePath, uint32_t line, const char* tag)
{
    if (shouldRefuse())
        return nullptr;
    size_t capacity = 0;
    void* user = rawAllocate(size, capacity);
    if (!user)
        return nullptr;
    // Tested before the header is written, because writing it would overwrite the record of the
    // block already there.
    if (isLive(user))
    {
        // The arena served a live block twice: never record it over the first.
        fault("allocator served a block that is live");
        return nullptr;
    }
    setLive(user, true);
    auto* header = new (headerOf(user)) RawHeader;
    header->capacity = capacity;
    BlockInfo* info = &header->info;
    info->size = size;
    info->family = family;
    info->sourcePath = BlockText(sourcePath);
    info->line = line;
    info->tag = BlockText(tag);
    // Serials rise with each successful allocation, and liveSince uses them to filter and order
    // blocks.
    info->serial = ++m_allocations;
    if (m_sourceTally)
        ++(*m_sourceTally)[where(sourcePath, line)];
    return user;
}

// Gives a Plain block holding the old contents up to the smaller of the two sizes. On null the old
// block stays live and unchanged. A size of 0 does not free: it moves to a new block with no
// usable bytes.
void* MemoryWindow::reallocate(void* block, size_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    if (!block)
        return allocate(size, BlockFamily::Plain, sourcePath, line, tag);
    if (!isLive(block))
    {
        fault("realloc of a block the window does not hold, from " + where(sourcePath, line));
        return nullptr;
    }
    const BlockInfo* info = headerOf(block);
    if (info->family != BlockFamily::Plain)
    {
        fault("realloc of a string block, from " + where(sourcePath, line));
        return nullptr;
    }
    // Always moves: a caller that keeps the old pointer is caught by the quarantine.
    size_t oldSize = info->size;
    void* fresh = allocate(size, BlockFamily::Plain, sourcePath, line, tag);
    if (!fresh)
        return nullptr;
    // The copy has to come before the release, which may poison the old block or hand it back to
    // mimalloc.
    std::memcpy(fresh, block, oldSize < size ? oldSize : size);
    release(block, BlockFamily::Plain, sourcePath, line);
    return fresh;
}

void MemoryWindow::release(void* block, BlockFamily family, const char* sourcePath, uint32_t line)
{
    if (!block)
        return;
    if (!isLive(block))
    {
        fault("free of a block that is not live (double free or foreign block), from " + where(sourcePath, line));
        return;
    }
    const BlockInfo* info = headerOf(block);
    // The block stays live after a mismatch, so a later free through the right family still works.
    if (info->family != family)
    {
        fault(std::string("free through the wrong family (") + (family == BlockFamily::String ? "string" : "plain") +
              " free of a " + (info->family == BlockFamily::String ? "string" : "plain") + " block from " +
              where(info->sourcePath.c_str(), info->line) + "), from " + where(sourcePath, line));
        return;
    }
    // Both sizes are copied out now, because rawFree can poison the header or give its memory
    // away.
    size_t size = info->size;
    size_t capacity = reinterpret_cast<const RawHeader*>(info)->capacity;
    setLive(block, false);
    rawFree(block, size, capacity);
}

const BlockInfo* MemoryWindow::find(const void* block) const { return isLive(block) ? headerOf(block) : nullptr; }

// Returns copies of the records of live blocks whose serial is greater than `serial`, oldest
// first. To find what a stretch of code left behind, pass the last serial handed out before it.
std::vector<BlockInfo> MemoryWindow::liveSince(uint64_t serial) const
{
    std::vector<BlockInfo> result;
    const auto* base = static_cast<const char*>(m_base);
    for (size_t word = 0; word < m_liveBits.size(); ++word)
    {
        // Clearing the lowest set bit on each turn visits only live blocks and skips empty words
        // at once.
        for (uint64_t bits = m_liveBits[word]; bits != 0; bits &= bits - 1)
        {
            // The shift by 4 undoes the division by kAlignment in setLive, so the two must agree:
            // word 2, bit 5 is step 133, or offset 2128.
            const BlockInfo* info = headerOf(base + ((word * 64 + size_t(__builtin_ctzll(bits))) << 4));
            if (info->serial > serial)
                result.push_back(*info);
        }
    }
    // The bitmap yields blocks in address order, which says nothing about their age.
    std::sort(result.begin(), result.end(), [](const BlockInfo& a, const BlockInfo& b) { return a.serial < b.serial; });
    return result;
}

// --- the live-block table

} // namespace ZendelHost
