/*
 * Declares the filter effect record together with the enum it stores and the dictionary that pairs
 * each enum value with its name.
 */
#pragma once
// pliEffectScreenFilter: a full-screen filter, an environment effect.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectEnvironnement.h"

namespace ZendelGame
{
// The full-screen filters.
enum pliLibEScreenFilterType : int32_t
{
    pliLibEScreenFilterType_NONE = 0,
    pliLibEScreenFilterType_FURTIVE = 1,
    pliLibEScreenFilterType_BERSERK = 2,
};
// A new filter needs an entry here as well as in the enum. The null name ends the table, so it has
// to stay last.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEScreenFilterTypeEnumDict[] = {
    {"NONE", pliLibEScreenFilterType_NONE},
    {"FURTIVE", pliLibEScreenFilterType_FURTIVE},
    {"BERSERK", pliLibEScreenFilterType_BERSERK},
    {nullptr, 0},
};
// The unnamed argument only selects the overload by enum type; its value is not read.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEScreenFilterType)
{
    return pliLibEScreenFilterTypeEnumDict;
}

// The first own field is at 48, not 44 as in direct children of pliEffect, because
// pliEffectEnvironnement lies between.
#define pliEffectScreenFilter_FIELDS(F) F(48, filterType, zdLibEnum<pliLibEScreenFilterType>, Required)
ZD_LIB_DERIVED_TYPE(pliEffectScreenFilter, pliEffectEnvironnement, 52);
struct pliEffectScreenFilter : pliEffectScreenFilter_Base
{
};
} // namespace ZendelGame
