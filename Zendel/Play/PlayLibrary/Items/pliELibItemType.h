/*
 * Pairs the item type values 0 to 7 with their names, and offers the name table to generic code
 * through an overload chosen by the enumeration type.
 */
#pragma once
// pliELibItemType: the type of an item, by which the screens sort and filter
// items.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliELibItemType : int32_t
{
    pliELibItemType_NONE = 0,
    pliELibItemType_KIT = 1,
    pliELibItemType_RECIPE = 2,
    pliELibItemType_INGREDIENT = 3,
    pliELibItemType_AMMO = 4,
    pliELibItemType_POTION = 5,
    pliELibItemType_BOMB = 6,
    pliELibItemType_TRAP = 7,
};

// NONE stands in the first row and again in the last, so only the null name marks the end, not the
// value 0.
inline constexpr CommonCore::zdEnumDictionaryEntry pliELibItemTypeEnumDict[] = {
    {"NONE", pliELibItemType_NONE},     {"KIT", pliELibItemType_KIT},
    {"RECIPE", pliELibItemType_RECIPE}, {"INGREDIENT", pliELibItemType_INGREDIENT},
    {"AMMO", pliELibItemType_AMMO},     {"POTION", pliELibItemType_POTION},
    {"BOMB", pliELibItemType_BOMB},     {"TRAP", pliELibItemType_TRAP},
    {nullptr, pliELibItemType_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliELibItemType) { return pliELibItemTypeEnumDict; }
} // namespace ZendelGame
