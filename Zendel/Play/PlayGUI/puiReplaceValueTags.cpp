#include "Play/PlayGUI/puiReplaceValueTags.h"

namespace ZendelGame
{
namespace
{
constexpr char16_t kTag[] = u"@VALUE";
constexpr uint32_t kTagLength = 6;

// The value number of a tag at `at`, and the position after it; false when
// no tag starts there.
bool readTag(const char16_t* at, uint32_t& number, const char16_t*& after)
{
    for (uint32_t i = 0; i < kTagLength; ++i)
        if (at[i] != kTag[i])
            return false;
    const char16_t* digit = at + kTagLength;
    if (*digit < u'0' || *digit > u'9')
        return false;
    uint64_t value = 0;
    for (; *digit >= u'0' && *digit <= u'9'; ++digit)
    {
        value = value * 10 + uint32_t(*digit - u'0');
        if (value > 0xFFFFFFFFu)
            value = 0xFFFFFFFFu + uint64_t(1); // stays out of range, however long
    }
    number = value > 0xFFFFFFFFu ? 0u : uint32_t(value);
    after = digit;
    return true;
}
} // namespace

uint32_t puiReplaceValueTags(CommonCore::zdUniString& text, const CommonCore::zdVector<CommonCore::zdUniString>& values)
{
    if (text.isEmpty())
        return 0;
    if (text.isExternal())
        return text.len();

    CommonCore::zdUniString result;
    const char16_t* cursor = text.c_str();
    while (*cursor)
    {
        const char16_t* at = cursor;
        while (*at && *at != u'@')
            ++at;
        result.append(cursor, int(at - cursor));
        if (!*at)
        {
            cursor = at;
            break;
        }
        uint32_t number = 0;
        const char16_t* after = nullptr;
        if (!readTag(at, number, after) || number < 1 || number > uint32_t(values.getCount()))
        {
            cursor = at; // the rest stays as it is
            break;
        }
        result.append(values[int32_t(number - 1)]);
        cursor = after;
    }
    result.append(cursor);
    text.set(result.c_str());
    return text.len();
}
} // namespace ZendelGame
