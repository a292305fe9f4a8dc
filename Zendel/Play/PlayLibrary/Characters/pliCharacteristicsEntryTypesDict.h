#pragma once
// pliCharacteristicsEntryTypesDict: the categories of the character sheet
// (a signed 32-bit value in the data libraries). A category is also the
// index of its page in the characteristics library.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliCharacteristicsEntryTypesDict : int32_t
{
    pliCharacteristicsEntryTypesDict_ATTRIBUTES = 0,
    pliCharacteristicsEntryTypesDict_FEATS = 1,
    pliCharacteristicsEntryTypesDict_REPUTATION = 2,
    // No category: never has blocks.
    pliCharacteristicsEntryTypesDict_NONE = 3,
};

// An unknown name reads as no category.
inline constexpr CommonCore::zdEnumDictionaryEntry pliCharacteristicsEntryTypesDictEnumDict[] = {
    {"ATTRIBUTES", pliCharacteristicsEntryTypesDict_ATTRIBUTES},
    {"FEATS", pliCharacteristicsEntryTypesDict_FEATS},
    {"REPUTATION", pliCharacteristicsEntryTypesDict_REPUTATION},
    {nullptr, pliCharacteristicsEntryTypesDict_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliCharacteristicsEntryTypesDict)
{
    return pliCharacteristicsEntryTypesDictEnumDict;
}
} // namespace ZendelGame
