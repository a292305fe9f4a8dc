#pragma once
// pliLibEImpactClass: how heavy the impact of a skill's attack is.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEImpactClass : int32_t
{
    pliLibEImpactClass_NONE = 0,
    pliLibEImpactClass_LIGHT = 1,
    pliLibEImpactClass_MEDIUM = 2,
    pliLibEImpactClass_HEAVY = 3,
};

// An unknown name reads as NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEImpactClassEnumDict[] = {
    {"NONE", pliLibEImpactClass_NONE},   {"LIGHT", pliLibEImpactClass_LIGHT}, {"MEDIUM", pliLibEImpactClass_MEDIUM},
    {"HEAVY", pliLibEImpactClass_HEAVY}, {nullptr, pliLibEImpactClass_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEImpactClass)
{
    return pliLibEImpactClassEnumDict;
}
} // namespace ZendelGame
