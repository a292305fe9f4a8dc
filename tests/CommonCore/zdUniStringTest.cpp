/*
 * Checks the UTF-16 string class against the host memory the fixture tracks: who owns a buffer,
 * how far it grows, what searches return and what a refused allocation leaves behind. Expected
 * values depend on getLength and getCapacity counting 16-bit units with the terminator included,
 * while search results are plain character indexes. Most cases run from tables, each row starting
 * from a fresh string so that one edit cannot affect the next. The fixture's memory() supplies
 * block records and allocation counts, and can be told to refuse a chosen request.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdUniString.h"

#include <climits>
#include <functional>
#include <string>

namespace
{
using CommonCore::zdUniString;
using ZendelTest::HostTest;

using UniStringTest = HostTest;

// A null buffer becomes the visible text "<null>", so a string without a buffer never compares
// equal to an empty one, and no std::u16string is built from a null pointer.
std::u16string text(const zdUniString& s) { return s.c_str() ? std::u16string(s.c_str()) : u"<null>"; }

TEST_F(UniStringTest, ConstructionOwnedExternalAndNull)
{
    zdUniString none;
    EXPECT_EQ(none.c_str(), nullptr);
    EXPECT_EQ(none.getLength(), 0u);
    EXPECT_EQ(none.getCapacity(), 0u);

    zdUniString owned(u"h\u00e9llo");
    EXPECT_EQ(text(owned), u"h\u00e9llo");
    // Five letters plus the terminator.
    EXPECT_EQ(owned.getLength(), 6u);
    EXPECT_EQ(owned.getCapacity(), 6u);
    const ZendelHost::BlockInfo* block = memory().find(owned.c_str());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->family, ZendelHost::BlockFamily::Plain);
    EXPECT_EQ(block->sourcePath, "commoncore\\zdUniString");
    EXPECT_EQ(block->tag, "W_String");
    // Bytes, not units: 6 units of 2 bytes each.
    EXPECT_EQ(block->size, 12u);

    char16_t buffer[16] = u"abc";
    {
        // The size is passed in bytes: 32 here, which the string reports as a capacity of 16
        // units.
        zdUniString external(buffer, true, sizeof buffer);
        EXPECT_TRUE(external.isExternal());
        EXPECT_EQ(external.c_str(), buffer);
        EXPECT_EQ(external.getLength(), 4u);
        EXPECT_EQ(external.getCapacity(), 16u);
        // An external string refuses every change of its buffer.
        EXPECT_EQ(external.append(u"d"), 0);
        EXPECT_EQ(external.appendChar(u'd'), 0);
        EXPECT_EQ(external.appendInt(1), 0);
        EXPECT_FALSE(external.reserve(40));
        // These two calls give no result that is checked here; the refusal shows in the unchanged
        // pointer and text below.
        external.set(u"zz");
        external = owned;
        EXPECT_EQ(external.c_str(), buffer);
        EXPECT_EQ(text(external), u"abc");
        zdUniString copy(external); // copies are owned
        EXPECT_FALSE(copy.isExternal());
        EXPECT_NE(copy.c_str(), buffer);
        EXPECT_EQ(text(copy), u"abc");
    } // the destructor frees nothing: the fixture would report a wrong-family or foreign free
    EXPECT_EQ(std::u16string(buffer), u"abc");
}

TEST_F(UniStringTest, AppendingFollowsTheExactGrowthRule)
{
    // A null start gives a string without a buffer, and a null expected text means the edit must
    // end that way. Several rows pass the string's own buffer as the source: append(s.c_str() + 1)
    // on "ab" must still read "b" although the buffer has to grow, giving "abb".
    struct Case
    {
        const char16_t* start;
        std::function<void(zdUniString&)> edit;
        const char16_t* expected;
    } cases[] = {
        {nullptr, [](zdUniString& s) { s.append(u"ab"); }, u"ab"},
        {u"a", [](zdUniString& s) { s.append(nullptr); }, u"aNULL Pointer"},
        {u"a", [](zdUniString& s) { s.append(u"bcd", 2); }, u"abc"},
        {u"a", [](zdUniString& s) { s.append(u"b", 9); }, u"ab"},
        {u"a", [](zdUniString& s) { s.appendChar(u'\u4e2d'); }, u"a\u4e2d"},
        {u"n", [](zdUniString& s) { s.appendInt(-12); }, u"n-12"},
        {u"n", [](zdUniString& s) { s.appendInt(INT_MIN); }, u"n-2147483648"},
        {u"a", [](zdUniString& s) { s.append(zdUniString()); }, u"a"},
        {u"ab", [](zdUniString& s) { s.append(s); }, u"abab"},
        {u"ab", [](zdUniString& s) { s.append(s.c_str() + 1); }, u"abb"},
        {u"abc", [](zdUniString& s) { s.set(s.c_str() + 1); }, u"bc"},
        {u"abc", [](zdUniString& s) { s.copy(s.c_str() + 1, 1); }, u"b"},
        {u"abc", [](zdUniString& s) { s.copy(u"xy", 9); }, u"xy"},
        {u"abc", [](zdUniString& s) { s.set(nullptr); }, nullptr},
        {u"abc", [](zdUniString& s) { s = s + u"d"; }, u"abcd"},
        {u"abc", [](zdUniString& s) { s = s + nullptr; }, u"abcNULL Pointer"},
    };
    for (const Case& c : cases)
    {
        zdUniString s(c.start);
        c.edit(s);
        EXPECT_EQ(text(s), c.expected ? c.expected : u"<null>");
        // The set(nullptr) row ends without a buffer, so there is no text to measure.
        if (s.c_str())
        {
            EXPECT_EQ(zdUniString::textLength(s.c_str()), s.len());
        }
    }
    zdUniString s(u"ab");
    s.append(u"c");
    // "ab" takes 3 units and one more letter makes 4: growth adds no slack.
    EXPECT_EQ(s.getCapacity(), 4u);
    ASSERT_TRUE(s.setCapacity(10));
    EXPECT_EQ(s.getCapacity(), 10u);
    zdUniString copy(s);
    EXPECT_EQ(copy.getCapacity(), 10u); // the copy takes the source's capacity
    zdUniString fresh;
    ASSERT_TRUE(fresh.reserve(8));
    // Reserving on a string without a buffer leaves an empty, terminated text, not null.
    EXPECT_EQ(text(fresh), u"");
}

// Reserve looks at the room held, not at the length: room already there is
// kept; setCapacity still makes the buffer exactly what is asked.
TEST_F(UniStringTest, ReserveWithinTheRoomHeldKeepsTheBuffer)
{
    zdUniString s(u"abc");
    ASSERT_TRUE(s.setCapacity(16));
    const char16_t* buffer = s.c_str();
    // Read after setCapacity, so the set-up's own allocation is not counted.
    uint64_t allocations = memory().allocationCount();
    // 4 is exactly "abc" with its terminator and 16 is the whole room, so both limits are covered.
    for (uint32_t n : {4u, 10u, 16u})
    {
        ASSERT_TRUE(s.reserve(n));
        EXPECT_EQ(s.c_str(), buffer) << n;
        EXPECT_EQ(s.getCapacity(), 16u) << n;
    }
    EXPECT_EQ(memory().allocationCount(), allocations);
    ASSERT_TRUE(s.reserve(20));
    EXPECT_EQ(s.getCapacity(), 20u);
    EXPECT_EQ(text(s), u"abc");
    EXPECT_EQ(memory().allocationCount(), allocations + 1);
    ASSERT_TRUE(s.setCapacity(8));
    EXPECT_EQ(s.getCapacity(), 8u);
    EXPECT_EQ(text(s), u"abc");

    char16_t storage[16] = u"ab";
    zdUniString external(storage, true, sizeof storage);
    // The storage holds 16 units: 12 fit, so nothing needs to change, but 17 would need another
    // buffer, which an external string cannot take.
    EXPECT_TRUE(external.reserve(12));
    EXPECT_EQ(external.c_str(), storage);
    EXPECT_FALSE(external.reserve(17));
}

TEST_F(UniStringTest, SearchesAndEquality)
{
    zdUniString s(u"a.b.c/d");
    EXPECT_EQ(s.indexOf(u".b"), 1);
    EXPECT_EQ(s.indexOf(u".", 2), 3);
    EXPECT_EQ(s.indexOf(u"x"), -1);
    // The text has 7 characters, so a search from 7 starts at its end and misses the "d" at 6.
    EXPECT_EQ(s.indexOf(u"d", 7), -1);
    EXPECT_EQ(s.indexOf(u"", 2), 2); // an empty text is found at start
    EXPECT_EQ(zdUniString().indexOf(u""), -1);
    EXPECT_EQ(s.lastIndexOf(u'.'), 3);
    EXPECT_EQ(s.lastIndexOfAny(u"/\\"), 5);
    EXPECT_EQ(s.lastIndexOfAny(u""), -1);
    EXPECT_TRUE(s.isEqual(u"a.b.c/d"));
    EXPECT_FALSE(s.isEqual(u"a.b.c/"));
    EXPECT_FALSE(s.isEqual(nullptr));
    EXPECT_TRUE(zdUniString().isEqual(nullptr));

    char16_t digits[4];
    // Three digits and the terminator exactly fill the 4 units; "-123" would need 5.
    EXPECT_EQ(zdUniString::formatInt(digits, 4, 123), 3u);
    EXPECT_EQ(std::u16string(digits), u"123");
    EXPECT_EQ(zdUniString::formatInt(digits, 4, -123), 0u); // does not fit
    EXPECT_EQ(digits[0], 0);
}

TEST_F(UniStringTest, RefusedMemoryLeavesTheStringAsItWas)
{
    // Built before any refusal is set, so the assign row meets refusals only in its own requests.
    const zdUniString source(u"xyz");
    struct Case
    {
        const char* name;
        std::function<void(zdUniString&)> op;
    } cases[] = {
        {"append", [](zdUniString& s) { s.append(u"def"); }},
        {"append self", [](zdUniString& s) { s.append(s); }},
        {"appendChar", [](zdUniString& s) { s.appendChar(u'x'); }},
        {"appendInt", [](zdUniString& s) { s.appendInt(7); }},
        {"set", [](zdUniString& s) { s.set(u"other"); }},
        {"copy", [](zdUniString& s) { s.copy(u"other", 2); }},
        {"assign", [&source](zdUniString& s) { s = source; }},
        {"reserve", [](zdUniString& s) { s.reserve(50); }},
    };
    for (const Case& c : cases)
    {
        // Each pass refuses the operation's nth request. Once n exceeds the requests it makes,
        // nothing is refused and the loop ends: an operation with one request fails at n = 1 and
        // stops at n = 2.
        for (uint64_t n = 1;; ++n)
        {
            ASSERT_LT(n, 10u) << c.name;
            zdUniString s(u"abc");
            const char16_t* buffer = s.c_str();
            uint64_t refusedBefore = memory().refusedCount();
            memory().refuseNth(n);
            c.op(s);
            // Cleared at once, so a refusal that was not used cannot hit the string built in the
            // next pass.
            memory().clearRefusals();
            if (memory().refusedCount() == refusedBefore)
            {
                // Stopping at n = 1 would mean the operation asked for no memory and the row had
                // tested nothing.
                EXPECT_GT(n, 1u) << c.name;
                break;
            }
            EXPECT_EQ(s.c_str(), buffer) << c.name;
            EXPECT_EQ(text(s), u"abc") << c.name;
            EXPECT_EQ(s.getCapacity(), 4u) << c.name;
        }
    }
}
} // namespace
