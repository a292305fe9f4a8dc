/*
 * Stores a property's callbacks and range words, then lets a dictionary, when there is one,
 * replace the range by the extremes of its values.
 */
#include "Game/GameCore/gcoPropertyEnumInfo.h"

namespace ZendelGame
{
void gcoPropertyEnumInfo::init(Callback getterIn, Callback setterIn, uintptr_t minimumIn, uint32_t maximumIn,
                               uintptr_t extraIn, const CommonCore::zdEnumDictionaryEntry* dictionaryIn)
{
    getter = getterIn;
    setter = setterIn;
    minimum = minimumIn;
    maximum = maximumIn;
    extra = extraIn;
    dictionary = dictionaryIn;
    if (!dictionary)
        return;
    // The first entry (the closing pair for an empty dictionary) seeds the range.
    uint32_t low = static_cast<uint32_t>(dictionary[0].value);
    uint32_t high = low;
    for (const CommonCore::zdEnumDictionaryEntry* entry = dictionary; entry->name; ++entry)
    {
        // The unsigned view puts negative values at the top: -1, 0 and 3 give the range 0 to
        // 0xFFFFFFFF.
        const uint32_t value = static_cast<uint32_t>(entry->value);
        if (value < low)
            low = value;
        if (value > high)
            high = value;
    }
    minimum = low;
    maximum = high;
}
} // namespace ZendelGame
