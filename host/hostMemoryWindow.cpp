#include "hostMemoryWindow.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZENDEL_HOST_ASAN 1
#else
#define ZENDEL_HOST_ASAN 0
#endif

namespace ZendelHost
{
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
    void* (*heapMallocAligned)(void*, size_t, size_t) = nullptr;
    void (*free)(void*) = nullptr;

    bool load()
    {
        void* lib = dlopen("libmimalloc.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            lib = dlopen("libmimalloc.so", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return false;
        reserveOsMemoryEx = reinterpret_cast<decltype(reserveOsMemoryEx)>(dlsym(lib, "mi_reserve_os_memory_ex"));
        heapNewInArena = reinterpret_cast<decltype(heapNewInArena)>(dlsym(lib, "mi_heap_new_in_arena"));
        arenaArea = reinterpret_cast<decltype(arenaArea)>(dlsym(lib, "mi_arena_area"));
        heapMallocAligned = reinterpret_cast<decltype(heapMallocAligned)>(dlsym(lib, "mi_heap_malloc_aligned"));
        free = reinterpret_cast<decltype(free)>(dlsym(lib, "mi_free"));
        return reserveOsMemoryEx && heapNewInArena && arenaArea && heapMallocAligned && free;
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

size_t paddedSize(size_t size) { return (size + 15) & ~size_t(15); }
} // namespace

MemoryWindow& MemoryWindow::instance()
{
    static MemoryWindow window;
    return window;
}

MemoryWindow::MemoryWindow()
{
    int arena = 0;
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
    return a >= b && a - b < m_size;
}

void MemoryWindow::fault(const std::string& text) { m_faults.push_back(text); }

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
    ++m_requestsSinceArm;
    bool refuse = m_refuseOnward ? m_requestsSinceArm >= m_refuseAt : m_requestsSinceArm == m_refuseAt;
    if (refuse)
        ++m_refused;
    return refuse;
}

void* MemoryWindow::rawAllocate(size_t size)
{
    size_t total = kRedZone + paddedSize(size ? size : 1) + kRedZone;
    auto* raw = static_cast<char*>(g_mi.heapMallocAligned(m_heap, total, kAlignment));
    if (!raw)
        return nullptr;
    if (!contains(raw) || !contains(raw + total - 1))
    {
        // The arena is exclusive, so this should not happen; never hand out a
        // block the module could not address by offset.
        g_mi.free(raw);
        fault("allocator served a block outside the window");
        return nullptr;
    }
#if ZENDEL_HOST_ASAN
    ASAN_POISON_MEMORY_REGION(raw, total);
    ASAN_UNPOISON_MEMORY_REGION(raw + kRedZone, size);
#endif
    return raw + kRedZone;
}

void MemoryWindow::rawFree(void* user, size_t size)
{
#if ZENDEL_HOST_ASAN
    size_t total = kRedZone + paddedSize(size ? size : 1) + kRedZone;
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(user) - kRedZone, total);
    m_quarantine.push_back({user, size});
    m_quarantineBytes += total;
    while (m_quarantineBytes > kQuarantineBytes || m_quarantine.size() > kQuarantineBlocks)
    {
        Quarantined oldest = m_quarantine.front();
        m_quarantine.pop_front();
        size_t oldTotal = kRedZone + paddedSize(oldest.size ? oldest.size : 1) + kRedZone;
        m_quarantineBytes -= oldTotal;
        char* raw = static_cast<char*>(oldest.user) - kRedZone;
        ASAN_UNPOISON_MEMORY_REGION(raw, oldTotal);
        g_mi.free(raw);
    }
#else
    (void)size;
    g_mi.free(static_cast<char*>(user) - kRedZone);
#endif
}

void MemoryWindow::flushQuarantine()
{
#if ZENDEL_HOST_ASAN
    while (!m_quarantine.empty())
    {
        Quarantined oldest = m_quarantine.front();
        m_quarantine.pop_front();
        size_t total = kRedZone + paddedSize(oldest.size ? oldest.size : 1) + kRedZone;
        char* raw = static_cast<char*>(oldest.user) - kRedZone;
        ASAN_UNPOISON_MEMORY_REGION(raw, total);
        g_mi.free(raw);
    }
    m_quarantineBytes = 0;
#endif
}

void* MemoryWindow::allocate(size_t size, BlockFamily family, const char* sourcePath, uint32_t line, const char* tag)
{
    if (shouldRefuse())
        return nullptr;
    void* user = rawAllocate(size);
    if (!user)
        return nullptr;
    BlockInfo info;
    info.size = size;
    info.family = family;
    info.sourcePath = sourcePath ? sourcePath : "";
    info.line = line;
    info.tag = tag ? tag : "";
    info.serial = ++m_allocations;
    m_live.emplace(user, std::move(info));
    return user;
}

void* MemoryWindow::reallocate(void* block, size_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    if (!block)
        return allocate(size, BlockFamily::Plain, sourcePath, line, tag);
    auto it = m_live.find(block);
    if (it == m_live.end())
    {
        fault("realloc of a block the window does not hold, from " + std::string(sourcePath ? sourcePath : "?") + ":" +
              std::to_string(line));
        return nullptr;
    }
    if (it->second.family != BlockFamily::Plain)
    {
        fault("realloc of a string block, from " + std::string(sourcePath ? sourcePath : "?") + ":" +
              std::to_string(line));
        return nullptr;
    }
    // Always moves: a caller that keeps the old pointer is caught by the quarantine.
    size_t oldSize = it->second.size;
    void* fresh = allocate(size, BlockFamily::Plain, sourcePath, line, tag);
    if (!fresh)
        return nullptr;
    std::memcpy(fresh, block, oldSize < size ? oldSize : size);
    release(block, BlockFamily::Plain, sourcePath, line);
    return fresh;
}

void MemoryWindow::release(void* block, BlockFamily family, const char* sourcePath, uint32_t line)
{
    if (!block)
        return;
    std::string where = std::string(sourcePath ? sourcePath : "?") + ":" + std::to_string(line);
    auto it = m_live.find(block);
    if (it == m_live.end())
    {
        fault("free of a block that is not live (double free or foreign block), from " + where);
        return;
    }
    if (it->second.family != family)
    {
        fault(std::string("free through the wrong family (") + (family == BlockFamily::String ? "string" : "plain") +
              " free of a " + (it->second.family == BlockFamily::String ? "string" : "plain") + " block from " +
              it->second.sourcePath + ":" + std::to_string(it->second.line) + "), from " + where);
        return;
    }
    size_t size = it->second.size;
    m_live.erase(it);
    rawFree(block, size);
}

const BlockInfo* MemoryWindow::find(const void* block) const
{
    auto it = m_live.find(block);
    return it == m_live.end() ? nullptr : &it->second;
}

std::vector<BlockInfo> MemoryWindow::liveSince(uint64_t serial) const
{
    std::vector<BlockInfo> result;
    for (const auto& [block, info] : m_live)
        if (info.serial > serial)
            result.push_back(info);
    return result;
}
} // namespace ZendelHost
