#pragma once
// pliEffectWeaponAttachment: puts one of the actor's weapons in its hand, on
// its body, out of sight or in the world.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentMode.h"

namespace ZendelGame
{
// Which of the actor's weapons.
enum pliLibEWeaponHand : int32_t
{
    pliLibEWeaponHand_MAIN = 0,
    pliLibEWeaponHand_OFF = 1,
    pliLibEWeaponHand_GLOVE = 2,
    pliLibEWeaponHand_SYRINGE = 3,
    pliLibEWeaponHand_BOOK = 4,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEWeaponHandEnumDict[] = {
    {"MAIN", pliLibEWeaponHand_MAIN},       {"OFF", pliLibEWeaponHand_OFF},   {"GLOVE", pliLibEWeaponHand_GLOVE},
    {"SYRINGE", pliLibEWeaponHand_SYRINGE}, {"BOOK", pliLibEWeaponHand_BOOK}, {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEWeaponHand)
{
    return pliLibEWeaponHandEnumDict;
}

#define pliEffectWeaponAttachment_FIELDS(F)                                                                            \
    F(44, hand, zdLibEnum<pliLibEWeaponHand>, Required)                                                                \
    F(48, mode, zdLibEnum<pliLibEEquipmentMode>, Required)
ZD_LIB_DERIVED_TYPE(pliEffectWeaponAttachment, pliEffect, 52);
struct pliEffectWeaponAttachment : pliEffectWeaponAttachment_Base
{
};
} // namespace ZendelGame
