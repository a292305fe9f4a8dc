/*
 * Numbers the attack outcomes from 0 to 26 without gaps and pairs each with its name in the data.
 * The dictionary ends with a null name that carries the fallback value, and zdLibEnumNames hands
 * the dictionary out for the type. A new outcome needs both an enumerator and a dictionary entry,
 * or its name reads as the fallback.
 */
#pragma once
// pliLibEAttackResultType: the outcome of an attack, which an action
// launcher of a skill may require (ANY: whatever the outcome).

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEAttackResultType : int32_t
{
    pliLibEAttackResultType_NONE = 0,
    pliLibEAttackResultType_ANY = 1,
    // From here to EVADE_COUNTER a plain outcome is even and its counter is the next value: PARRY
    // 2 and PARRY_COUNTER 3, EVADE 8 and EVADE_COUNTER 9.
    pliLibEAttackResultType_PARRY = 2,
    pliLibEAttackResultType_PARRY_COUNTER = 3,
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
    // Lies between HURT_DYING (14) and HURT_BACK (16), so a range test from HURT_NOREACT to
    // HURT_ANY would miss HURT_BACK.
    pliLibEAttackResultType_HURT_ANY = 15,
    pliLibEAttackResultType_HURT_BACK = 16,
    // The TQX values keep no fixed distance from the plain ones: PARRY goes from 2 to 18, but
    // DODGE from 4 to 24. Here the dodge counter (23) also comes before the dodge (24), so neither
    // an added constant nor the plus-one rule above converts them.
    pliLibEAttackResultType_TQX_HURT = 17,
    pliLibEAttackResultType_TQX_PARRY = 18,
    pliLibEAttackResultType_TQX_PARRYATT2 = 19,
    pliLibEAttackResultType_TQX_PARRYELEC = 20,
    pliLibEAttackResultType_TQX_PARRYRANGED = 21,
    pliLibEAttackResultType_TQX_PARRY_COUNTER = 22,
    pliLibEAttackResultType_TQX_DODGE_COUNTER = 23,
    pliLibEAttackResultType_TQX_DODGE = 24,
    pliLibEAttackResultType_TQX_EVADE = 25,
    pliLibEAttackResultType_TQX_MISS = 26,
};

// An unknown name reads as NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEAttackResultTypeEnumDict[] = {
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
    {"TQX_HURT", pliLibEAttackResultType_TQX_HURT},
    {"TQX_PARRY", pliLibEAttackResultType_TQX_PARRY},
    {"TQX_PARRYATT2", pliLibEAttackResultType_TQX_PARRYATT2},
    {"TQX_PARRYELEC", pliLibEAttackResultType_TQX_PARRYELEC},
    {"TQX_PARRYRANGED", pliLibEAttackResultType_TQX_PARRYRANGED},
    {"TQX_PARRY_COUNTER", pliLibEAttackResultType_TQX_PARRY_COUNTER},
    {"TQX_DODGE_COUNTER", pliLibEAttackResultType_TQX_DODGE_COUNTER},
    {"TQX_DODGE", pliLibEAttackResultType_TQX_DODGE},
    {"TQX_EVADE", pliLibEAttackResultType_TQX_EVADE},
    {"TQX_MISS", pliLibEAttackResultType_TQX_MISS},
    {nullptr, pliLibEAttackResultType_NONE},
};
// The argument is unnamed and serves only to pick the overload by type, so its value has no effect
// on the result.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEAttackResultType)
{
    return pliLibEAttackResultTypeEnumDict;
}
} // namespace ZendelGame
