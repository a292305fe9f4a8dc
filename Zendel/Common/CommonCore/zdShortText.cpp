#include "Common/CommonCore/zdShortText.h"

#include <cstdio>

namespace CommonCore
{
int formatBoundedText(char* buffer, uint32_t bufferSize, uint32_t limit, const char* format, va_list args)
{
    const uint32_t size = bufferSize < limit ? bufferSize : limit;
    if (!buffer || size == 0)
        return -1;
    if (!format)
    {
        buffer[0] = '\0';
        return -1;
    }
    // vsnprintf answers the length the whole text would need (not -1 as some
    // C libraries do), so a text of size characters or more did not fit.
    const int written = vsnprintf(buffer, size, format, args);
    if (written < 0 || static_cast<uint32_t>(written) >= size)
    {
        buffer[0] = '\0';
        return -1;
    }
    return written;
}

int formatShortTextV(char* buffer, uint32_t bufferSize, const char* format, va_list args)
{
    return formatBoundedText(buffer, bufferSize, kShortTextSize, format, args);
}

int formatShortText(char* buffer, uint32_t bufferSize, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = formatShortTextV(buffer, bufferSize, format, args);
    va_end(args);
    return result;
}
} // namespace CommonCore
