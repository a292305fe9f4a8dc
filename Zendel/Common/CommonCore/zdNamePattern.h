#pragma once
// Name patterns: how authored names are matched against the names of an enum
// dictionary (zdEnumDictionary.h) and of the input tables.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
// True for a null or an empty text.
bool isNullOrEmpty(const char* text);

// Matches text against pattern, where "?" stands for any one character and
// "*" for any run of characters, the empty run included. Other characters
// match when equal with ASCII case folded, with one exception: the character
// right after a run of wildcards that has swallowed characters must be
// exactly equal (case-sensitive). So "a*c" matches "Abc" but not "ABC", while
// "a*c" matches "AC" because the star swallowed nothing.
// Runs in time proportional to the pattern length times the text length.
// A null pattern or text reads as empty.
bool wildcardMatch(const char* pattern, const char* text);

// For a pattern holding "[0-9]+": true when text starts with the part of the
// pattern before it (ASCII case ignored) and goes on with a number that "%f"
// reads (so "slot[0-9]+" matches "Slot12"). Whatever follows "[0-9]+" in the
// pattern plays no part. False for a pattern without "[0-9]+", or for null.
bool matchNumberedName(const char* pattern, const char* text);
} // namespace CommonCore
