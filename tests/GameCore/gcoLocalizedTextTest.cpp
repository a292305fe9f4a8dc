#include "support/HostFixture.h"

#include "Game/GameCore/gcoLocalizedText.h"

#include <string>

namespace
{
using CommonCore::zdUniString;
using ZendelTest::HostTest;

std::u16string wide(const zdUniString& text) { return text.c_str() ? std::u16string(text.c_str()) : std::u16string(); }

TEST_F(HostTest, LocalizedTextFoundAndMissing)
{
    host.localization().setText("#GUI_OK", u"D'accord");
    zdUniString text(u"old");
    EXPECT_TRUE(ZendelGame::gcoGetLocalizedText("#GUI_OK", text));
    EXPECT_EQ(wide(text), u"D'accord");
    EXPECT_EQ(text.getCapacity(), text.getLength());

    EXPECT_FALSE(ZendelGame::gcoGetLocalizedText("#GUI_MISSING", text));
    EXPECT_EQ(wide(text), u"@NULL");
    EXPECT_FALSE(ZendelGame::gcoGetLocalizedText(nullptr, text));
    EXPECT_EQ(wide(text), u"@NULL");
    EXPECT_EQ(host.localization().queries(), (std::vector<std::string>{"#GUI_OK", "#GUI_MISSING", ""}));
}

TEST_F(HostTest, LocalizedTextWithoutAValidHostIsEmpty)
{
    host.localization().setText("#GUI_OK", "OK");
    zdUniString text(u"old");
    host.setValid(false);
    EXPECT_FALSE(ZendelGame::gcoGetLocalizedText("#GUI_OK", text));
    host.setValid(true);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(HostTest, LocalizedTextLeavesAnExternalOutputAlone)
{
    host.localization().setText("#GUI_OK", "OK");
    char16_t buffer[8] = u"mine";
    zdUniString text(buffer, true, sizeof(buffer));
    EXPECT_TRUE(ZendelGame::gcoGetLocalizedText("#GUI_OK", text));
    EXPECT_EQ(wide(text), u"mine");
}
} // namespace
