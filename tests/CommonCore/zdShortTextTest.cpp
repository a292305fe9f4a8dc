/*
 * Checks a printf-style formatter that writes a short text into the caller's buffer and returns
 * its length, or -1 with an emptied buffer when the text does not fit. Two limits apply together,
 * the given buffer size and a fixed maximum of 128 characters.
 */
#include "Common/CommonCore/zdShortText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(zdShortText, KeepsTextsThatFitAndEmptiesTheOthers)
{
    struct Case
    {
        size_t length;
        int expected;
    };
    // 128 characters fit the 129-byte buffer; one more does not, nor do 200.
    const Case cases[] = {{0, 0}, {13, 13}, {128, 128}, {129, -1}, {200, -1}};
    for (const Case& c : cases)
    {
        char buffer[CommonCore::kShortTextSize];
        // The buffer starts without a terminator, so reading it as a string below works only if
        // the call wrote one, also on failure.
        memset(buffer, 'x', sizeof(buffer));
        const std::string text(c.length, 'a');
        EXPECT_EQ(CommonCore::formatShortText(buffer, sizeof(buffer), "%s", text.c_str()), c.expected) << c.length;
        EXPECT_EQ(std::string(buffer), c.expected < 0 ? std::string() : text) << c.length;
    }
}

TEST(zdShortText, BuildsClassNames)
{
    char buffer[CommonCore::kShortTextSize];
    // 13 characters of prefix and 12 of name.
    EXPECT_EQ(CommonCore::formatShortText(buffer, sizeof(buffer), "pliComAction_%s", "LaunchDialog"), 25);
    EXPECT_STREQ(buffer, "pliComAction_LaunchDialog");
}

TEST(zdShortText, RespectsASmallerBufferAndTheLimitInALargerOne)
{
    // Guard bytes after a small buffer must stay untouched.
    char small[12];
    memset(small, '#', sizeof(small));
    // Size 8 holds seven characters and the terminator, so the eighth character below is one too
    // many.
    EXPECT_EQ(CommonCore::formatShortText(small, 8, "%s", "abcdefg"), 7);
    EXPECT_STREQ(small, "abcdefg");
    EXPECT_EQ(CommonCore::formatShortText(small, 8, "%s", "abcdefgh"), -1);
    EXPECT_EQ(small[0], '\0');
    EXPECT_EQ(small[8], '#');

    char large[300];
    const std::string text(150, 'b');
    // The text would fit these 300 bytes, but it passes the fixed limit.
    EXPECT_EQ(CommonCore::formatShortText(large, sizeof(large), "%s", text.c_str()), -1);
    EXPECT_EQ(large[0], '\0');
}

TEST(zdShortText, RefusesMissingBufferOrFormat)
{
    char buffer[4] = {'z', 'z', 'z', 'z'};
    EXPECT_EQ(CommonCore::formatShortText(nullptr, 129, "%d", 1), -1);
    // With size 0 not even a terminator may be written, so the buffer keeps its z. A missing
    // format with room available empties it instead.
    EXPECT_EQ(CommonCore::formatShortText(buffer, 0, "%d", 1), -1);
    EXPECT_EQ(buffer[0], 'z');
    const char* noFormat = nullptr;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
    EXPECT_EQ(CommonCore::formatShortText(buffer, sizeof(buffer), noFormat), -1);
#pragma GCC diagnostic pop
    EXPECT_EQ(buffer[0], '\0');
}
} // namespace
