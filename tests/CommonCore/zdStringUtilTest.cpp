/*
 * Checks the text helpers of zdStringUtil in their forms for plain buffers, zdString and
 * zdUniString. Tables of cases cover comparing, path editing and number parsing, while the
 * scanning helpers are chained, the pointer returned by one call being the input of the next. The
 * checks separate three kinds of outcome that callers must tell apart: a null result, an empty
 * text and a text left unchanged. The last test refuses memory and expects false together with an
 * untouched target.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdStringUtil.h"

#include <cstring>
#include <functional>
#include <string>

namespace
{
using CommonCore::zdString;
using CommonCore::zdUniString;
using ZendelTest::HostTest;
namespace su = CommonCore::zdStringUtil;

using StringUtilTest = HostTest;

std::string text(const char* s) { return s ? s : "<null>"; }
// Null is mapped to a visible word for the same reason as in the narrow form: std::u16string
// cannot be built from a null pointer.
std::u16string wide(const zdUniString& s) { return s.c_str() ? std::u16string(s.c_str()) : u"<null>"; }

TEST_F(StringUtilTest, CaseChangesTouchAsciiLettersOnly)
{
    // The '-' ends the hex escape. A digit or a letter from a to f in its place would be read as
    // part of the character code.
    char buffer[] = "AbZ\xC9-9";
    su::toLower(buffer);
    EXPECT_STREQ(buffer, "abz\xC9-9");
    su::toUpper(buffer);
    EXPECT_STREQ(buffer, "ABZ\xC9-9");
    char16_t wbuffer[] = u"A\u00c9z";
    su::toLower(wbuffer);
    EXPECT_EQ(std::u16string(wbuffer), u"a\u00c9z");
    // The cast chooses between the narrow and the wide overload; a null text is accepted and
    // nothing is done.
    su::toLower(static_cast<char*>(nullptr));
    zdString s("MiXeD");
    su::toUpper(s);
    EXPECT_EQ(text(s), "MIXED");
    zdUniString w(u"MiX");
    su::toLower(w);
    EXPECT_EQ(wide(w), u"mix");
    // '[' comes directly after 'Z' in ASCII, so a range test that is one too wide would change it.
    EXPECT_EQ(su::toLower('['), '[');
    EXPECT_EQ(su::toUpper(u'\u00e9'), u'\u00e9');
}

TEST_F(StringUtilTest, ComparisonRules)
{
    struct Case
    {
        const char* a;
        const char* b;
        // Null counts as an empty text, and the result is exactly -1, 0 or 1. Bytes compare as
        // unsigned, so "\xE9" (233) is above "a" (97).
        int compare;
        // Case is ignored and only the shorter length counts, so "ABC" and "abcd" give 0. For
        // "\xE9" against "a" the sign is the reverse of compare(), so the two orders must not be
        // mixed in one sorted list.
        int lowerPrefix;
        // A null prefix is accepted for a text that exists, but a null text starts with nothing,
        // not even "".
        bool startWith;
    } cases[] = {
        {nullptr, "", 0, 0, false},    {"", "a", -1, 0, false},       {"a", nullptr, 1, 0, true},
        {"abc", "abd", -1, -1, false}, {"ABC", "abcd", -1, 0, false}, {"abcd", "ab", 1, 0, true},
        {"\xE9", "a", 1, -1, false},   {"abc", "abc", 0, 0, true},    {nullptr, nullptr, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(text(c.a) + " / " + text(c.b));
        EXPECT_EQ(su::compare(c.a, c.b), c.compare);
        // Equality follows compare(), so null equals "" here, unlike zdString's own operator.
        EXPECT_EQ(su::isEqual(c.a, c.b), c.compare == 0);
        EXPECT_EQ(su::lowerComparePrefix(c.a, c.b), c.lowerPrefix);
        EXPECT_EQ(su::startWith(c.a, c.b), c.startWith);
    }
    EXPECT_TRUE(su::startWith(zdString("abc"), "ab"));
    EXPECT_TRUE(su::startWith(u"abc", u"ab"));
    EXPECT_FALSE(su::startWith(u"a", u"ab"));
}

TEST_F(StringUtilTest, PathEditing)
{
    // Forms with similar names differ: getFileName also lowers the case, giving "name.ext", while
    // getFileNameWithoutExtension keeps "Name". A dot before the last separator is no extension,
    // so "dir.x/a" stays whole. normalizeDirectory adds a final slash only where none stands, and
    // turns an empty string into "/".
    struct Case
    {
        const char* in;
        std::function<void(zdString&)> edit;
        const char* out;
    } cases[] = {
        {"a.b.c", [](zdString& s) { su::getExtension(s); }, ".c"},
        {"abc", [](zdString& s) { su::getExtension(s); }, "abc"},
        {"dir\\a.b", [](zdString& s) { su::removeExtension(s); }, "dir\\a"},
        {"dir.x/a", [](zdString& s) { su::removeExtension(s); }, "dir.x/a"},
        {"Dir\\Sub/Name.Ext", [](zdString& s) { su::getFileNameWithoutExtension(s); }, "Name"},
        {"Name", [](zdString& s) { su::getFileNameWithoutExtension(s); }, "Name"},
        {"Dir\\Sub\\Name.Ext", [](zdString& s) { su::getFileName(s); }, "name.ext"},
        {"Data\\Sub", [](zdString& s) { su::normalizeDirectory(s); }, "data/sub/"},
        {"Data/", [](zdString& s) { su::normalizeDirectory(s); }, "data/"},
        {nullptr, [](zdString& s) { su::normalizeDirectory(s); }, "/"},
        {"Data\\Sub", [](zdString& s) { su::normalizeDirectoryNoLowercase(s); }, "Data/Sub/"},
        {"A\\B", [](zdString& s) { su::normalizePathNoLowercase(s); }, "A/B"},
        {"a,b,c", [](zdString& s) { EXPECT_TRUE(su::truncateAfter(s, ',')); }, "a,"},
        {"abc", [](zdString& s) { EXPECT_FALSE(su::truncateAfter(s, ',')); }, "abc"},
        {"a-b-c-", [](zdString& s) { EXPECT_EQ(su::removeAllOf(s, '-'), 3); }, "abc"},
        {"  a b \t", [](zdString& s) { su::trim(s); }, "a b"},
        {"   ", [](zdString& s) { su::trim(s); }, ""},
        {"xaXaax", [](zdString& s) { EXPECT_EQ(su::removeAll(s, "a"), 3); }, "xXx"},
        {"key=value", [](zdString& s) { EXPECT_TRUE(su::truncateAfterText(s, "=")); }, "key="},
        {"key=value", [](zdString& s) { EXPECT_FALSE(su::truncateAfterText(s, "")); }, "key=value"},
        {"a\"b\"", [](zdString& s) { su::removeQuotes(s); }, "ab"},
        {"100%", [](zdString& s) { su::escapePercent(s); }, "100%%"},
        {"aXa", [](zdString& s) { su::replaceAll(s, "a", "aa"); }, "aaXaa"},
        {"\xE9t\xE9", [](zdString& s) { su::toAscii(s); }, "?t?"},
    };
    for (const Case& c : cases)
    {
        zdString s(c.in);
        c.edit(s);
        EXPECT_EQ(text(s), c.out) << text(c.in);
    }
    // The pointer form answers with the text behind the dot, "c", and null when there is no dot.
    // The string form above keeps the dot and leaves a text without one unchanged.
    EXPECT_EQ(text(su::getExtension("a.b.c")), "c");
    EXPECT_EQ(su::getExtension("abc"), nullptr);
    EXPECT_EQ(su::getExtension(""), nullptr);
    EXPECT_EQ(su::getExtension(static_cast<const char*>(nullptr)), nullptr);

    zdUniString path(u"Dir\\Name.ext");
    su::getFileNameWithoutExtension(path);
    EXPECT_EQ(wide(path), u"Name");
    char16_t buffer[] = u"Dir\\Name.ext";
    // The string works on the caller's array, whose size is passed in bytes: 13 characters of two
    // bytes make 26.
    zdUniString external(buffer, true, sizeof buffer);
    su::getFileNameWithoutExtension(external);
    EXPECT_EQ(wide(external), u"Dir\\Name"); // an external string loses only its extension
}

TEST_F(StringUtilTest, BufferFormsNeverWriteOutsideTheBuffer)
{
    // Room for four characters and the terminator, so "name" just fits.
    char small[5];
    EXPECT_TRUE(su::getFileNameWithoutExtension("dir/name.x", small, sizeof small));
    EXPECT_STREQ(small, "name");
    // False reports the cut, yet the buffer still receives the first four characters and a
    // terminator, so it can be read either way.
    EXPECT_FALSE(su::getFileNameWithoutExtension("dir\\longname.x", small, sizeof small));
    EXPECT_STREQ(small, "long");
    // ".x" has nothing before its dot. An empty name counts as failure, and the buffer is set to
    // "" so that the earlier name does not remain.
    EXPECT_FALSE(su::getFileNameWithoutExtension("dir/.x", small, sizeof small));
    EXPECT_STREQ(small, "");
    // With a size of zero there is no room even for a terminator, so nothing may be written.
    EXPECT_FALSE(su::getFileNameWithoutExtension("name", small, 0));
    EXPECT_FALSE(su::copyN(small, 0, "abc", 3));
    EXPECT_TRUE(su::copyN(small, 5, "abcd", 4));
    EXPECT_FALSE(su::copyN(small, 5, "abcdef", 6));
    EXPECT_STREQ(small, "abcd");
    char16_t wbuffer[3];
    // The size counts characters, not bytes: "abc" needs four with its terminator and three are
    // available.
    EXPECT_FALSE(su::toUniString("abc", wbuffer, 3));
    EXPECT_TRUE(su::toUniString("ab", wbuffer, 3));
    EXPECT_EQ(std::u16string(wbuffer), u"ab");
    EXPECT_FALSE(su::toUniString("ab", wbuffer, 0));
    EXPECT_FALSE(su::fromUniString(u"abc", small, 3));
    // A character with no single-byte form becomes '?', so each wide character still takes one
    // byte and the size check stays simple.
    EXPECT_TRUE(su::fromUniString(u"a\u4e2d", small, 3));
    EXPECT_STREQ(small, "a?");
    // The value returned is the length without the terminator: "-5" gives 2 and fills all three
    // places.
    EXPECT_EQ(su::intToWide(-5, wbuffer, 3), 2u);
    EXPECT_EQ(std::u16string(wbuffer), u"-5");
}

TEST_F(StringUtilTest, ConstantTextsAreNeverWritten)
{
    // Lives in read-only storage: any write would crash.
    static const char* const path = "Data\\Levels\\Map.zle";
    // Case and the direction of slashes are ignored. Both have to be evened out while comparing,
    // since the path cannot be rewritten in place.
    EXPECT_TRUE(su::pathContains(path, "levels/map"));
    EXPECT_TRUE(su::pathContains(path, "DATA\\LEVELS"));
    // Only the two slashes are interchangeable; a dot does not match a slash.
    EXPECT_FALSE(su::pathContains(path, "map/zle"));
    EXPECT_TRUE(su::pathContains(path, ""));
    EXPECT_FALSE(su::pathContains(nullptr, "a"));
    EXPECT_STREQ(path, "Data\\Levels\\Map.zle");
}

TEST_F(StringUtilTest, SearchingAndWholeTextTests)
{
    EXPECT_EQ(su::indexOf("abca", 'a'), 0);
    EXPECT_EQ(su::lastIndexOf("abca", 'a'), 3);
    EXPECT_EQ(su::lastIndexOf(u"abca", u'z'), -1);
    EXPECT_EQ(su::indexOfAny("abc", "xc"), 2);
    EXPECT_EQ(su::lastIndexOfAny(u"abcb", u"ab"), 3);
    EXPECT_FALSE(su::contains("abc", nullptr));
    EXPECT_TRUE(su::contains(u"abc", u"bc"));
    // Counting continues behind each match, so "aaaa" holds "aa" twice and not three times.
    EXPECT_EQ(su::countOccurrences("aaaa", "aa"), 2);
    EXPECT_EQ(su::countOccurrences(u"abab", u"b"), 2);
    EXPECT_TRUE(su::isBlankText(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(su::isBlankText("  \t"));
    EXPECT_FALSE(su::isBlankText(u" x"));
    EXPECT_TRUE(su::endsWith("abc", "bc"));
    EXPECT_FALSE(su::endsWith("bc", "abc"));
    EXPECT_TRUE(su::endsWith(u"abc", u"c"));
    EXPECT_TRUE(su::isBlank('\xE9')); // bytes from 128 up are blanks
    // The terminator must not count as a blank, or a loop that skips blanks would run past the end
    // of the text.
    EXPECT_FALSE(su::isBlank('\0'));
    EXPECT_TRUE(su::isPunctuation(u'\u2026'));
    EXPECT_TRUE(su::isPunctuation(u'|'));
    EXPECT_FALSE(su::isPunctuation(u'a'));

    struct Delimited
    {
        const char* text;
        int start;
        const char* open;
        const char* close;
        // The result is the position behind the closing mark, while begin and end are the first
        // and last positions inside. In "x(ab)y" that is 5, 2 and 3. Without a closing mark the
        // result is -1 and end is the text's length; without an opening one the range is 0 to -1.
        // A null closing mark means the opening one is used again.
        int result, begin, end;
    } cases[] = {
        {"x(ab)y", 0, "(", ")", 5, 2, 3}, {"x$ab$y", 0, "$", nullptr, 5, 2, 3}, {"x(ab", 0, "(", ")", -1, 2, 4},
        {"xab)", 0, "(", ")", -1, 0, -1}, {"(a)(bc)", 3, "(", ")", 7, 4, 5},
    };
    for (const Delimited& c : cases)
    {
        // Preset to a value no row expects, so a search that fails without setting both positions
        // is noticed.
        int begin = 99, end = 99;
        EXPECT_EQ(su::findDelimited(c.text, c.start, begin, end, c.open, c.close), c.result) << c.text;
        EXPECT_EQ(begin, c.begin) << c.text;
        EXPECT_EQ(end, c.end) << c.text;
    }
}

TEST_F(StringUtilTest, ScanningAndReading)
{
    const char* text1 = "  one two\tthree";
    EXPECT_STREQ(su::skipBlanks(text1), "one two\tthree");
    EXPECT_STREQ(su::nextWord(su::skipBlanks(text1)), "two\tthree");
    EXPECT_STREQ(su::skipPast("a=b=c", '='), "b=c");
    // A missing character leads to the terminator, not to null, so the result can be read without
    // a check.
    EXPECT_STREQ(su::skipPast("abc", '='), "");
    const char* begin = nullptr;
    const char* end = nullptr;
    const char* next = su::nextToken("ab;cd", ';', begin, end);
    EXPECT_EQ(std::string(begin, end), "ab");
    EXPECT_STREQ(next, "cd");
    // Null marks the last token, but begin and end still describe it. A loop therefore has to use
    // the token before it tests the pointer.
    EXPECT_EQ(su::nextToken(next, ';', begin, end), nullptr);
    EXPECT_EQ(std::string(begin, end), "cd");

    zdString word("stale");
    // Leading blanks are skipped and the blank behind the word is left in place, so the rest can
    // go straight into the next call.
    const char* rest = su::readWord(text1, word);
    EXPECT_EQ(text(word), "one");
    EXPECT_STREQ(rest, " two\tthree");
    // A null input also empties the target; otherwise the word from the previous call would be
    // taken for a new one.
    EXPECT_EQ(su::readWord(nullptr, word), nullptr);
    EXPECT_EQ(word.c_str(), nullptr);

    zdString field;
    // The field read is the one behind the first separator, and the pointer returned is its start.
    // Passing that pointer on moves one field further: "a,b,c" reads "b" and returns "b,c".
    EXPECT_STREQ(su::readField(",a,b", ',', field), "a,b");
    EXPECT_EQ(text(field), "a");
    EXPECT_STREQ(su::readField("a,b,c", ',', field), "b,c");
    EXPECT_EQ(text(field), "b");
    EXPECT_EQ(su::readField(nullptr, ',', field), nullptr);

    zdString line;
    const char* lines = "first\nsecond";
    const char* after = su::readLine(lines, line);
    EXPECT_EQ(text(line), "first");
    after = su::readLine(after, line);
    EXPECT_EQ(text(line), "second");
    // The last line needs no newline. The end shows only on the call after it, so a loop stops on
    // the null result.
    EXPECT_EQ(su::readLine(after, line), nullptr);
    EXPECT_STREQ(su::readUntil("k=v\nx", '=', line), "v\nx");
    EXPECT_EQ(text(line), "k");

    zdUniString wline;
    const char16_t* wafter = su::readLine(u"ab\ncd", wline);
    EXPECT_EQ(wide(wline), u"ab");
    // The end is reached two characters on, at the terminator, and the pointer is still not null.
    // Reading from an empty text gives null, which ends a loop.
    EXPECT_EQ(su::readWord(wafter, wline), wafter + 2);
    EXPECT_EQ(wide(wline), u"cd");
    EXPECT_EQ(su::readWord(u"", wline), nullptr);

    const char* range = "  ab  ";
    const char* rb = range;
    const char* re = range + strlen(range);
    // Only the two pointers move and the text is not written, so this also works on constant
    // texts.
    su::trimRange(rb, re);
    EXPECT_EQ(std::string(rb, re), "ab");

    char edit[] = "a-b-c.txt";
    su::removeChar(edit, '-');
    EXPECT_STREQ(edit, "abc.txt");
    EXPECT_TRUE(su::cutSuffix(edit, ".txt"));
    EXPECT_STREQ(edit, "abc");
    // A suffix longer than the text, four characters against three, is refused before its start
    // would fall in front of the buffer.
    EXPECT_FALSE(su::cutSuffix(edit, "abcd"));
}

TEST_F(StringUtilTest, ConversionParsingCountingAndSplitting)
{
    zdUniString w;
    // Each byte is widened by its value, so 0xE9 becomes U+00E9. The way back loses what does not
    // fit a byte and puts '?' there.
    ASSERT_TRUE(su::toUniString("a\xE9", w));
    EXPECT_EQ(wide(w), u"a\u00e9");
    zdString n;
    ASSERT_TRUE(su::fromUniString(u"ab\u4e2dcd", n));
    EXPECT_EQ(text(n), "ab?cd");
    ASSERT_TRUE(su::fromUniString(u"abcd", n, 2));
    EXPECT_EQ(text(n), "ab");
    zdUniString r(u"aXa");
    ASSERT_TRUE(su::replaceAll(r, u"a", u"aa"));
    EXPECT_EQ(wide(r), u"aaXaa");

    // Commas and semicolons both separate, and the number of values must match exactly. One too
    // few, one too many or a trailing separator makes the call fail.
    struct FloatCase
    {
        const char* text;
        int count;
        bool ok;
    } floats[] = {
        {"1, 2, 3", 3, true}, {"1;2", 3, false},   {"1;2;3;4", 3, false}, {"", 3, false},
        {"1;2;3;4", 4, true}, {"1;x;3", 3, false}, {"1;2;3;", 3, false},
    };
    for (const FloatCase& c : floats)
    {
        // The preset of -1 shows whether a failed parse wrote anything. In "1;x;3" the first value
        // is readable, so results may be stored only once all of them are known to be good.
        float out[4] = {-1, -1, -1, -1};
        bool ok = c.count == 3 ? su::parse3Floats(c.text, out) : su::parse4Floats(c.text, out);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (ok)
        {
            EXPECT_EQ(out[0], 1.0f);
            EXPECT_EQ(out[c.count - 1], static_cast<float>(c.count));
        }
        else
        {
            EXPECT_EQ(out[0], -1.0f) << "output left alone: " << c.text;
        }
    }
    float f = 0;
    int i = 0;
    bool b = false;
    EXPECT_TRUE(su::parseFloat(" 1.5 ", f));
    EXPECT_EQ(f, 1.5f);
    // Blanks between the sign and the digits are accepted.
    EXPECT_TRUE(su::parseInt("- 12", i));
    EXPECT_EQ(i, -12);
    EXPECT_FALSE(su::parseInt("x", i));
    EXPECT_TRUE(su::parseBool(" TRUE", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(su::parseBool("yes", b));
    // The refused word leaves the earlier value in place.
    EXPECT_TRUE(b);

    EXPECT_EQ(su::countLines(static_cast<const char*>(nullptr)), 0);
    // The narrow form counts newlines plus one, so an empty text is one line and "a\nb\n" is
    // three. The wide form gives 0 for an empty text, so the two cannot be swapped freely.
    EXPECT_EQ(su::countLines(""), 1);
    EXPECT_EQ(su::countLines("a\nb\n"), 3);
    EXPECT_EQ(su::countLines(u""), 0);
    EXPECT_EQ(su::countLines(u"a\nb"), 2);

    CommonCore::zdVector<zdString> tokens;
    // A leading separator and two in a row each give an empty token, but the trailing one adds
    // nothing: "", "a", "" and "b".
    ASSERT_TRUE(su::split(";a;;b;", ';', tokens));
    ASSERT_EQ(tokens.getCount(), 4);
    EXPECT_TRUE(tokens[0].isEmpty());
    EXPECT_EQ(text(tokens[1]), "a");
    EXPECT_TRUE(tokens[2].isEmpty());
    EXPECT_EQ(text(tokens[3]), "b");
    std::string longToken(300, 'x');
    CommonCore::zdVector<zdString> one;
    ASSERT_TRUE(su::split(longToken.c_str(), ';', one));
    ASSERT_EQ(one.getCount(), 1);
    // A token is cut at 255 characters while the call still reports success, so the loss does not
    // show in the result.
    EXPECT_EQ(one[0].len(), 255u);
}

TEST_F(StringUtilTest, RefusedMemoryLeavesTheTextAsItWas)
{
    struct Case
    {
        const char* name;
        // All four operations need memory, even changeExtension, whose new extension is as long as
        // the old one.
        std::function<bool(zdString&)> op;
    } cases[] = {
        {"changeExtension", [](zdString& s) { return su::changeExtension(s, ".zlb"); }},
        {"normalizeDirectory", [](zdString& s) { return su::normalizeDirectory(s); }},
        {"replaceAll", [](zdString& s) { return su::replaceAll(s, "\\", "//"); }},
        {"fromUniString", [](zdString& s) { return su::fromUniString(u"wide", s); }},
    };
    for (const Case& c : cases)
    {
        zdString s("Dir\\File.zli");
        memory().refuseFrom(1);
        EXPECT_FALSE(c.op(s)) << c.name;
        memory().clearRefusals();
        // The backslash and the capitals must still be there, so normalizeDirectory may not start
        // converting in place before it has room for the added slash.
        EXPECT_EQ(text(s), "Dir\\File.zli") << c.name;
    }
    zdUniString w(u"a");
    memory().refuseFrom(1);
    EXPECT_FALSE(su::toUniString("abc", w));
    EXPECT_FALSE(su::replaceAll(w, u"a", u"bb"));
    memory().clearRefusals();
    // Both wide operations were refused, and neither may have emptied the target first.
    EXPECT_EQ(wide(w), u"a");
}
} // namespace
