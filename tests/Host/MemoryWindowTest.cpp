/*
 * Checks the memory the host serves to the module: where blocks lie, how pointers turn into 32-bit
 * offsets and back, what is recorded about each block, and how refusals and misuse are reported.
 * The tests mostly allocate and free through CommonCore, as the module does, and then inspect the
 * same blocks from the host's side through memory(). Misuse is collected in a list of faults,
 * which the tests that provoke it clear again before they end. The last two tests expect the
 * process to die and are skipped if the host does not poison its blocks.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "hostSanitizer.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
using ZendelTest::HostTest;

// All 3000 blocks stay live until the second loop, so an offset is checked against a window that
// keeps filling up. Odd indexes use the string family and even ones the plain family.
TEST_F(HostTest, BlocksLieInsideTheWindowAlignedAndRoundTripThroughOffsets)
{
    std::vector<void*> blocks;
    const uint32_t sizes[] = {1, 3, 16, 17, 100, 4096, 65537};
    for (int i = 0; i < 3000; ++i)
    {
        // A few blocks large enough to take their own segments.
        uint32_t size = (i % 500 == 7) ? (9u << 20) + 5 : sizes[i % (sizeof sizes / sizeof sizes[0])];
        void* block = (i % 2) ? static_cast<void*>(CommonCore::memoryStringAlloc(size, "test", __LINE__, "String"))
                              : CommonCore::memoryAlloc(size, "test", __LINE__, nullptr);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
        EXPECT_TRUE(memory().contains(block));
        // The last byte is checked as well as the first, since a block could begin inside the
        // window and run out of it.
        EXPECT_TRUE(memory().contains(static_cast<char*>(block) + size - 1));
        std::memset(block, 0xAB, size);
        uint32_t offset = CommonCore::pointerToOffset(block);
        // Offset 0 stands for null, so no block may ever be given it.
        EXPECT_NE(offset, 0u);
        EXPECT_EQ(CommonCore::offsetToPointer(offset), block);
        blocks.push_back(block);
    }
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        // The same parity as in the first loop: a block must go back through the family it came
        // from, or the host records a fault.
        if (i % 2)
            CommonCore::memoryStringFree(static_cast<char*>(blocks[i]), "test", __LINE__);
        else
            CommonCore::memoryFree(blocks[i], "test", __LINE__);
    }
}

TEST_F(HostTest, PointerOutsideTheWindowIsReportedAndStoredAsNull)
{
    int onTheStack = 0;
    EXPECT_EQ(CommonCore::pointerToOffset(&onTheStack), 0u);
    EXPECT_EQ(CommonCore::pointerToOffset(nullptr), 0u);
    EXPECT_EQ(CommonCore::offsetToPointer(0), nullptr);
    EXPECT_EQ(CommonCore::offsetToPointer(0xFFFFFFFFu), nullptr);
    // The stack address and the offset 0xFFFFFFFF are reported. Null and offset 0 are valid forms
    // of "nothing" and convert without an error.
    ASSERT_EQ(host.errors().size(), 2u);
}

// The conversions run inline on the window cached when the host was attached;
// its edges must behave as the host's own bookkeeping says.
TEST_F(HostTest, WindowEdgesConvertExactly)
{
    const auto base = reinterpret_cast<uintptr_t>(memory().base());
    // The window is cut to 0xFFFFFFFF bytes even if it is larger, so the highest offset that
    // converts is 0xFFFFFFFE and 0xFFFFFFFF is outside for any window size.
    const uint64_t usable = memory().size() > 0xFFFFFFFFull ? 0xFFFFFFFFull : memory().size();
    // The base itself would be offset 0, which means null: it is outside.
    EXPECT_FALSE(CommonCore::isInMemoryWindow(memory().base()));
    // This conversion causes the one error counted below; isInMemoryWindow only answers and
    // reports nothing.
    EXPECT_EQ(CommonCore::pointerToOffset(memory().base()), 0u);
    const auto* last = reinterpret_cast<const void*>(base + usable - 1);
    EXPECT_TRUE(CommonCore::isInMemoryWindow(last));
    EXPECT_EQ(CommonCore::pointerToOffset(last), static_cast<uint32_t>(usable - 1));
    EXPECT_EQ(CommonCore::offsetToPointer(static_cast<uint32_t>(usable - 1)), last);
    EXPECT_FALSE(CommonCore::isInMemoryWindow(reinterpret_cast<const void*>(base + usable)));
    EXPECT_EQ(host.errors().size(), 1u); // the base only

    // Detached, nothing converts and nothing is reported (there is no host).
    Zendel::zdiSetZendelInterface(nullptr);
    EXPECT_EQ(CommonCore::offsetToPointer(16), nullptr);
    EXPECT_EQ(CommonCore::pointerToOffset(last), 0u);
    // Attaching again must restore the cached window, shown by offset 16 converting to base + 16
    // as before.
    Zendel::zdiSetZendelInterface(&host);
    EXPECT_EQ(CommonCore::offsetToPointer(16), reinterpret_cast<void*>(base + 16));
    EXPECT_EQ(host.errors().size(), 1u);
}

TEST_F(HostTest, LeakedBlockIsReportedWithItsSourceAndLine)
{
    void* block = CommonCore::memoryAlloc(24, "CommonCore\\zdSomething", 77, "Tag");
    // Only blocks allocated after the recorded start serial are listed, which leaves out what was
    // already live.
    std::vector<ZendelHost::BlockInfo> live = memory().liveSince(m_startSerial);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].sourcePath, "CommonCore\\zdSomething");
    EXPECT_EQ(live[0].line, 77u);
    EXPECT_EQ(live[0].tag, "Tag");
    EXPECT_EQ(live[0].size, 24u);
    CommonCore::memoryFree(block, "test", __LINE__);
}

TEST_F(HostTest, WrongFamilyAndDoubleFreeAreReported)
{
    char* text = CommonCore::memoryStringAlloc(8, "test", 1, "String");
    // Freeing a string block through the plain family is recorded but does not release it. The
    // block is therefore still live for the correct free that follows, and only the repeated one
    // after that adds the second fault.
    CommonCore::memoryFree(text, "test", 2);
    ASSERT_EQ(memory().faults().size(), 1u);
    EXPECT_NE(memory().faults()[0].find("wrong family"), std::string::npos);
    CommonCore::memoryStringFree(text, "test", 3);
    CommonCore::memoryStringFree(text, "test", 4);
    ASSERT_EQ(memory().faults().size(), 2u);
    EXPECT_NE(memory().faults()[1].find("not live"), std::string::npos);
    memory().clearFaults();
}

TEST_F(HostTest, RefusalInjectionRefusesTheNthOrEveryRequestFromTheNthOn)
{
    // Counted from this call on: the second request alone fails, and the third is served again.
    memory().refuseNth(2);
    void* a = CommonCore::memoryAlloc(8, "test", 1, nullptr);
    void* b = CommonCore::memoryAlloc(8, "test", 2, nullptr);
    void* c = CommonCore::memoryAlloc(8, "test", 3, nullptr);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_NE(c, nullptr);
    // From the first request on, every one is refused, whichever family or kind it is, until
    // clearRefusals.
    memory().refuseFrom(1);
    EXPECT_EQ(CommonCore::memoryStringAlloc(8, "test", 4, nullptr), nullptr);
    // A refused realloc leaves the old block live and owned by the caller, which is why `a` can
    // still be grown further down.
    EXPECT_EQ(CommonCore::memoryRealloc(a, 64, "test", 5, nullptr), nullptr);
    memory().clearRefusals();
    void* grown = CommonCore::memoryRealloc(a, 64, "test", 6, nullptr);
    ASSERT_NE(grown, nullptr);
    CommonCore::memoryFree(grown, "test", 7);
    CommonCore::memoryFree(c, "test", 8);
}

// The live-block table moves entries when a block leaves it: whatever order
// blocks are freed in, every block still live is found with its own record,
// and a leak report lists blocks in allocation order.
TEST_F(HostTest, EveryLiveBlockKeepsItsRecordWhateverTheFreeOrder)
{
    constexpr uint32_t kBlocks = 5000;
    std::vector<void*> blocks;
    for (uint32_t i = 0; i < kBlocks; ++i)
        blocks.push_back(CommonCore::memoryAlloc(8 + i % 64, "test", i, i % 2 ? "odd" : "even"));
    std::vector<uint32_t> order(kBlocks);
    for (uint32_t i = 0; i < kBlocks; ++i)
        order[i] = i;
    // A shuffle with a fixed seed, so a failing order comes up again on each run. The
    // multiplication is meant to wrap at 32 bits, and each entry is swapped with one at or below
    // its own position.
    uint32_t seed = 12345;
    for (uint32_t i = kBlocks - 1; i > 0; --i)
    {
        seed = seed * 1664525u + 1013904223u;
        std::swap(order[i], order[seed % (i + 1)]);
    }
    std::vector<bool> freed(kBlocks, false);
    for (uint32_t n = 0; n < kBlocks / 2; ++n)
    {
        CommonCore::memoryFree(blocks[order[n]], "test", 0);
        freed[order[n]] = true;
        // The full comparison looks at 5000 blocks, so it is made only after every 500th free: at
        // n = 0, 500, 1000, 1500 and 2000.
        if (n % 500 == 0)
        {
            for (uint32_t i = 0; i < kBlocks; ++i)
            {
                const ZendelHost::BlockInfo* info = memory().find(blocks[i]);
                // A freed address must have no record. Nothing is allocated during this loop, so
                // no new block can turn up at an old address.
                ASSERT_EQ(info != nullptr, !freed[i]) << i;
                if (info)
                {
                    EXPECT_EQ(info->line, i);
                    EXPECT_EQ(info->size, 8 + i % 64);
                    EXPECT_EQ(info->tag, i % 2 ? "odd" : "even");
                }
            }
        }
    }
    std::vector<ZendelHost::BlockInfo> live = memory().liveSince(m_startSerial);
    ASSERT_EQ(live.size(), kBlocks - kBlocks / 2);
    // Lines were handed out in rising order at allocation, so strictly rising lines prove that the
    // list is in allocation order.
    for (size_t i = 1; i < live.size(); ++i)
        EXPECT_LT(live[i - 1].line, live[i].line);
    for (uint32_t i = 0; i < kBlocks; ++i)
        if (!freed[i])
            CommonCore::memoryFree(blocks[i], "test", 0);
    EXPECT_TRUE(memory().faults().empty());
}

// A pool's blocks carry the pool's name as their tag, also when the caller's
// text is gone.
TEST_F(HostTest, PoolBlocksAreTaggedWithThePoolName)
{
    uint32_t pool = 0;
    {
        std::string name = "bullets";
        pool = host.pools().createPool(24, 2, name.c_str(), 1);
    }
    void* block = host.pools().allocateBlock(pool);
    ASSERT_NE(memory().find(block), nullptr);
    EXPECT_EQ(memory().find(block)->tag, "bullets");
    host.pools().freeBlock(pool, block);
    host.pools().destroyPool(pool);
}

TEST_F(HostTest, ReallocKeepsTheContent)
{
    auto* block = static_cast<char*>(CommonCore::memoryAlloc(4, "test", 1, nullptr));
    // Four bytes are the three letters and the terminator, filling the block exactly. The
    // comparison after the realloc relies on all four having been carried over.
    std::memcpy(block, "abc", 4);
    block = static_cast<char*>(CommonCore::memoryRealloc(block, 4000, "test", 2, nullptr));
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block, "abc");
    CommonCore::memoryFree(block, "test", 3);
}

// A large block given back stays mapped and is served again to the next large
// request it fits, as a live block with its own record; a small request or one
// it would fit with too much to spare gets other memory.
TEST_F(HostTest, LargeBlocksAreKeptMappedAndServedAgain)
{
    const uint32_t size = 3u << 20;
    void* first = CommonCore::memoryAlloc(size, "test", 1, "Library");
    ASSERT_NE(first, nullptr);
    std::memset(first, 0x5A, size);
    CommonCore::memoryFree(first, "test", 2);
    memory().flushQuarantine(); // sanitizer builds hold freed blocks there first
    EXPECT_GE(memory().residentCount(), 1u);
    EXPECT_EQ(memory().find(first), nullptr);

    // The small and the oversized request come first, while the kept block is still free to be
    // served to them by mistake.
    void* small = CommonCore::memoryAlloc(64, "test", 3, nullptr);
    void* tooLarge = CommonCore::memoryAlloc(size * 3, "test", 4, nullptr);
    // Needs 100 bytes less than the 3 MiB kept, a close enough fit to get the same address back.
    void* again = CommonCore::memoryAlloc(size - 100, "test", 5, "Again");
    EXPECT_NE(small, first);
    EXPECT_NE(tooLarge, first);
    EXPECT_EQ(again, first);
    ASSERT_NE(memory().find(again), nullptr);
    // The record must describe the new request, not the mapping's first use: the smaller size and
    // the new tag.
    EXPECT_EQ(memory().find(again)->size, size - 100);
    EXPECT_EQ(memory().find(again)->tag, "Again");
    std::memset(again, 0xA5, size - 100);
    CommonCore::memoryFree(again, "test", 6);
    // The memory may stay mapped after the free above, but the block is no longer live, so a
    // second free must still be recorded as a fault.
    CommonCore::memoryFree(again, "test", 7);
    ASSERT_EQ(memory().faults().size(), 1u);
    EXPECT_NE(memory().faults()[0].find("not live"), std::string::npos);
    memory().clearFaults();
    CommonCore::memoryFree(tooLarge, "test", 8);
    CommonCore::memoryFree(small, "test", 9);
    // Checked after the 9 MiB block has gone back too: what is kept for reuse must stay within the
    // budget.
    EXPECT_LE(memory().residentBytes(), ZendelHost::MemoryWindow::kResidentBudget);
}

using HostDeathTest = HostTest;

TEST_F(HostDeathTest, SanitizerCatchesWritePastTheEndOfAHostBlock)
{
    if (!ZendelHost::hostPoisonsBlocks())
    {
        GTEST_SKIP() << "the host was built without poisoning (no sanitizer, or ZENDEL_HOST_POISON off)";
    }
    // In this style the child process runs the test binary again from the start instead of going
    // on from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Blocks begin at multiples of 16, so byte 13 of a 13-byte block lies in the gap before any
    // next block could start. The write is caught only if that gap is poisoned as well. Volatile
    // keeps the compiler from dropping it.
    EXPECT_DEATH(
        {
            auto* block = static_cast<volatile char*>(CommonCore::memoryAlloc(13, "test", 1, nullptr));
            block[13] = 1;
        },
        "AddressSanitizer");
}

TEST_F(HostDeathTest, SanitizerCatchesReadOfAFreedHostBlock)
{
    if (!ZendelHost::hostPoisonsBlocks())
    {
        GTEST_SKIP() << "the host was built without poisoning (no sanitizer, or ZENDEL_HOST_POISON off)";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block must stay poisoned after the free for the read to be caught; the volatile access
    // makes sure that it is carried out although its value is unused.
    EXPECT_DEATH(
        {
            auto* block = static_cast<volatile char*>(CommonCore::memoryAlloc(32, "test", 1, nullptr));
            CommonCore::memoryFree(const_cast<char*>(block), "test", 2);
            volatile char c = block[3];
            (void)c;
        },
        "AddressSanitizer");
}
} // namespace
