/*
 * Translates between enumeration names and values by scanning an array up to the entry whose name
 * is null. A null dictionary is first swapped for a shared empty one, so the scans need no test of
 * their own. Searches by value ignore patterns, so the name they return may be pattern text such
 * as "RUN*".
 */
#include "Common/CommonCore/zdEnumDictionary.h"

#include "Common/CommonCore/zdNamePattern.h"

namespace CommonCore
{
namespace
{
// What a missing dictionary reads as: no entries, closing value 0.
const zdEnumDictionaryEntry kEmptyDictionary[] = {{nullptr, 0}};

inline const zdEnumDictionaryEntry* orEmpty(const zdEnumDictionaryEntry* dictionary)
{
    return dictionary ? dictionary : kEmptyDictionary;
}
} // namespace

const int32_t* findEnumValueByName(const zdEnumDictionaryEntry* dictionary, const char* name, bool* found)
{
    const zdEnumDictionaryEntry* entry = orEmpty(dictionary);
    if (!name)
        return &entry->value;
    bool matched = false;
    for (; entry->name; ++entry)
    {
        // The entry's name is the pattern and goes first; wildcards in the searched name are not
        // meant to act.
        if (matchNumberedName(entry->name, name) || wildcardMatch(entry->name, name))
        {
            matched = true;
            break;
        }
    }
    if (found)
        *found = matched;
    // After a failed scan, entry rests on the closing pair, so one return serves both outcomes.
    return &entry->value;
}

const char* findEnumNameByValue(const zdEnumDictionaryEntry* dictionary, int32_t value)
{
    for (const zdEnumDictionaryEntry* entry = orEmpty(dictionary); entry->name; ++entry)
        if (entry->value == value)
            return entry->name;
    return nullptr;
}

int32_t findEnumIndexByValue(const zdEnumDictionaryEntry* dictionary, int32_t value)
{
    int32_t index = 0;
    for (const zdEnumDictionaryEntry* entry = orEmpty(dictionary); entry->name; ++entry, ++index)
        if (entry->value == value)
            return index;
    return -1;
}

uint32_t getEnumDictionaryCount(const zdEnumDictionaryEntry* dictionary)
{
    uint32_t count = 0;
    for (const zdEnumDictionaryEntry* entry = orEmpty(dictionary); entry->name; ++entry)
        ++count;
    return count;
}
} // namespace CommonCore
