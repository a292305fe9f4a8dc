#pragma once
// pliLibEEquipmentMode: where a weapon is: held (IN_HAND), carried on the body
// (IN_BODY), hidden, or left where it is in the world. NONE asks for the
// weapon's default mode.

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
    {"IN_WORLD", pliLibEEquipmentMode_IN_WORLD}, {nullptr, pliLibEEquipmentMode_NONE},
};
} // namespace ZendelGame
