#pragma once
// Small text helpers of the play library: formatting into 65-byte name
// buffers (voice bank names and the like) and name equality.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
// The name buffer: 64 characters and a terminator.
constexpr uint32_t kPliStringSize = 65;

// printf-style formatting into buffer (bufferSize bytes), keeping at most
// kPliStringSize - 1 characters. Returns the number of characters written, or
// -1 with the buffer emptied when the text does not fit or cannot be
// formatted; a cut name would name another file.
int pliFormatString(char* buffer, uint32_t bufferSize, const char* format, ...) __attribute__((format(printf, 3, 4)));

// True when zdStringUtil::compare gives 0: exact, and a null text equals an
// empty one.
bool pliNameEquals(const char* a, const char* b);
} // namespace ZendelGame
