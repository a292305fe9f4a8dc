#pragma once
// pliLibEEquipmentMode: where an equipped item is: nowhere in particular, in
// the hand, on the body, out of sight or dropped in the world. An unknown name
// reads as NONE.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEEquipmentMode : int32_t
{
    pliLibEEquipmentMode_NONE = 0,
    pliLibEEquipmentMode_IN_HAND = 1,
    pliLibEEquipmentMode_IN_BODY = 2,
    pliLibEEquipmentMode_HIDDEN = 3,
    pliLibEEquipmentMode_IN_WORLD = 4,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEquipmentModeEnumDict[] = {
    {"NONE", pliLibEEquipmentMode_NONE},         {"IN_HAND", pliLibEEquipmentMode_IN_HAND},
    {"IN_BODY", pliLibEEquipmentMode_IN_BODY},   {"HIDDEN", pliLibEEquipmentMode_HIDDEN},
    {"IN_WORLD", pliLibEEquipmentMode_IN_WORLD}, {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEquipmentMode)
{
    return pliLibEEquipmentModeEnumDict;
}
} // namespace ZendelGame
