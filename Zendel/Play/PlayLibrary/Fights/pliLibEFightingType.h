#pragma once
// pliLibEFightingType: how far a character is in a fight. An unknown name reads
// as NONE.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEFightingType : int32_t
{
    pliLibEFightingType_NONE = 0,
    pliLibEFightingType_ENGAGING = 1,
    pliLibEFightingType_FIGHTING = 2,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEFightingTypeEnumDict[] = {
    {"NONE", pliLibEFightingType_NONE},
    {"ENGAGING", pliLibEFightingType_ENGAGING},
    {"FIGHTING", pliLibEFightingType_FIGHTING},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEFightingType)
{
    return pliLibEFightingTypeEnumDict;
}
} // namespace ZendelGame
