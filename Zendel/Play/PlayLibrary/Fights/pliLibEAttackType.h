#pragma once
// pliLibEAttackType: how a skill attacks (a signed 32-bit value in the data
// libraries).

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEAttackType : int32_t
{
    pliLibEAttackType_NONE = 0,
    pliLibEAttackType_MELEE = 1,
    pliLibEAttackType_RANGED = 2,
    pliLibEAttackType_MAGIC = 3,
    pliLibEAttackType_MOVE = 4,
};

// An unknown name reads as NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEAttackTypeEnumDict[] = {
    {"NONE", pliLibEAttackType_NONE},   {"MELEE", pliLibEAttackType_MELEE}, {"RANGED", pliLibEAttackType_RANGED},
    {"MAGIC", pliLibEAttackType_MAGIC}, {"MOVE", pliLibEAttackType_MOVE},   {nullptr, pliLibEAttackType_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEAttackType)
{
    return pliLibEAttackTypeEnumDict;
}
} // namespace ZendelGame
