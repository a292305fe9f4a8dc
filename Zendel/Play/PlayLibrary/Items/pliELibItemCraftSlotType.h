/*
 * Pairs the craft slot values with the texts that name them. The enumeration holds the numbers,
 * the dictionary maps a name to each, and zdLibEnumNames gives generic code the dictionary for
 * this type. A new slot needs both an enumerator and a dictionary row.
 */
#pragma once
// pliELibItemCraftSlotType: the place of a craft slot on its item. The craft
// screens name a slot by "#GUI_CRAFT_SLOT_" and its name, "UNKNOWN" for a
// value without one.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// The enumeration is unscoped, so its enumerators land directly in ZendelGame and carry the type
// name as prefix to avoid clashes.
enum pliELibItemCraftSlotType : int32_t
{
    pliELibItemCraftSlotType_NONE = 0,
    pliELibItemCraftSlotType_SHOULDER = 1,
    pliELibItemCraftSlotType_FOREARM = 2,
    pliELibItemCraftSlotType_HILT = 3,
    pliELibItemCraftSlotType_TIP = 4,
    pliELibItemCraftSlotType_AMMO = 5,
    pliELibItemCraftSlotType_POTION = 6,
    pliELibItemCraftSlotType_BOMB = 7,
    pliELibItemCraftSlotType_TRAP = 8,
    pliELibItemCraftSlotType_GLOVE = 9,
    pliELibItemCraftSlotType_GENERAL = 10,
    pliELibItemCraftSlotType_INGREDIENT = 11,
    pliELibItemCraftSlotType_KNEE = 12,
    // The sided shoulders are values of their own beside the plain SHOULDER, 1; a test for 1 does
    // not match 13 or 14.
    pliELibItemCraftSlotType_SHOULDER_LEFT = 13,
    pliELibItemCraftSlotType_SHOULDER_RIGHT = 14,
    // Tassets and elbows exist only as left and right values, with no plain form.
    pliELibItemCraftSlotType_TASSET_LEFT = 15,
    pliELibItemCraftSlotType_TASSET_RIGHT = 16,
    pliELibItemCraftSlotType_SKIRT = 17,
    pliELibItemCraftSlotType_ELBOW_LEFT = 18,
    pliELibItemCraftSlotType_ELBOW_RIGHT = 19,
};

// Value 13 has the name "SHOULDER_LEFT" here, which makes the screen text
// "#GUI_CRAFT_SLOT_SHOULDER_LEFT". The row with the null name ends the table and must stay last.
inline constexpr CommonCore::zdEnumDictionaryEntry pliELibItemCraftSlotTypeEnumDict[] = {
    {"NONE", pliELibItemCraftSlotType_NONE},
    {"SHOULDER", pliELibItemCraftSlotType_SHOULDER},
    {"FOREARM", pliELibItemCraftSlotType_FOREARM},
    {"HILT", pliELibItemCraftSlotType_HILT},
    {"TIP", pliELibItemCraftSlotType_TIP},
    {"AMMO", pliELibItemCraftSlotType_AMMO},
    {"POTION", pliELibItemCraftSlotType_POTION},
    {"BOMB", pliELibItemCraftSlotType_BOMB},
    {"TRAP", pliELibItemCraftSlotType_TRAP},
    {"GLOVE", pliELibItemCraftSlotType_GLOVE},
    {"GENERAL", pliELibItemCraftSlotType_GENERAL},
    {"INGREDIENT", pliELibItemCraftSlotType_INGREDIENT},
    {"KNEE", pliELibItemCraftSlotType_KNEE},
    {"SHOULDER_LEFT", pliELibItemCraftSlotType_SHOULDER_LEFT},
    {"SHOULDER_RIGHT", pliELibItemCraftSlotType_SHOULDER_RIGHT},
    {"TASSET_LEFT", pliELibItemCraftSlotType_TASSET_LEFT},
    {"TASSET_RIGHT", pliELibItemCraftSlotType_TASSET_RIGHT},
    {"SKIRT", pliELibItemCraftSlotType_SKIRT},
    {"ELBOW_LEFT", pliELibItemCraftSlotType_ELBOW_LEFT},
    {"ELBOW_RIGHT", pliELibItemCraftSlotType_ELBOW_RIGHT},
    {nullptr, pliELibItemCraftSlotType_NONE},
};
// The unnamed parameter only selects the overload by its type; its value is ignored.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliELibItemCraftSlotType)
{
    return pliELibItemCraftSlotTypeEnumDict;
}
} // namespace ZendelGame
