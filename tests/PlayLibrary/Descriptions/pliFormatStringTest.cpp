/*
 * Exercises the bounded text formatter, which keeps a text whole up to 64 characters or drops it
 * entirely, and the name comparison that treats null as an empty string.
 */
#include "Play/PlayLibrary/Descriptions/pliFormatString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
TEST(pliFormatString, KeepsUpTo64CharactersAndEmptiesLongerTexts)
{
    struct Case
    {
        size_t length;
        int expected;
    };
    const Case cases[] = {{0, 0}, {64, 64}, {65, -1}, {200, -1}};
    for (const Case& c : cases)
    {
        // Four bytes longer than the limit, and the full size is passed, so the '#' left just past
        // byte 64 shows that the limit holds even when the caller offers more room.
        char buffer[ZendelGame::kPliStringSize + 4];
        memset(buffer, '#', sizeof(buffer));
        const std::string text(c.length, 'v');
        EXPECT_EQ(ZendelGame::pliFormatString(buffer, sizeof(buffer), "%s", text.c_str()), c.expected);
        EXPECT_EQ(std::string(buffer), c.expected < 0 ? std::string() : text);
        EXPECT_EQ(buffer[ZendelGame::kPliStringSize], '#') << "wrote past the 65-byte limit";
    }
}

TEST(pliFormatString, VoiceBankName)
{
    char buffer[ZendelGame::kPliStringSize];
    // The result is the length without the terminator: 10 + 4 + 1 + 5 + 4 = 24.
    EXPECT_EQ(ZendelGame::pliFormatString(buffer, sizeof(buffer), "bk_voices_%s_%s.pgz", "Kara", "Intro"), 24);
    EXPECT_STREQ(buffer, "bk_voices_Kara_Intro.pgz");
}

TEST(pliNameEquals, ExactAndNullEqualsEmpty)
{
    EXPECT_TRUE(ZendelGame::pliNameEquals("abc", "abc"));
    EXPECT_FALSE(ZendelGame::pliNameEquals("abc", "ABC"));
    EXPECT_TRUE(ZendelGame::pliNameEquals(nullptr, ""));
    EXPECT_FALSE(ZendelGame::pliNameEquals(nullptr, "a"));
}
} // namespace
