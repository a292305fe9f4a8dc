#pragma once
// pliESampleEnum: the enumeration the sample definitions carry.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliESampleEnum : int32_t
{
    pliESampleEnum_POU1 = 0,
    pliESampleEnum_POU2 = 1,
};

// An unknown name reads as POU1.
inline constexpr CommonCore::zdEnumDictionaryEntry pliESampleEnumEnumDict[] = {
    {"POU1", pliESampleEnum_POU1},
    {"POU2", pliESampleEnum_POU2},
    {nullptr, pliESampleEnum_POU1},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliESampleEnum) { return pliESampleEnumEnumDict; }
} // namespace ZendelGame
