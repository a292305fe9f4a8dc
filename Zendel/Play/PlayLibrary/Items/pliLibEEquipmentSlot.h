/*
 * Gives equipment slots their fixed numbers and pairs each number with the name used for it in the
 * data. Code that knows only the enum type calls zdLibEnumNames, which overload resolution directs
 * to this table. The enum and the table are separate lists, so a new slot has to be added to both.
 */
#pragma once
// pliLibEEquipmentSlot: a slot of a character's equipment (a signed 32-bit
// value in the data libraries); NONE is the character itself. An unknown name
// reads as NONE.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// The numbers are explicit because the data libraries hold them, so an existing slot must keep its
// number and a new one takes the next free value, 27.
enum pliLibEEquipmentSlot : int32_t
{
    pliLibEEquipmentSlot_NONE = 0,
    pliLibEEquipmentSlot_HEA = 1,
    pliLibEEquipmentSlot_HAN = 2,
    pliLibEEquipmentSlot_BOD = 3,
    pliLibEEquipmentSlot_BOO = 4,
    pliLibEEquipmentSlot_SHO = 5,
    pliLibEEquipmentSlot_HIL = 6,
    pliLibEEquipmentSlot_TIP = 7,
    // The WEA_ slots are not one run: they take 8 to 12 and 15 to 18, with ITEM (13) and COMPONENT
    // (14) between them, so a range test from 8 to 18 would also accept those two.
    pliLibEEquipmentSlot_WEA_MAIN = 8,
    pliLibEEquipmentSlot_WEA_OFF = 9,
    pliLibEEquipmentSlot_WEA_SYRINGE = 10,
    pliLibEEquipmentSlot_WEA_GLOVE = 11,
    pliLibEEquipmentSlot_WEA_BOOK = 12,
    pliLibEEquipmentSlot_ITEM = 13,
    pliLibEEquipmentSlot_COMPONENT = 14,
    pliLibEEquipmentSlot_WEA_FIST = 15,
    pliLibEEquipmentSlot_WEA_FOOT = 16,
    pliLibEEquipmentSlot_WEA_HEAD = 17,
    pliLibEEquipmentSlot_WEA_POMMEL = 18,
    pliLibEEquipmentSlot_SHOULDER_LEFT = 19,
    pliLibEEquipmentSlot_SHOULDER_RIGHT = 20,
    pliLibEEquipmentSlot_TASSET_LEFT = 21,
    pliLibEEquipmentSlot_TASSET_RIGHT = 22,
    pliLibEEquipmentSlot_SKIRT = 23,
    pliLibEEquipmentSlot_ELBOW_LEFT = 24,
    pliLibEEquipmentSlot_ELBOW_RIGHT = 25,
    pliLibEEquipmentSlot_KNEE = 26,
};

// The entry with the null name ends the table and must stay last; its 0 is what an unknown name
// yields, which is NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEquipmentSlotEnumDict[] = {
    {"NONE", pliLibEEquipmentSlot_NONE},
    {"HEA", pliLibEEquipmentSlot_HEA},
    {"HAN", pliLibEEquipmentSlot_HAN},
    {"BOD", pliLibEEquipmentSlot_BOD},
    {"BOO", pliLibEEquipmentSlot_BOO},
    {"SHO", pliLibEEquipmentSlot_SHO},
    {"HIL", pliLibEEquipmentSlot_HIL},
    {"TIP", pliLibEEquipmentSlot_TIP},
    {"WEA_MAIN", pliLibEEquipmentSlot_WEA_MAIN},
    {"WEA_OFF", pliLibEEquipmentSlot_WEA_OFF},
    {"WEA_SYRINGE", pliLibEEquipmentSlot_WEA_SYRINGE},
    {"WEA_GLOVE", pliLibEEquipmentSlot_WEA_GLOVE},
    {"WEA_BOOK", pliLibEEquipmentSlot_WEA_BOOK},
    {"ITEM", pliLibEEquipmentSlot_ITEM},
    {"COMPONENT", pliLibEEquipmentSlot_COMPONENT},
    {"WEA_FIST", pliLibEEquipmentSlot_WEA_FIST},
    {"WEA_FOOT", pliLibEEquipmentSlot_WEA_FOOT},
    {"WEA_HEAD", pliLibEEquipmentSlot_WEA_HEAD},
    {"WEA_POMMEL", pliLibEEquipmentSlot_WEA_POMMEL},
    {"SHOULDER_LEFT", pliLibEEquipmentSlot_SHOULDER_LEFT},
    {"SHOULDER_RIGHT", pliLibEEquipmentSlot_SHOULDER_RIGHT},
    {"TASSET_LEFT", pliLibEEquipmentSlot_TASSET_LEFT},
    {"TASSET_RIGHT", pliLibEEquipmentSlot_TASSET_RIGHT},
    {"SKIRT", pliLibEEquipmentSlot_SKIRT},
    {"ELBOW_LEFT", pliLibEEquipmentSlot_ELBOW_LEFT},
    {"ELBOW_RIGHT", pliLibEEquipmentSlot_ELBOW_RIGHT},
    {"KNEE", pliLibEEquipmentSlot_KNEE},
    {nullptr, 0},
};
// The argument only selects the overload by its type; its value is ignored.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEquipmentSlot)
{
    return pliLibEEquipmentSlotEnumDict;
}
} // namespace ZendelGame
