/*
 * Gives attack outcomes fixed 32-bit codes and a table that pairs each code with the name used for
 * it in text. The enum holds single outcomes and two wildcards side by side, so a plain equality
 * test is not enough where ANY or HURT_ANY may occur. The enum and the table are kept in step by
 * hand: a new code needs a row in both.
 */
#pragma once
// pliLibEAttackResultType: the outcome of an attack as the fight resolution
// codes it (17 a hit, 18 to 24 the avoidance kinds, 6 a deflected attack, 0
// nothing). ANY matches every outcome, HURT_ANY every HURT_ code. An unknown
// name reads as NONE.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEAttackResultType : int32_t
{
    pliLibEAttackResultType_NONE = 0,
    pliLibEAttackResultType_ANY = 1,
    pliLibEAttackResultType_PARRY = 2,
    pliLibEAttackResultType_PARRY_COUNTER = 3,
    // From PARRY to EVADE_COUNTER each counter code is its plain code plus one, as DODGE 4 and
    // DODGE_COUNTER 5. The KVR_ codes do not keep this rule: there DODGE_COUNTER is 23 and DODGE
    // 24.
    pliLibEAttackResultType_DODGE = 4,
    pliLibEAttackResultType_DODGE_COUNTER = 5,
    pliLibEAttackResultType_DEFLECT = 6,
    pliLibEAttackResultType_DEFLECT_COUNTER = 7,
    pliLibEAttackResultType_EVADE = 8,
    pliLibEAttackResultType_EVADE_COUNTER = 9,
    pliLibEAttackResultType_HURT_NOREACT = 10,
    pliLibEAttackResultType_HURT_FAST = 11,
    pliLibEAttackResultType_HURT_LONG = 12,
    pliLibEAttackResultType_HURT_BUMP = 13,
    pliLibEAttackResultType_HURT_DYING = 14,
    // The wildcard sits inside the codes it stands for: HURT_BACK, 16, comes after it, so a range
    // test that stops at 15 leaves that one out.
    pliLibEAttackResultType_HURT_ANY = 15,
    pliLibEAttackResultType_HURT_BACK = 16,
    pliLibEAttackResultType_KVR_HURT = 17,
    pliLibEAttackResultType_KVR_PARRY = 18,
    pliLibEAttackResultType_KVR_PARRYATT2 = 19,
    pliLibEAttackResultType_KVR_PARRYELEC = 20,
    pliLibEAttackResultType_KVR_PARRYRANGED = 21,
    pliLibEAttackResultType_KVR_PARRY_COUNTER = 22,
    pliLibEAttackResultType_KVR_DODGE_COUNTER = 23,
    pliLibEAttackResultType_KVR_DODGE = 24,
    pliLibEAttackResultType_KVR_EVADE = 25,
    pliLibEAttackResultType_KVR_MISS = 26,
};

// Names drop the enum's prefix but keep KVR_, which tells "PARRY" (2) from "KVR_PARRY" (18). The
// row with the null name ends the table and must stay last; its value 0 is the code of NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEAttackResultType_Names[] = {
    {"NONE", pliLibEAttackResultType_NONE},
    {"ANY", pliLibEAttackResultType_ANY},
    {"PARRY", pliLibEAttackResultType_PARRY},
    {"PARRY_COUNTER", pliLibEAttackResultType_PARRY_COUNTER},
    {"DODGE", pliLibEAttackResultType_DODGE},
    {"DODGE_COUNTER", pliLibEAttackResultType_DODGE_COUNTER},
    {"DEFLECT", pliLibEAttackResultType_DEFLECT},
    {"DEFLECT_COUNTER", pliLibEAttackResultType_DEFLECT_COUNTER},
    {"EVADE", pliLibEAttackResultType_EVADE},
    {"EVADE_COUNTER", pliLibEAttackResultType_EVADE_COUNTER},
    {"HURT_NOREACT", pliLibEAttackResultType_HURT_NOREACT},
    {"HURT_FAST", pliLibEAttackResultType_HURT_FAST},
    {"HURT_LONG", pliLibEAttackResultType_HURT_LONG},
    {"HURT_BUMP", pliLibEAttackResultType_HURT_BUMP},
    {"HURT_DYING", pliLibEAttackResultType_HURT_DYING},
    {"HURT_ANY", pliLibEAttackResultType_HURT_ANY},
    {"HURT_BACK", pliLibEAttackResultType_HURT_BACK},
    {"KVR_HURT", pliLibEAttackResultType_KVR_HURT},
    {"KVR_PARRY", pliLibEAttackResultType_KVR_PARRY},
    {"KVR_PARRYATT2", pliLibEAttackResultType_KVR_PARRYATT2},
    {"KVR_PARRYELEC", pliLibEAttackResultType_KVR_PARRYELEC},
    {"KVR_PARRYRANGED", pliLibEAttackResultType_KVR_PARRYRANGED},
    {"KVR_PARRY_COUNTER", pliLibEAttackResultType_KVR_PARRY_COUNTER},
    {"KVR_DODGE_COUNTER", pliLibEAttackResultType_KVR_DODGE_COUNTER},
    {"KVR_DODGE", pliLibEAttackResultType_KVR_DODGE},
    {"KVR_EVADE", pliLibEAttackResultType_KVR_EVADE},
    {"KVR_MISS", pliLibEAttackResultType_KVR_MISS},
    {nullptr, 0},
};
} // namespace ZendelGame
