#pragma once
// pliLibEBoolean: a three-valued test of the definitions; TRUE is 0.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEBoolean : int32_t
{
    pliLibEBoolean_TRUE = 0,
    pliLibEBoolean_FALSE = 1,
    pliLibEBoolean_ANY = 2,
};

// An unknown name reads as ANY.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEBooleanEnumDict[] = {
    {"TRUE", pliLibEBoolean_TRUE},
    {"FALSE", pliLibEBoolean_FALSE},
    {"ANY", pliLibEBoolean_ANY},
    {nullptr, pliLibEBoolean_ANY},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEBoolean) { return pliLibEBooleanEnumDict; }
} // namespace ZendelGame
