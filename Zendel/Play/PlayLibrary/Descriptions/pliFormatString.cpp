/*
 * Forwards printf-style formatting and name comparison to the common text helpers.
 */
#include "Play/PlayLibrary/Descriptions/pliFormatString.h"

#include "Common/CommonCore/zdShortText.h"
#include "Common/CommonCore/zdStringUtil.h"

namespace ZendelGame
{
int pliFormatString(char* buffer, uint32_t bufferSize, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // kPliStringSize is passed along with bufferSize, so a larger buffer does not raise the
    // 64-character limit.
    const int result = CommonCore::formatBoundedText(buffer, bufferSize, kPliStringSize, format, args);
    va_end(args);
    return result;
}

bool pliNameEquals(const char* a, const char* b) { return CommonCore::zdStringUtil::compare(a, b) == 0; }
} // namespace ZendelGame
