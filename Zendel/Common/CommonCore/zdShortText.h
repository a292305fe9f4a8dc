#pragma once
// Short texts: printf-style formatting of class names and labels into small
// fixed buffers. A result that does not fit empties the buffer instead of
// being cut: a cut class name would silently name another class.

#include "Common/CommonCore/zdTypes.h"

#include <cstdarg>

namespace CommonCore
{
// The short-text buffer: 128 characters and a terminator.
constexpr uint32_t kShortTextSize = 129;

// Formats into buffer, which holds bufferSize bytes; the text is limited to
// kShortTextSize - 1 characters even in a larger buffer. Returns the number of
// characters written, or -1 with buffer emptied when the text does not fit
// or cannot be formatted. Nothing is written to a null or zero-size buffer.
int formatShortText(char* buffer, uint32_t bufferSize, const char* format, ...) __attribute__((format(printf, 3, 4)));
int formatShortTextV(char* buffer, uint32_t bufferSize, const char* format, va_list args);

// The same rule for any limit: formats into buffer (bufferSize bytes), keeping
// at most min(bufferSize, limit) - 1 characters; -1 and an empty buffer when
// the text is longer. The building block of the fixed-size formatters.
int formatBoundedText(char* buffer, uint32_t bufferSize, uint32_t limit, const char* format, va_list args);
} // namespace CommonCore
