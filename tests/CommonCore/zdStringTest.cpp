/*
 * Checks the storage and text rules of zdString: when it holds a buffer, how large that buffer is,
 * and what editing, searching and comparing leave behind. Many tests walk a local table: a string
 * is built from a C text, null included, one operation runs, and the result is compared with the
 * expected text. The host fixture's memory() shows which blocks exist and how many were requested,
 * and can refuse requests. Refusals count from the call that sets them, so a string meant to hold
 * text is built first, and they are cleared before the next ordinary allocation.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"

#include <cstring>
#include <functional>
#include <string>

namespace
{
using CommonCore::zdString;
using ZendelTest::HostTest;

using StringTest = HostTest;

// Constructing std::string from a null pointer is undefined, so a string without a buffer is shown
// as "<null>". A cleared string still has a buffer and gives "", which keeps the two states apart
// in failure messages.
std::string text(const zdString& s) { return s.c_str() ? std::string(s.c_str()) : std::string("<null>"); }

// Null and "" both lead to the state without a buffer. Other texts get their length plus one byte
// for the terminator, so "abc" takes 4 bytes.
TEST_F(StringTest, EmptyTextsGiveTheEmptyStateAndCopiesAreExactSize)
{
    struct Case
    {
        const char* source;
        uint32_t n; // 0: the one-argument constructor
        const char* expected;
    } cases[] = {
        {nullptr, 0, nullptr}, {"", 0, nullptr},      {"abc", 0, "abc"}, {"abcdef", 3, "abc"},
        {"abc", 10, "abc"},    {nullptr, 3, nullptr}, {"abc", 0, "abc"},
    };
    for (const Case& c : cases)
    {
        // The count is an upper limit, not a promise about the text: ("abcdef", 3) is cut to
        // "abc", while ("abc", 10) stops at the terminator. Both hold 4 bytes.
        zdString s = c.n ? zdString(c.source, c.n) : zdString(c.source);
        SCOPED_TRACE(std::string(c.source ? c.source : "null") + "/" + std::to_string(c.n));
        if (!c.expected)
        {
            // c_str() is null in the empty state, so code that passes it to a C function has to
            // check first.
            EXPECT_EQ(s.c_str(), nullptr);
            EXPECT_EQ(s.len(), 0u);
            EXPECT_TRUE(s.isEmpty());
            EXPECT_EQ(s.getBufsize(), 0u);
            EXPECT_TRUE(s == nullptr);
            EXPECT_FALSE(s == ""); // an empty string does not equal an empty text
            continue;
        }
        EXPECT_STREQ(s.c_str(), c.expected);
        EXPECT_EQ(s.len(), strlen(c.expected));
        EXPECT_EQ(s.getBufsize(), strlen(c.expected) + 1);
        // The copy is sized from the source's length.
        zdString copy(s);
        EXPECT_STREQ(copy.c_str(), c.expected);
        EXPECT_EQ(copy.getBufsize(), copy.len() + 1);
    }
}

TEST_F(StringTest, StorageComesFromTheStringFamilyWithItsTag)
{
    zdString s("name");
    const ZendelHost::BlockInfo* block = memory().find(s.c_str());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->family, ZendelHost::BlockFamily::String);
    EXPECT_EQ(block->sourcePath, "CommonCore\\zdString");
    EXPECT_EQ(block->tag, "String");
    // Four characters and the terminator.
    EXPECT_EQ(block->size, 5u);
}

// clear() only empties the text and keeps the 4 bytes for reuse, while destroy() gives them back.
// After clear() c_str() is a valid empty text; after destroy() it is null.
TEST_F(StringTest, ClearKeepsTheBufferAndCopyOfAClearedStringIsEmpty)
{
    zdString s("abc");
    const char* buffer = s.c_str();
    s.clear();
    EXPECT_EQ(s.c_str(), buffer);
    EXPECT_EQ(s.getBufsize(), 4u);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_STREQ(s.c_str(), "");
    EXPECT_TRUE(s == "");
    // Copying goes by length, so a source of length zero produces no buffer even though the source
    // itself still holds one.
    EXPECT_EQ(zdString(s).c_str(), nullptr);
    EXPECT_EQ(s.getCopy(), nullptr);
    // "xy" and its terminator need 3 of the 4 bytes kept.
    s += "xy"; // fits: no new buffer
    EXPECT_EQ(s.c_str(), buffer);
    EXPECT_EQ(text(s), "xy");
    s.destroy();
    EXPECT_EQ(s.c_str(), nullptr);
    EXPECT_EQ(s.getBufsize(), 0u);
}

// A reserved block has to start with a terminator, or c_str() would expose whatever bytes the
// allocator returned. Reserving thus moves a fresh string from the null state to one with an empty
// text.
TEST_F(StringTest, ReserveOnAnEmptyOrClearedStringHoldsAnEmptyText)
{
    zdString fresh;
    ASSERT_TRUE(fresh.reserve(16));
    EXPECT_STREQ(fresh.c_str(), "");
    zdString cleared("abc");
    cleared.clear();
    ASSERT_TRUE(cleared.reserve(32));
    EXPECT_STREQ(cleared.c_str(), "");
    EXPECT_EQ(cleared.getBufsize(), 32u);
}

// Appending adds no slack: 4 characters give 5 bytes and 5 give 6, so a series of appends takes a
// block each time unless reserve() made room first.
TEST_F(StringTest, GrowthIsExactAndReserveCanShrink)
{
    zdString s("ab");
    s += "cd";
    EXPECT_EQ(s.getBufsize(), 5u);
    s += "e";
    EXPECT_EQ(s.getBufsize(), 6u);
    ASSERT_TRUE(s.reserve(40));
    EXPECT_EQ(s.getBufsize(), 40u);
    // Seven characters and the terminator need 8 bytes, well within the 40 reserved.
    s += "fg";
    EXPECT_EQ(s.getBufsize(), 40u);
    ASSERT_TRUE(s.reserve(10)); // above the length: shrinks
    EXPECT_EQ(s.getBufsize(), 10u);
    // Asking for too little is not an error: the call still reports success, and the text is not
    // cut.
    ASSERT_TRUE(s.reserve(3)); // below the length: nothing
    EXPECT_EQ(s.getBufsize(), 10u);
    EXPECT_EQ(text(s), "abcdefg");
    ASSERT_TRUE(s.resize(2));
    EXPECT_EQ(text(s), "ab");
    // resize() counts characters and adds the terminator itself, so 12 gives 13 bytes. reserve()
    // counts bytes with the terminator included, so 10 above gave exactly 10.
    ASSERT_TRUE(s.resize(12));
    EXPECT_EQ(s.len(), 12u);
    EXPECT_EQ(s.getBufsize(), 13u);
    EXPECT_EQ(s[12], '\0');
    // The length is given explicitly because a C text would end at the first zero. Eleven bytes
    // from position 2 cover the ten grown characters and the terminator.
    EXPECT_EQ(std::string(s.c_str() + 2, 11), std::string(11, '\0')); // grown characters are zero
}

// The operations disagree on null and on short texts, so one cannot stand in for another. A null
// string equals null but not "", and sorts below "a", while two nulls are not less than each
// other.
TEST_F(StringTest, ComparisonsFollowTheirOwnNullAndPrefixRules)
{
    enum Op
    {
        Eq,
        Less,
        EqI,
        Start,
        StartI,
        Prefix,
        PrefixI,
        End,
        EndI
    };
    // The row with "\xE9" fixes the byte order: characters compare as unsigned, so 0xE9 (233) is
    // above 'a' (97). Compared as signed values it would be negative and sort first.
    struct Case
    {
        const char* string;
        Op op;
        const char* text;
        bool expected;
    } cases[] = {
        {"abc", Eq, "abc", true},         {"abc", Eq, "abd", false},       {nullptr, Eq, nullptr, true},
        {nullptr, Eq, "", false},         {"abc", Eq, nullptr, false},     {"abc", Less, "abd", true},
        {"abd", Less, "abc", false},      {"abc", Less, "abc", false},     {nullptr, Less, "a", true},
        {"a", Less, nullptr, false},      {nullptr, Less, nullptr, false}, {"a", Less, "\xE9", true},
        {"ABC", EqI, "abc", true},        {"ABC", EqI, "abcd", false},     {nullptr, EqI, "", false},
        {"abc", Start, "ab", true},       {"abc", Start, "", true},        {"abc", Start, "abcd", false},
        {"abc", Start, "AB", false},      {nullptr, Start, "", false},     {"ABC", StartI, "ab", true},
        {"abc", Prefix, "ab", true},      {"a", Prefix, "ab", true},       {"abc", Prefix, "abd", false},
        {nullptr, Prefix, nullptr, true}, {nullptr, Prefix, "a", false},   {"A", PrefixI, "ab", true},
        {"bc", End, "abc", false},        {"abc", End, "bc", true},        {"abc", End, "", true},
        {"abc", End, "BC", false},        {"abc", EndI, "BC", true},       {nullptr, End, "", false},
    };
    for (const Case& c : cases)
    {
        zdString s(c.string);
        bool got = false;
        switch (c.op)
        {
        case Eq:
            got = s == c.text;
            // Checked on each equality row, nulls included, so that the two operators stay exact
            // opposites.
            EXPECT_EQ(s != c.text, !got);
            break;
        case Less:
            got = s < c.text;
            break;
        case EqI:
            got = s.equalsI(c.text);
            break;
        // The whole text must stand at the front of the string, so "abc" does not start with
        // "abcd". An empty text matches "abc" but not a null string.
        case Start:
            got = s.startWith(c.text);
            break;
        case StartI:
            got = s.startWithI(c.text);
            break;
        // Only the shorter of the two lengths is compared, so "a" and "ab" match here although "a"
        // does not start with "ab". Null matches null but not "a".
        case Prefix:
            got = s.prefixEquals(c.text);
            break;
        case PrefixI:
            got = s.prefixEqualsI(c.text);
            break;
        // A text longer than the string has to be rejected before its start is worked out: for
        // "bc" and "abc" the offset 2 - 3 would lie before the buffer.
        case End:
            got = s.endWith(c.text);
            break;
        case EndI:
            got = s.endWithI(c.text);
            break;
        }
        EXPECT_EQ(got, c.expected) << "op " << c.op << " on '" << (c.string ? c.string : "null") << "' with '"
                                   << (c.text ? c.text : "null") << "'";
    }
    zdString a("Abc"), b("aBC"), empty1, empty2, longer("abcd");
    EXPECT_TRUE(a.equalsI(b));
    // Two strings without a buffer are equal here, whereas the table has a null string differing
    // from the text "".
    EXPECT_TRUE(empty1.equalsI(empty2));
    EXPECT_FALSE(a.equalsI(longer));
    EXPECT_FALSE(a.equalsI(empty1));
}

// Positions count from zero and the start is inclusive, so 'c' is found at 2, and from 3 on at 5.
// A start equal to the length, 7 here, is already outside.
TEST_F(StringTest, SearchesAnswerMinusOneOutsideTheText)
{
    zdString s("abcabca");
    zdString aaa("aaa");
    zdString empty;
    EXPECT_EQ(s.indexOf('c'), 2);
    EXPECT_EQ(s.indexOf('c', 3), 5);
    EXPECT_EQ(s.indexOf('z'), -1);
    EXPECT_EQ(s.indexOf('a', 7), -1);
    EXPECT_EQ(s.indexOf("ca"), 2);
    EXPECT_EQ(s.indexOf("ca", 3), 5);
    EXPECT_EQ(s.indexOf("cab", 3), -1);
    EXPECT_EQ(s.indexOfAny("xc", 0), 2);
    EXPECT_EQ(s.indexOfAny("xy", 0), -1);
    EXPECT_EQ(s.lastIndexOf('b'), 4);
    EXPECT_EQ(s.lastIndexOf("bc"), 4);
    // Occurrences may overlap: "aa" stands at 0 and at 1 in "aaa", and the later one counts.
    EXPECT_EQ(aaa.lastIndexOf("aa"), 1);
    EXPECT_EQ(s.lastIndexOf("abcabcab"), -1);
    EXPECT_EQ(s.lastIndexOfAny("bc"), 5);
    // An empty set has no member to match, so the answer is -1, unlike a search for an empty text.
    EXPECT_EQ(s.lastIndexOfAny(""), -1);
    EXPECT_EQ(empty.indexOf('a'), -1);
    EXPECT_EQ(empty.indexOf("a"), -1);
    EXPECT_EQ(empty.indexOfAny("a"), -1);
    EXPECT_EQ(empty.lastIndexOf('a'), -1);
    EXPECT_EQ(empty.lastIndexOf("a"), -1);
    EXPECT_EQ(empty.lastIndexOfAny("a"), -1);
}

// An empty text occurs at every position of a non-empty string: the first
// occurrence at or after start is start, the last one is at the terminator.
TEST_F(StringTest, EmptyTextIsFoundAtStartAndAtTheEnd)
{
    zdString s("abc");
    zdString empty;
    EXPECT_EQ(s.indexOf(""), 0);
    EXPECT_EQ(s.indexOf("", 2), 2);
    // The start must lie before the terminator, so 3 is refused for a length of 3, even though
    // lastIndexOf answers 3 for the same text.
    EXPECT_EQ(s.indexOf("", 3), -1);
    EXPECT_EQ(s.lastIndexOf(""), 3);
    EXPECT_EQ(empty.indexOf(""), -1);
    EXPECT_EQ(empty.lastIndexOf(""), -1);
    // The cast selects the overload that takes a text. Null is no text at all and is not found,
    // while "" is.
    EXPECT_EQ(s.indexOf(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(s.lastIndexOf(static_cast<const char*>(nullptr)), -1);
}

// resize leaves zeros inside the text; they belong to no character set.
TEST_F(StringTest, SetSearchesSkipZerosInsideTheText)
{
    zdString s("ab");
    ASSERT_TRUE(s.resize(5)); // "ab\0\0\0"
    // Position 4 lies behind the first zero, so the searches below must run over the length and
    // not stop where a C text would.
    s[4] = 'b';
    // strchr finds the terminator of the set when asked for zero, so a search built on it needs
    // its own test for zero. Otherwise this call would answer 2.
    EXPECT_EQ(s.indexOfAny("xy", 0), -1);
    EXPECT_EQ(s.indexOfAny("b", 2), 4);
    EXPECT_EQ(s.lastIndexOfAny("a"), 0);
    EXPECT_EQ(s.lastIndexOfAny("xy"), -1);
}

// The largest 32-bit count plus one for the terminator wraps to 0, so the size has to be checked
// before any block is requested. The refusal leaves the text alone and gives the empty string no
// buffer.
TEST_F(StringTest, ResizeToTheLargestCountIsRefused)
{
    zdString s("abc");
    EXPECT_FALSE(s.resize(0xFFFFFFFFu));
    EXPECT_EQ(text(s), "abc");
    zdString empty;
    EXPECT_FALSE(empty.resize(0xFFFFFFFFu));
    EXPECT_EQ(empty.c_str(), nullptr);
}

TEST_F(StringTest, EditingOperations)
{
    // Counts and positions past the end are clamped: remove(2, 100) leaves "ab", and insert(99,
    // "x") appends. replace() continues behind the text it put in, so turning "%" into "%%" ends
    // at "a%%b%%" instead of matching its own output again.
    struct Case
    {
        const char* start;
        std::function<void(zdString&)> edit;
        // Null means no buffer is left. Formatting, assigning or copying an empty text ends in
        // that state, unlike clear(), which keeps the buffer.
        const char* expected;
    } cases[] = {
        {"abcdef", [](zdString& s) { s.remove(2, 100); }, "ab"},
        {"abcdef", [](zdString& s) { s.remove(1, 2); }, "adef"},
        {"abcdef", [](zdString& s) { s.remove(6, 1); }, "abcdef"},
        {nullptr, [](zdString& s) { s.insert(0, "xyz"); }, "xyz"},
        {"abc", [](zdString& s) { s.insert(0, "x"); }, "xabc"},
        {"abc", [](zdString& s) { s.insert(2, "xy"); }, "abxyc"},
        {"abc", [](zdString& s) { s.insert(3, "x"); }, "abcx"},
        {"abc", [](zdString& s) { s.insert(99, "x"); }, "abcx"},
        {"abc", [](zdString& s) { s.insert(1, nullptr); }, "abc"},
        {"aXa", [](zdString& s) { s.replace("a", "aa"); }, "aaXaa"},
        {"aaaa", [](zdString& s) { s.replace("aa", "b"); }, "bb"},
        {"a%b%", [](zdString& s) { s.replace("%", "%%"); }, "a%%b%%"},
        {"abcb", [](zdString& s) { s.replace("b", ""); }, "ac"},
        {"abc", [](zdString& s) { s.replace("", "x"); }, "abc"},
        {"abc", [](zdString& s) { s.replace("z", "x"); }, "abc"},
        {"a.b.c", [](zdString& s) { s.replace('.', '/'); }, "a/b/c"},
        {"n", [](zdString& s) { s += -12; }, "n-12"},
        {nullptr, [](zdString& s) { s += 0; }, "0"},
        {"a",
         [](zdString& s)
         {
             // Appending nothing, in all three forms, must leave both text and length alone.
             s += "";
             s += nullptr;
             s += zdString();
         },
         "a"},
        {"ab", [](zdString& s) { s.peq("cdef", 2); }, "abcd"},
        {"ab", [](zdString& s) { s.peq("c", 5); }, "abc"}, // never reads past the text
        {"ab",
         [](zdString& s)
         {
             const char* t = "xyz";
             // The end pointer is exclusive, so t + 2 appends "xy".
             s.append(t, t + 2);
         },
         "abxy"},
        {nullptr, [](zdString& s) { s.format("%s-%d", "x", 7); }, "x-7"},
        {"old", [](zdString& s) { s.format("%s", ""); }, nullptr},
        {"old", [](zdString& s) { s = ""; }, nullptr},
        {"old", [](zdString& s) { s.copy("abc", 0); }, nullptr},
    };
    for (const Case& c : cases)
    {
        zdString s(c.start);
        c.edit(s);
        EXPECT_EQ(text(s), c.expected ? c.expected : "<null>") << "from " << (c.start ? c.start : "null");
        if (s.c_str())
        {
            // The stored length is kept apart from the terminator, so an edit that updates only
            // one of them shows up here. Null is left out because strlen needs a text.
            EXPECT_EQ(strlen(s.c_str()), s.len());
        }
    }
    zdString inserted;
    inserted.insert(0, "text");
    EXPECT_EQ(inserted.getBufsize(), 5u);
    EXPECT_EQ(zdString("a").concat("bc") == "abc", true);
}

TEST_F(StringTest, FormatKeepsTheFirst1023Characters)
{
    std::string longText(3000, 'q');
    zdString s;
    // A longer result is cut, not refused, and len() counts only the characters kept.
    s.format("%s", longText.c_str());
    EXPECT_EQ(s.len(), 1023u);
    EXPECT_EQ(text(s), longText.substr(0, 1023));
}

// The argument may point into the string's own buffer. Each operation therefore has to finish
// reading it before it moves, overwrites or frees that memory.
TEST_F(StringTest, TextsFromTheOwnBufferAreReadBeforeItIsFreed)
{
    zdString s("abcdef");
    // Source and target overlap, as "cdef" moves down two places within one buffer, which calls
    // for memmove or an equivalent order of copying.
    s = s.c_str() + 2;
    EXPECT_EQ(text(s), "cdef");
    s = s.c_str();
    EXPECT_EQ(text(s), "cdef");
    s.copy(s.c_str() + 1, 2);
    EXPECT_EQ(text(s), "de");
    s += s;
    EXPECT_EQ(text(s), "dede");
    // The tail "ede" of "dede" is appended, giving "dedeede".
    s += s.c_str() + 1;
    EXPECT_EQ(text(s), "dedeede");
    // The tail from 4 is "ede". It goes in behind the first character: "d", "ede", then the old
    // rest "edeede".
    s.insert(1, s.c_str() + 4);
    EXPECT_EQ(text(s), "dedeedeede");
    zdString r("xyx");
    // Both the pattern "x" and the replacement "xyx" live in the buffer being rebuilt. Each of the
    // two x becomes "xyx" with the old y between them.
    r.replace(r.c_str() + 2, r.c_str()); // from "x" to "xyx"
    EXPECT_EQ(text(r), "xyxyxyx");
    zdString grown("ab");
    grown.peq(grown.c_str(), 2);
    EXPECT_EQ(text(grown), "abab");
}

// Assigning a text writes it into the buffer held when that has room (the
// text may lie in the buffer itself); only a longer text takes a new block.
TEST_F(StringTest, AssigningATextReusesTheRoomHeld)
{
    struct Case
    {
        const char* initial;
        uint32_t room;        // reserved first; 0: none
        const char* assigned; // null: the string's own text from ownOffset on
        uint32_t ownOffset;
        const char* expected; // null: the empty state
        bool keepsBuffer;
    } cases[] = {
        {"abcdef", 0, "xyz", 0, "xyz", true},
        {"abc", 0, "xyz", 0, "xyz", true},
        {"abc", 16, "a longer text", 0, "a longer text", true},
        {"abcdef", 0, nullptr, 2, "cdef", true},
        {"abcdef", 0, nullptr, 5, "f", true},
        {"abc", 0, "wxyz", 0, "wxyz", false},
        {"abcdef", 0, "", 0, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.initial) + " <- " + (c.assigned ? c.assigned : "own text"));
        zdString s(c.initial);
        if (c.room)
        {
            ASSERT_TRUE(s.reserve(c.room));
        }
        // Kept as a plain address from before the assignment, since the own-text rows read from it
        // and the later checks compare with it.
        const char* buffer = s.c_str();
        uint32_t room = s.getBufsize();
        // An equal address alone could also come from a block that was freed and handed out again.
        // An unchanged request count rules that out.
        uint64_t allocations = memory().allocationCount();
        s = c.assigned ? c.assigned : buffer + c.ownOffset;
        if (!c.expected)
        {
            EXPECT_EQ(s.c_str(), nullptr);
            EXPECT_EQ(s.getBufsize(), 0u);
            continue;
        }
        EXPECT_EQ(text(s), c.expected);
        EXPECT_EQ(s.len(), strlen(c.expected));
        if (c.keepsBuffer)
        {
            EXPECT_EQ(s.c_str(), buffer);
            EXPECT_EQ(s.getBufsize(), room);
            EXPECT_EQ(memory().allocationCount(), allocations);
        }
        else
        {
            // "wxyz" needs 5 bytes and "abc" holds 4, so exactly one new block is taken, again
            // without slack.
            EXPECT_EQ(s.getBufsize(), strlen(c.expected) + 1);
            EXPECT_EQ(memory().allocationCount(), allocations + 1);
        }
    }
}

TEST_F(StringTest, CopyAndMoveKeepTheStorageRules)
{
    zdString a("abc");
    ASSERT_TRUE(a.reserve(20));
    zdString b;
    b = a;
    EXPECT_EQ(b.getBufsize(), 4u); // the source's length, not its capacity
    // Going through a reference avoids a compiler warning about self-assignment. The text must
    // survive although source and target are the same object.
    const zdString& self = b;
    b = self;
    EXPECT_EQ(text(b), "abc");
    zdString moved(std::move(b));
    // Moving takes over the buffer, which leaves the source in the state without one.
    EXPECT_EQ(b.c_str(), nullptr);
    EXPECT_EQ(text(moved), "abc");
    a = std::move(moved);
    EXPECT_EQ(text(a), "abc");
    // The copy belongs to the caller and has to go back through memoryStringFree. It is sized by
    // the length, 4 bytes, whatever the string's own capacity.
    char* copy = a.getCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "abc");
    EXPECT_EQ(memory().find(copy)->size, 4u);
    CommonCore::memoryStringFree(copy, "test", __LINE__);
}

// Each operation that needs memory, run with the Nth request refused for
// every N until it succeeds: a refusal leaves the string as it was.
TEST_F(StringTest, RefusedMemoryLeavesTheStringAsItWas)
{
    // Built before any refusal is set. Assigning it takes a new block although "x" would fit into
    // the buffer of "abc"; so does copy() with "123". Only assigning a text reuses the room held.
    const zdString source("x");
    struct Case
    {
        const char* name;
        std::function<void(zdString&)> op;
        const char* expected;
    } cases[] = {
        {"assign text", [](zdString& s) { s = "longer text"; }, "longer text"},
        {"assign string", [&source](zdString& s) { s = source; }, "x"},
        {"copy", [](zdString& s) { s.copy("12345", 3); }, "123"},
        {"append", [](zdString& s) { s += "def"; }, "abcdef"},
        {"append self", [](zdString& s) { s += s; }, "abcabc"},
        {"append int", [](zdString& s) { s += 42; }, "abc42"},
        {"peq", [](zdString& s) { s.peq("xyz", 2); }, "abcxy"},
        {"insert", [](zdString& s) { s.insert(1, "--"); }, "a--bc"},
        {"replace", [](zdString& s) { s.replace("b", "BB"); }, "aBBc"},
        {"format", [](zdString& s) { s.format("%d", 5); }, "5"},
        {"reserve", [](zdString& s) { s.reserve(64); }, "abc"},
        {"resize", [](zdString& s) { s.resize(5); }, "abc"},
    };
    for (const Case& c : cases)
    {
        for (uint64_t n = 1;; ++n)
        {
            // Ends the loop if an operation goes on being refused; otherwise it would run forever.
            ASSERT_LT(n, 10u) << c.name;
            // n == 1 is always refused: every case here needs memory.
            zdString s("abc");
            const char* buffer = s.c_str();
            uint64_t refusedBefore = memory().refusedCount();
            // Set after the string is built, so that only requests made by the operation are
            // counted.
            memory().refuseNth(n);
            c.op(s);
            memory().clearRefusals();
            // No new refusal means the operation made fewer than n requests and ran to its end, so
            // every earlier step has been tried.
            if (memory().refusedCount() == refusedBefore)
            {
                EXPECT_GT(n, 1u) << c.name;
                // text() stops at the first zero, so the two zeros that resize(5) adds do not show
                // and "abc" is still expected.
                EXPECT_EQ(text(s).substr(0, strlen(c.expected)), c.expected) << c.name;
                break;
            }
            // The old address must survive, so an operation has to obtain its new block before it
            // lets go of the old one.
            EXPECT_EQ(s.c_str(), buffer) << c.name << " refused at " << n;
            EXPECT_EQ(text(s), "abc") << c.name << " refused at " << n;
            EXPECT_EQ(s.len(), 3u);
            EXPECT_EQ(s.getBufsize(), 4u);
        }
    }
    memory().refuseFrom(1);
    zdString refused("abc");
    EXPECT_EQ(refused.c_str(), nullptr);
    EXPECT_EQ(refused.getCopy(), nullptr);
    memory().clearRefusals();
}

// A copy that lost its storage is told from the text it was assigned, with
// no second copy made to compare.
TEST_F(StringTest, ALostCopyIsToldFromItsText)
{
    zdString held("abc"), cleared("abc"), empty;
    cleared.clear();
    // A copy counts as lost when the text has characters and the copy has none, whether or not a
    // buffer is held. An empty or null text had nothing to lose.
    const struct
    {
        const zdString* copy;
        const char* text;
        bool lost;
    } cases[] = {{&empty, "abc", true}, {&cleared, "abc", true},  {&held, "abc", false},
                 {&empty, "", false},   {&empty, nullptr, false}, {&cleared, "", false}};
    const uint64_t allocations = memory().allocationCount();
    for (const auto& c : cases)
        EXPECT_EQ(CommonCore::zdIsLostCopy(*c.copy, c.text), c.lost)
            << text(*c.copy) << " from " << (c.text ? c.text : "(null)");
    EXPECT_EQ(memory().allocationCount(), allocations);

    memory().refuseFrom(1);
    zdString refused;
    // The assignment itself reports nothing here; comparing with the source text is what reveals
    // the failure.
    refused = "abc";
    EXPECT_TRUE(CommonCore::zdIsLostCopy(refused, "abc"));
    memory().clearRefusals();
}

TEST_F(StringTest, WithoutAHostAllocationFailsQuietly)
{
    // With no interface set there is nothing to allocate from. Construction and appending then
    // both end in the empty state instead of failing loudly.
    Zendel::zdiSetZendelInterface(nullptr);
    zdString s("abc");
    EXPECT_EQ(s.c_str(), nullptr);
    s += "def";
    EXPECT_TRUE(s.isEmpty());
    // The interface is shared by all strings, so it is put back for whatever runs next.
    Zendel::zdiSetZendelInterface(&host);
}
} // namespace
