#pragma once
// Enum dictionaries: the names of an enumeration, by which authored data and
// the editor name its values.
//
// A dictionary is a static array of {name, value} pairs closed by a pair whose
// name is null. The closing pair's value is what a lookup of an unknown name
// gives, so each enumeration chooses what an unknown name reads as:
//
//     static const CommonCore::zdEnumDictionaryEntry kStanceNames[] = {
//         {"NONE", 0},
//         {"SLOT[0-9]+", 1}, // "Slot1", "slot25", ...
//         {"RUN*", 2},       // "RUN", "RunFast", ...
//         {nullptr, -1},     // an unknown name reads as -1
//     };
//
//     bool found = false;
//     int32_t stance = *CommonCore::findEnumValueByName(kStanceNames, "slot3", &found); // 1, found
//     stance = *CommonCore::findEnumValueByName(kStanceNames, "Jump", &found);          // -1, not found
//
// The names of a dictionary may be patterns, tried in order, first match wins:
// - a prefix followed by "[0-9]+": matches the prefix (any letter case)
//   followed by a number (see matchNumberedName);
// - "*" (any run of characters) and "?" (any one character); other characters
//   compare with ASCII case folded (see wildcardMatch).
// A plain name is a pattern without wildcards, so it matches ignoring case.
//
// Every function here accepts a null dictionary: it reads as an empty one
// whose closing value is 0.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
struct zdEnumDictionaryEntry
{
    const char* name;
    int32_t value;
};

// The value word of the first entry whose name (as a pattern) matches name,
// or the closing pair's value word when none does; *found (when given) tells
// which. A null name gives the first entry's value word and leaves *found
// alone. Never null: a null dictionary gives a shared constant 0.
const int32_t* findEnumValueByName(const zdEnumDictionaryEntry* dictionary, const char* name, bool* found = nullptr);

// The name of the first entry holding value, or null when no entry (the
// closing pair excluded) does.
const char* findEnumNameByValue(const zdEnumDictionaryEntry* dictionary, int32_t value);

// Position of the first entry holding value, or -1 when no entry (the closing
// pair excluded) does. The editor shows an enumeration as this position.
int32_t findEnumIndexByValue(const zdEnumDictionaryEntry* dictionary, int32_t value);

// Number of entries before the closing pair (0 for null).
uint32_t getEnumDictionaryCount(const zdEnumDictionaryEntry* dictionary);
} // namespace CommonCore
