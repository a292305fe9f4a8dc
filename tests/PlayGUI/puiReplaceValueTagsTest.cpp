// Value tags of localised texts: "@VALUE" and a number from 1 take the values
// in order; the first '@' that begins no usable tag ends the replacement.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayGUI/puiReplaceValueTags.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using ReplaceValueTagsTest = ZendelTest::HostTest;

// Converts to a narrow string that EXPECT_EQ can compare and print. A null result becomes "",
// since a std::string must not be built from a null pointer.
std::string narrow(const CommonCore::zdUniString& text)
{
    CommonCore::zdString out;
    CommonCore::zdStringUtil::fromUniString(text.c_str(), out);
    return out.c_str() ? out.c_str() : "";
}

TEST_F(ReplaceValueTagsTest, TagsTakeTheirValuesUntilOneCannotBeFilled)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // With two values, number 3 is out of range and also keeps the later "@VALUE1" from being
    // filled. A value may be used more than once and out of order. The twenty-digit number exceeds
    // even 64 bits and must stay as text rather than wrap round to a usable index.
    const Case cases[] = {
        {"You gain @VALUE1 experience", "You gain 50 experience"},
        {"@VALUE2 of @VALUE1, again @VALUE2", "gold of 50, again gold"},
        {"plain text", "plain text"},
        {"@VALUE3 is out of range, @VALUE1 stays", "@VALUE3 is out of range, @VALUE1 stays"},
        {"@VALUE0 counts from one", "@VALUE0 counts from one"},
        {"@VALUE1 then mail@host and @VALUE2", "50 then mail@host and @VALUE2"}, // a stray '@' ends it
        {"@VALUE then @VALUE1", "@VALUE then @VALUE1"},                          // no number
        {"@VALUE1@VALUE2", "50gold"},
        {"@VALUE01", "50"}, // the number is decimal
        {"@VALUE99999999999999999999", "@VALUE99999999999999999999"},
    };
    // Tag numbers count from 1, so "@VALUE1" takes the element at index 0.
    CommonCore::zdVector<CommonCore::zdUniString> values;
    values.pushBack(CommonCore::zdUniString(u"50"));
    values.pushBack(CommonCore::zdUniString(u"gold"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CommonCore::zdUniString text;
        CommonCore::zdStringUtil::toUniString(c.text, text);
        uint32_t length = puiReplaceValueTags(text, values);
        EXPECT_EQ(narrow(text), c.expected);
        // The returned length counts UTF-16 units. It can be compared with the byte count because
        // the expected texts are plain ASCII.
        EXPECT_EQ(length, uint32_t(std::string(c.expected).size()));
    }

    CommonCore::zdUniString empty;
    EXPECT_EQ(puiReplaceValueTags(empty, values), 0u);
}

TEST_F(ReplaceValueTagsTest, AnAttachedTextIsLeftAsItIs)
{
    // The text is attached to this buffer, whose size is passed in bytes. Filling the tag would
    // give "x left", 6 units, which would fit, so lack of room is not what prevents it. The 12
    // returned is the unchanged length.
    char16_t buffer[32] = u"@VALUE1 left";
    CommonCore::zdUniString attached(buffer, true, sizeof(buffer));
    CommonCore::zdVector<CommonCore::zdUniString> values;
    values.pushBack(CommonCore::zdUniString(u"x"));
    EXPECT_EQ(puiReplaceValueTags(attached, values), 12u);
    EXPECT_EQ(std::u16string(buffer), u"@VALUE1 left");
}
} // namespace
