/*
 * Numbers the equipment types and pairs them with their data names, which zdLibEnumNames hands out
 * by enum type. A type missing from the table has a number but no name that data could use.
 */
#pragma once
// pliLibEEquipmentType: the kind of weapon, or the material of an armour
// piece.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// Weapons take 1 to 10 and materials 11 to 14. Each _BIG type directly follows its plain one, as
// SWORD is 2 and SWORD_BIG is 3.
enum pliLibEEquipmentType : int32_t
{
    pliLibEEquipmentType_NONE = 0,
    pliLibEEquipmentType_DAGGER = 1,
    pliLibEEquipmentType_SWORD = 2,
    pliLibEEquipmentType_SWORD_BIG = 3,
    pliLibEEquipmentType_MACE = 4,
    pliLibEEquipmentType_MACE_BIG = 5,
    pliLibEEquipmentType_FIST = 6,
    pliLibEEquipmentType_FIST_BIG = 7,
    pliLibEEquipmentType_SHIELD = 8,
    pliLibEEquipmentType_CROSSBOW = 9,
    pliLibEEquipmentType_SPEAR = 10,
    pliLibEEquipmentType_LEATHER = 11,
    pliLibEEquipmentType_METAL = 12,
    pliLibEEquipmentType_CLOTH = 13,
    pliLibEEquipmentType_FLESH = 14,
};

// The null name ends the table, so new entries go before it; its value is the fallback, NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEquipmentTypeEnumDict[] = {
    {"NONE", pliLibEEquipmentType_NONE},     {"DAGGER", pliLibEEquipmentType_DAGGER},
    {"SWORD", pliLibEEquipmentType_SWORD},   {"SWORD_BIG", pliLibEEquipmentType_SWORD_BIG},
    {"MACE", pliLibEEquipmentType_MACE},     {"MACE_BIG", pliLibEEquipmentType_MACE_BIG},
    {"FIST", pliLibEEquipmentType_FIST},     {"FIST_BIG", pliLibEEquipmentType_FIST_BIG},
    {"SHIELD", pliLibEEquipmentType_SHIELD}, {"CROSSBOW", pliLibEEquipmentType_CROSSBOW},
    {"SPEAR", pliLibEEquipmentType_SPEAR},   {"LEATHER", pliLibEEquipmentType_LEATHER},
    {"METAL", pliLibEEquipmentType_METAL},   {"CLOTH", pliLibEEquipmentType_CLOTH},
    {"FLESH", pliLibEEquipmentType_FLESH},   {nullptr, pliLibEEquipmentType_NONE},
};
// The unnamed argument serves overload selection only.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEquipmentType)
{
    return pliLibEEquipmentTypeEnumDict;
}
} // namespace ZendelGame
