#pragma once
// puiReplaceValueTags: fills the value tags of a localised text. Each tag
// "@VALUE" followed by a decimal number n (from 1 to the number of values)
// becomes the n-th value; the tag is compared without regard to case. The
// first '@' that does not begin such a tag, or a number outside that range,
// ends the replacement: the rest of the text is kept as it is.

#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class puiComposedText;

// Replaces the tags of `text` in place and returns its length without the
// terminator (0 for an empty text). An attached text is left as it is.
uint32_t puiReplaceValueTags(CommonCore::zdUniString& text,
                             const CommonCore::zdVector<CommonCore::zdUniString>& values);
// The same for any numbered tag ("@RECIPE" with a list of recipe names).
uint32_t puiReplaceNumberedTags(CommonCore::zdUniString& text, const char16_t* tag,
                                const CommonCore::zdVector<CommonCore::zdUniString>& values);
// Adds text to out with its value tags filled from count terminated texts
// (a null value adds nothing), without a block of its own.
void puiComposeValueTags(puiComposedText& out, const char16_t* text, const char16_t* const* values, uint32_t count);
// The same with numbers for values, each written out in decimal.
void puiComposeValueTags(puiComposedText& out, const char16_t* text, const int32_t* numbers, uint32_t count);
} // namespace ZendelGame
