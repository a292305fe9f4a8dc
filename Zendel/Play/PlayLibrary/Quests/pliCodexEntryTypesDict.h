#pragma once
// pliCodexEntryTypesDict: the categories of the codex. The value 3, after
// the last name, means no category.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliCodexEntryTypesDict : int32_t
{
    pliCodexEntryTypesDict_FIGHTS = 0,
    pliCodexEntryTypesDict_CHARACTERS = 1,
    pliCodexEntryTypesDict_PLACES = 2,
    pliCodexEntryTypesDict_NONE = 3,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliCodexEntryTypesDictEnumDict[] = {
    {"FIGHTS", pliCodexEntryTypesDict_FIGHTS},
    {"CHARACTERS", pliCodexEntryTypesDict_CHARACTERS},
    {"PLACES", pliCodexEntryTypesDict_PLACES},
    {nullptr, pliCodexEntryTypesDict_FIGHTS},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliCodexEntryTypesDict)
{
    return pliCodexEntryTypesDictEnumDict;
}
} // namespace ZendelGame
