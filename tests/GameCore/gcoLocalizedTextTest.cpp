/*
 * Checks how gcoGetLocalizedText fills a caller's string from the host's localization service. A
 * known key gives its text and true; a missing or null key gives "@NULL" and false. The string's
 * own storage is reused when the new text fits, and a string over an external buffer keeps its
 * content. Without a valid host the result is empty.
 */
#include "support/HostFixture.h"

#include "Game/GameCore/gcoLocalizedText.h"

#include <string>
#include <utility>

namespace
{
using CommonCore::zdUniString;
using ZendelTest::HostTest;

// c_str may be null for a string without storage, which std::u16string cannot be built from, so
// null becomes an empty string.
std::u16string wide(const zdUniString& text) { return text.c_str() ? std::u16string(text.c_str()) : std::u16string(); }

TEST_F(HostTest, LocalizedTextFoundAndMissing)
{
    host.localization().setText("#GUI_OK", u"D'accord");
    zdUniString text(u"old");
    EXPECT_TRUE(ZendelGame::gcoGetLocalizedText("#GUI_OK", text));
    EXPECT_EQ(wide(text), u"D'accord");
    // The three characters of "old" have no room for the eight of "D'accord", so the string grows,
    // and to exactly the length needed.
    EXPECT_EQ(text.getCapacity(), text.getLength());

    EXPECT_FALSE(ZendelGame::gcoGetLocalizedText("#GUI_MISSING", text));
    EXPECT_EQ(wide(text), u"@NULL");
    EXPECT_FALSE(ZendelGame::gcoGetLocalizedText(nullptr, text));
    EXPECT_EQ(wide(text), u"@NULL");
    // The null key still reaches the host, as an empty one.
    EXPECT_EQ(host.localization().queries(), (std::vector<std::string>{"#GUI_OK", "#GUI_MISSING", ""}));
}

TEST_F(HostTest, LocalizedTextThatFitsTheRoomHeldTakesNoBlock)
{
    host.localization().setText("#GUI_LONG", u"Une longue phrase");
    host.localization().setText("#GUI_OK", u"OK");
    host.localization().setText("#GUI_EMPTY", u"");
    zdUniString text;
    // The longest text goes first, so the string holds room for 17 characters and each later text
    // must fit without a new block.
    ASSERT_TRUE(ZendelGame::gcoGetLocalizedText("#GUI_LONG", text));
    const uint64_t allocations = memory().allocationCount();
    const std::pair<const char*, std::u16string> cases[] = {
        {"#GUI_OK", u"OK"}, {"#GUI_EMPTY", u""}, {"#GUI_MISSING", u"@NULL"}, {"#GUI_LONG", u"Une longue phrase"}};
    for (const auto& [key, expected] : cases)
    {
        ZendelGame::gcoGetLocalizedText(key, text);
        EXPECT_EQ(wide(text), expected) << key;
    }
    EXPECT_EQ(memory().allocationCount(), allocations);
}

TEST_F(HostTest, LocalizedTextWithoutAValidHostIsEmpty)
{
    host.localization().setText("#GUI_OK", "OK");
    zdUniString text(u"old");
    host.setValid(false);
    EXPECT_FALSE(ZendelGame::gcoGetLocalizedText("#GUI_OK", text));
    host.setValid(true);
    // The old text is cleared, and no "@NULL" is put in its place.
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(HostTest, LocalizedTextLeavesAnExternalOutputAlone)
{
    host.localization().setText("#GUI_OK", "OK");
    char16_t buffer[8] = u"mine";
    zdUniString text(buffer, true, sizeof(buffer));
    // True only says that the key was found; the caller's buffer is not written.
    EXPECT_TRUE(ZendelGame::gcoGetLocalizedText("#GUI_OK", text));
    EXPECT_EQ(wide(text), u"mine");
}
} // namespace
