/*
 * Checks wildcard matching, numbered-name matching and the name-to-value tables built on such
 * patterns. A slow recursive matcher written here acts as a second opinion: both matchers run over
 * each pair from a generated set of short patterns and texts, and must agree. Hand-written tables
 * cover the odd rules, such as when letter case counts. Other tests cover patterns with many
 * stars, patterns long enough to need host memory, and null or unknown names.
 */
#include "support/HostFixture.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdNamePattern.h"

#include <string>
#include <vector>

namespace
{
using ZendelTest::HostTest;

// The matcher as a direct backtracking walk: slow (exponential on some
// patterns) but plainly following the rules, so the automaton in the module
// can be checked against it on every small pattern and text.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Walks pattern p and text t together and calls itself only at a star, to try the rest of the
// pattern from a given text position. A match needs both strings used up at the end.
bool referenceMatch(const char* p, const char* t)
{
    bool holds = true;
    while (*p && *t && holds)
    {
        if (*p == '*')
        {
            // Takes a whole run of stars and question marks at once. Stars in a row act as one,
            // while each question mark uses up one text character.
            while (*p == '*' || *p == '?')
            {
                if (*p == '?')
                {
                    if (!*t)
                        break;
                    ++t;
                }
                ++p;
            }
            if (!*t)
            {
                while (*p == '*')
                    ++p;
                return *p == '\0';
            }
            // If the pattern ends after the star, c is the terminator. The scan below then runs to
            // the end of the text and reports a match.
            const char c = *p;
            // The first try, where the star swallows nothing, compares without regard to case.
            // Later tries start only where the text holds exactly c: "a*c" on "ABC" fails at B,
            // then finds no small c. On success p and t have not moved, and the outer loop walks
            // the rest again.
            while (!referenceMatch(p, t))
            {
                ++t;
                while (*t && *t != c)
                    ++t;
                if (!*t)
                    return *p == '\0';
            }
        }
        else if (*p == '?')
        {
            ++p;
            ++t;
        }
        else
        {
            holds = lowerAscii(*p) == lowerAscii(*t);
            ++p;
            ++t;
        }
    }
    // Stars left over at the end of the text match nothing.
    while (*p == '*')
        ++p;
    return holds && !*p && !*t;
}

// Appends every word up to maxLength, shortest first. The list must be empty on entry, as the
// first round extends whatever it holds.
void allWords(const std::string& alphabet, size_t maxLength, std::vector<std::string>& out)
{
    out.push_back("");
    size_t begin = 0;
    for (size_t length = 1; length <= maxLength; ++length)
    {
        // From begin to end lie the words of the previous length. The end is fixed before the loop
        // because the loop appends to the same list, and indices are used because growth may move
        // the elements.
        const size_t end = out.size();
        for (size_t i = begin; i < end; ++i)
            for (char c : alphabet)
                out.push_back(out[i] + c);
        begin = end;
    }
}

TEST(zdNamePattern, WildcardCases)
{
    struct Case
    {
        const char* pattern;
        const char* text;
        bool expected;
    };
    // In the row "a*b*C" on "abbc", taking the first b leaves "bc", where the second star would
    // need an exact capital C. Taking the second b leaves "c", which the star meets without
    // swallowing anything, so case is ignored and it matches.
    const Case cases[] = {
        {"a*c", "Abc", true},
        {"a*c", "ABC", false}, // the character after a swallowing star is exact
        {"a*c", "AC", true},   // ... but not when the star swallowed nothing
        {"a?c", "ac", false},
        {"a?c", "AbC", true},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
        {"*b", "b", true},
        {"*?", "", false},
        {"*?", "x", true},
        {"?*?", "x", false},
        {"a*", "a", true},
        {"RUN*", "runFast", true},
        {"*Fight*", "PreFightEnd", true},
        {"a*b*C", "abbc", true}, // only the second choice of the first star works
        {"*.zli", "library_item.zli", true},
        {"*.zli", "library_item.zlb", false},
        {nullptr, "", true},
        {"", nullptr, true},
        {"x", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonCore::wildcardMatch(c.pattern, c.text), c.expected)
            << "pattern '" << (c.pattern ? c.pattern : "(null)") << "' text '" << (c.text ? c.text : "(null)") << "'";
}

TEST(zdNamePattern, WildcardAgreesWithTheBacktrackingWalkOnEverySmallCase)
{
    std::vector<std::string> patterns;
    std::vector<std::string> texts;
    // That makes 3906 patterns and 364 texts, about 1.4 million pairs. Having both a and A brings
    // out the difference between exact and case-blind comparison.
    allWords("aAb*?", 5, patterns);
    allWords("aAb", 5, texts);
    size_t disagreements = 0;
    for (const std::string& pattern : patterns)
        for (const std::string& text : texts)
            if (CommonCore::wildcardMatch(pattern.c_str(), text.c_str()) !=
                referenceMatch(pattern.c_str(), text.c_str()))
            {
                // All disagreements are counted, but only the first nine are printed, to keep a
                // broken matcher from flooding the log.
                if (++disagreements < 10)
                {
                    ADD_FAILURE() << "pattern '" << pattern << "' text '" << text << "'";
                }
            }
    EXPECT_EQ(disagreements, 0u);
}

// A backtracking matcher never finishes this one.
TEST(zdNamePattern, WildcardStaysPolynomialOnManyStars)
{
    // The text has no b, so a backtracking matcher would try every way of placing 40 stars among
    // 2000 letters before giving up.
    std::string pattern;
    for (int i = 0; i < 40; ++i)
        pattern += "*a";
    pattern += "*b";
    const std::string text(2000, 'a');
    EXPECT_FALSE(CommonCore::wildcardMatch(pattern.c_str(), text.c_str()));
    EXPECT_TRUE(CommonCore::wildcardMatch(pattern.c_str(), (text + "b").c_str()));
}

TEST_F(HostTest, WildcardLongPatternUsesAHostBlockAndFailsWhenRefused)
{
    // The 300 question marks need at least 300 characters: 400 match and 299 do not.
    std::string pattern(300, '?');
    pattern.push_back('*');
    const std::string text(400, 'z');
    EXPECT_TRUE(CommonCore::wildcardMatch(pattern.c_str(), text.c_str()));
    EXPECT_FALSE(CommonCore::wildcardMatch(pattern.c_str(), text.substr(0, 299).c_str()));
    // From here on allocations are refused. The same text that matched above now gives false, so a
    // caller cannot tell lack of memory from a mismatch.
    memory().refuseFrom(1);
    EXPECT_FALSE(CommonCore::wildcardMatch(pattern.c_str(), text.c_str()));
}

TEST(zdNamePattern, NumberedNameCases)
{
    struct Case
    {
        const char* pattern;
        const char* text;
        bool expected;
    };
    // The part before the bracket is compared without regard to case, and a digit must follow it
    // in the text. A pattern with no bracket does not match even when its letters agree.
    const Case cases[] = {
        {"slot[0-9]+", "Slot12", true},
        {"slot[0-9]+", "slot", false},
        {"slot[0-9]+", "slotX", false},
        {"slot[0-9]+", "slo", false},
        {"slot[0-9]+_end", "slot3_other", true}, // the rest of the pattern plays no part
        {"[0-9]+", "42", true},
        {"slot", "slot1", false},
        {"slot[0-9]+", nullptr, false},
        {nullptr, "slot1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonCore::matchNumberedName(c.pattern, c.text), c.expected)
            << "pattern '" << (c.pattern ? c.pattern : "(null)") << "' text '" << (c.text ? c.text : "(null)") << "'";
}

TEST(zdNamePattern, NullOrEmpty)
{
    EXPECT_TRUE(CommonCore::isNullOrEmpty(nullptr));
    EXPECT_TRUE(CommonCore::isNullOrEmpty(""));
    EXPECT_FALSE(CommonCore::isNullOrEmpty(" "));
}

// Order matters, since the first fitting entry wins: "Walk" gives 3 and never 4. The entry with
// the null name ends the table, and its value is the answer for unknown names.
const CommonCore::zdEnumDictionaryEntry kStances[] = {
    {"NONE", 0}, {"SLOT[0-9]+", 1}, {"RUN*", 2}, {"Walk", 3}, {"Walk", 4}, {nullptr, -7},
};

TEST(zdEnumDictionary, LookupByNameFirstMatchWinsAndUnknownGivesTheClosingValue)
{
    struct Case
    {
        const char* name;
        int32_t value;
        bool found;
    };
    const Case cases[] = {
        {"none", 0, true}, {"slot25", 1, true}, {"RunFast", 2, true},
        {"WALK", 3, true}, {"Jump", -7, false}, {"", -7, false},
    };
    for (const Case& c : cases)
    {
        // Starts as the opposite of the expected result, so a lookup that forgot to write the flag
        // would fail.
        bool found = !c.found;
        const int32_t* value = CommonCore::findEnumValueByName(kStances, c.name, &found);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, c.value) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
    // The fallback is the closing pair's own word.
    EXPECT_EQ(CommonCore::findEnumValueByName(kStances, "Jump"), &kStances[5].value);
}

TEST(zdEnumDictionary, NullNameGivesTheFirstValueAndLeavesTheFlag)
{
    bool found = true;
    // With a null name the flag keeps whatever the caller put there, so it says nothing about this
    // lookup.
    EXPECT_EQ(CommonCore::findEnumValueByName(kStances, nullptr, &found), &kStances[0].value);
    EXPECT_TRUE(found);
}

TEST(zdEnumDictionary, NullDictionaryReadsAsEmpty)
{
    bool found = true;
    // Even without a table the result points at a readable zero, so callers may dereference it
    // unchecked; the flag is what reports the miss.
    const int32_t* value = CommonCore::findEnumValueByName(nullptr, "NONE", &found);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, 0);
    EXPECT_FALSE(found);
    ASSERT_NE(CommonCore::findEnumValueByName(nullptr, nullptr), nullptr);
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(nullptr), 0u);
    EXPECT_EQ(CommonCore::findEnumNameByValue(nullptr, 0), nullptr);
    EXPECT_EQ(CommonCore::findEnumIndexByValue(nullptr, 0), -1);
}

TEST(zdEnumDictionary, ReverseLookupsStopBeforeTheClosingPair)
{
    // The closing pair is neither counted nor found by value: -7 occurs only there, so the reverse
    // lookups give null and -1.
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(kStances), 5u);
    EXPECT_STREQ(CommonCore::findEnumNameByValue(kStances, 2), "RUN*");
    EXPECT_EQ(CommonCore::findEnumIndexByValue(kStances, 4), 4);
    EXPECT_EQ(CommonCore::findEnumNameByValue(kStances, -7), nullptr);
    EXPECT_EQ(CommonCore::findEnumIndexByValue(kStances, -7), -1);
}
} // namespace
