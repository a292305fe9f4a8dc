/*
 * Scans a text once from left to right: the stretch before each '@' is copied, the tag's value is
 * added through a callback, and the scan goes on after the tag's digits. The public functions
 * differ in where the values come from and where the result goes: one pair rewrites a string by
 * way of a temporary composed text, the other adds straight to the caller's. Added values are not
 * scanned again, so a value that itself contains a tag stays as written.
 */
#include "Play/PlayGUI/puiReplaceValueTags.h"

#include "Play/PlayGUI/puiComposedText.h"

namespace ZendelGame
{
namespace
{
char16_t replaceValueTagsUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// The value number of a tag at `at`, and the position after it; false when
// no tag starts there.
bool readTag(const char16_t* at, const char16_t* tag, uint32_t& number, const char16_t*& after)
{
    // The end of the text counts as a mismatch, so a text that stops inside a tag is not read past
    // its terminator.
    for (; *tag; ++at, ++tag)
        if (!*at || replaceValueTagsUpper(*at) != replaceValueTagsUpper(*tag))
            return false;
    const char16_t* digit = at;
    if (*digit < u'0' || *digit > u'9')
        return false;
    uint64_t value = 0;
    for (; *digit >= u'0' && *digit <= u'9'; ++digit)
    {
        value = value * 10 + uint32_t(*digit - u'0');
        // Held one past the 32-bit maximum, so that the next step times ten still fits in 64 bits.
        // "@VALUE4294967297" thus ends as number 0, which the caller rejects as out of range.
        if (value > 0xFFFFFFFFu)
            value = 0xFFFFFFFFu + uint64_t(1); // stays out of range, however long
    }
    number = value > 0xFFFFFFFFu ? 0u : uint32_t(value);
    after = digit;
    return true;
}

// Adds text to result with its numbered tags filled; valueAt(result, i)
// adds the i-th value (from 0) of count.
template <class ValueAt>
void composeNumberedTags(puiComposedText& result, const char16_t* text, const char16_t* tag, uint32_t count,
                         const ValueAt& valueAt)
{
    const char16_t* cursor = text;
    while (*cursor)
    {
        const char16_t* at = cursor;
        while (*at && *at != u'@')
            ++at;
        result.add(cursor, uint32_t(at - cursor));
        if (!*at)
        {
            cursor = at;
            break;
        }
        uint32_t number = 0;
        const char16_t* after = nullptr;
        // With two values, "@VALUE1 of @VALUE3" gives the first value and then " of @VALUE3"
        // unchanged: the cursor stays on the '@' and the final add copies from there.
        if (!readTag(at, tag, number, after) || number < 1 || number > count)
        {
            cursor = at; // the rest stays as it is
            break;
        }
        valueAt(result, number - 1);
        cursor = after;
    }
    result.add(cursor, CommonCore::zdUniString::textLength(cursor));
}
} // namespace

uint32_t puiReplaceValueTags(CommonCore::zdUniString& text, const CommonCore::zdVector<CommonCore::zdUniString>& values)
{
    return puiReplaceNumberedTags(text, u"@VALUE", values);
}

uint32_t puiReplaceNumberedTags(CommonCore::zdUniString& text, const char16_t* tag,
                                const CommonCore::zdVector<CommonCore::zdUniString>& values)
{
    if (text.isEmpty())
        return 0;
    if (text.isExternal())
        return text.len();

    // Built apart from text, because the scan still reads text's own characters; they are replaced
    // only once it has ended.
    puiComposedText result;
    composeNumberedTags(result, text.c_str(), tag, uint32_t(values.getCount()),
                        [&](puiComposedText& out, uint32_t index) { out.add(values[int32_t(index)]); });
    result.storeIn(text);
    return text.len();
}

void puiComposeValueTags(puiComposedText& out, const char16_t* text, const char16_t* const* values, uint32_t count)
{
    if (text)
        composeNumberedTags(out, text, u"@VALUE", count,
                            [&](puiComposedText& into, uint32_t index) { into.add(values[index]); });
}

void puiComposeValueTags(puiComposedText& out, const char16_t* text, const int32_t* numbers, uint32_t count)
{
    if (text)
        composeNumberedTags(out, text, u"@VALUE", count,
                            [&](puiComposedText& into, uint32_t index) { into.addInt(numbers[index]); });
}
} // namespace ZendelGame
