#pragma once
// The stand-in host's allocator: every module block comes from one exclusive
// mimalloc arena reserved as a single window of address space, so that the
// module can store 32-bit offsets from the window base in its data records.
//
// Every live block is kept with its family, source path, line and tag, so a
// test can assert that nothing leaked and see where a leak came from. The
// source path and tag are kept by pointer, not copied: the module passes
// constant texts (string literals, or texts of static storage), which must
// stay readable as long as the block lives. A block's record sits in a header
// in front of it and a bitmap over the window marks the live blocks, so the
// bookkeeping of an allocation or a free is one bit and one header, with no
// text copied or formatted unless a fault is recorded.
// Freeing
// through the wrong family, twice, or a block the window never served is
// recorded as a fault. In AddressSanitizer builds each block is surrounded by
// poisoned red zones and freed blocks stay poisoned in a quarantine, so the
// sanitizer catches overruns and use-after-free in module code although the
// blocks come from our own arena.
//
// Large blocks (a loaded library, a file read whole) stay resident: a fresh
// one has its pages faulted in at once (one request to the system rather than
// a fault per page while the caller writes it), and a freed one is kept,
// mapped, in a resident pool (up to a byte budget, oldest given back first)
// and served again to the next large request it fits best. So reloading a
// library writes into memory that is already mapped. The pool is plain
// bookkeeping in request order: no clock, no threads.
//
// One window exists per process (an arena cannot be given back); hosts share it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ZendelHost
{
enum class BlockFamily : uint8_t
{
    Plain,  // memoryAlloc / memoryRealloc / memoryFree
    String, // memoryStringAlloc / memoryStringFree
};

// A source path or tag as the allocator keeps it: the caller's pointer (null
// reads as ""). Compares and prints as its text.
class BlockText
{
public:
    BlockText() = default;
    explicit BlockText(const char* text) : m_text(text ? text : "") {}
    const char* c_str() const { return m_text; }
    std::string_view view() const { return m_text; }
    friend bool operator==(const BlockText& a, std::string_view b) { return a.view() == b; }

private:
    const char* m_text = "";
};
std::ostream& operator<<(std::ostream& out, const BlockText& text);

struct BlockInfo
{
    size_t size = 0;
    BlockFamily family = BlockFamily::Plain;
    uint32_t line = 0;
    BlockText sourcePath;
    BlockText tag;
    uint64_t serial = 0; // allocation number, counted from 1
};

class MemoryWindow
{
public:
    static constexpr uint64_t kWindowBytes = 4ull << 30;
    static constexpr size_t kAlignment = 16;
    // Blocks of at least this many bytes are large: pre-faulted and pooled.
    static constexpr size_t kResidentMinBytes = size_t(1) << 20;
    // Bytes the resident pool keeps at most.
    static constexpr size_t kResidentBudget = size_t(256) << 20;

    // The process's window, reserved on first use.
    static MemoryWindow& instance();

    void* base() const { return m_base; }
    uint64_t size() const { return m_size; }
    bool contains(const void* p) const;

    void* allocate(size_t size, BlockFamily family, const char* sourcePath, uint32_t line, const char* tag);
    void* reallocate(void* block, size_t size, const char* sourcePath, uint32_t line, const char* tag);
    void release(void* block, BlockFamily family, const char* sourcePath, uint32_t line);

    // --- bookkeeping
    size_t liveCount() const { return m_liveCount; }
    // Live blocks allocated after the given serial (for leak checks of one
    // test), in allocation order.
    std::vector<BlockInfo> liveSince(uint64_t serial) const;
    // The record of a live block, or null. Valid while the block lives.
    const BlockInfo* find(const void* block) const;
    uint64_t allocationCount() const { return m_allocations; }
    // While a tally is set, each allocation counts one for its source
    // ("path:line") in it: where the blocks of a stretch of frames come from.
    void setSourceTally(std::map<std::string, uint64_t>* tally) { m_sourceTally = tally; }
    const std::vector<std::string>& faults() const { return m_faults; }
    void clearFaults() { m_faults.clear(); }

    // --- refusal injection: counted over allocation requests from now on, 1-based
    void refuseNth(uint64_t n);  // refuse only the nth request
    void refuseFrom(uint64_t n); // refuse the nth request and every later one
    void clearRefusals();
    uint64_t refusedCount() const { return m_refused; }

    // Gives every quarantined block back to the arena.
    void flushQuarantine();
    // Large blocks kept mapped for reuse, and their bytes.
    size_t residentCount() const { return m_resident.size(); }
    size_t residentBytes() const { return m_residentBytes; }

private:
    MemoryWindow();
    bool shouldRefuse();
    // `capacity` gets the bytes behind the block's raw start (more than it
    // needs when the pool served a larger block).
    void* rawAllocate(size_t size, size_t& capacity);
    void rawFree(void* user, size_t size, size_t capacity);
    // A raw block no longer in use: pooled when large, else given back.
    void giveBack(char* raw, size_t capacity);
    char* takeResident(size_t total, size_t& capacity);
    void fault(const std::string& text);

    // The live blocks: each block's record sits in a header in front of it
    // (next to the memory the block's user touches anyway), and one bit per
    // 16-byte step of the window says whether a live block starts there, so
    // only the header of a live block is ever read. The bits cover the window
    // up to the highest block served so far.
    static BlockInfo* headerOf(const void* block);
    bool isLive(const void* block) const;
    void setLive(const void* block, bool live);

    std::map<std::string, uint64_t>* m_sourceTally = nullptr;
    void* m_base = nullptr;
    uint64_t m_size = 0;
    void* m_heap = nullptr;

    std::vector<uint64_t> m_liveBits;
    size_t m_liveCount = 0;
    uint64_t m_allocations = 0;
    std::vector<std::string> m_faults;

    uint64_t m_requestsSinceArm = 0;
    uint64_t m_refuseAt = 0;
    bool m_refuseOnward = false;
    uint64_t m_refused = 0;

    struct Quarantined
    {
        void* user;
        size_t size;
        size_t capacity;
    };
    struct Resident
    {
        char* raw;
        size_t capacity;
    };
    std::vector<Resident> m_resident; // oldest first
    size_t m_residentBytes = 0;
    std::deque<Quarantined> m_quarantine;
    size_t m_quarantineBytes = 0;
};
} // namespace ZendelHost
