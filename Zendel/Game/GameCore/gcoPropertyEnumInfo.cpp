#include "Game/GameCore/gcoPropertyEnumInfo.h"

namespace ZendelGame
{
void gcoPropertyEnumInfo::init(Callback getterIn, Callback setterIn, uint32_t minimumIn, uint32_t maximumIn,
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
    minimum = maximum = static_cast<uint32_t>(dictionary[0].value);
    for (const CommonCore::zdEnumDictionaryEntry* entry = dictionary; entry->name; ++entry)
    {
        const uint32_t value = static_cast<uint32_t>(entry->value);
        if (value < minimum)
            minimum = value;
        if (value > maximum)
            maximum = value;
    }
}
} // namespace ZendelGame
