/*
 * Declares the hit record together with two enums and their name tables. The equipment enum serves
 * this record and pliEffectImpactor; the attack type enum is used by pliEffectImpactor, which
 * includes this header, and not by the record here. Each table is reached through a zdLibEnumNames
 * overload chosen by the enum's type.
 */
#pragma once
// pliEffectImpact: a hit on the effect's target, struck with the given
// equipment; "ifBlockedAction" is what the striker plays when it is blocked.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

namespace ZendelGame
{
// What strikes (a bit set; there is no value 8).
enum pliLibEImpactEquipmentSlot : int32_t
{
    // The empty set: no bit is on.
    pliLibEImpactEquipmentSlot_NONE = 0,
    // Each value from here on is a single bit, so they can be combined: MAINHAND | OFFHAND is 1 |
    // 2 = 3. A new entry must be an unused power of two.
    pliLibEImpactEquipmentSlot_MAINHAND = 1,
    pliLibEImpactEquipmentSlot_OFFHAND = 2,
    pliLibEImpactEquipmentSlot_BODY = 4,
    pliLibEImpactEquipmentSlot_FIST = 16,
    pliLibEImpactEquipmentSlot_FOOT = 32,
    pliLibEImpactEquipmentSlot_HEAD = 64,
    pliLibEImpactEquipmentSlot_POMMEL = 128,
};
// The null name ends the table, so it has to stay last. Its value is the result for an unknown
// name: 0, which is NONE and not the MAINHAND default of an omitted field.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEImpactEquipmentSlotEnumDict[] = {
    {"NONE", pliLibEImpactEquipmentSlot_NONE},
    {"MAINHAND", pliLibEImpactEquipmentSlot_MAINHAND},
    {"OFFHAND", pliLibEImpactEquipmentSlot_OFFHAND},
    {"BODY", pliLibEImpactEquipmentSlot_BODY},
    {"FIST", pliLibEImpactEquipmentSlot_FIST},
    {"FOOT", pliLibEImpactEquipmentSlot_FOOT},
    {"HEAD", pliLibEImpactEquipmentSlot_HEAD},
    {"POMMEL", pliLibEImpactEquipmentSlot_POMMEL},
    {nullptr, 0},
};
// The parameter is unnamed because only its type matters, to select this overload.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEImpactEquipmentSlot)
{
    return pliLibEImpactEquipmentSlotEnumDict;
}

// The kind of attack an impactor carries.
enum pliLibEAttackImpactorType : int32_t
{
    // These are consecutive numbers, not bits: UP is 3 and does not mean RIGHT together with LEFT.
    // Compare them for equality, not with a mask.
    pliLibEAttackImpactorType_NONE = 0,
    pliLibEAttackImpactorType_RIGHT = 1,
    pliLibEAttackImpactorType_LEFT = 2,
    pliLibEAttackImpactorType_UP = 3,
    pliLibEAttackImpactorType_CLOSE = 4,
    pliLibEAttackImpactorType_PUSH = 5,
    pliLibEAttackImpactorType_SHOCK = 6,
    pliLibEAttackImpactorType_ARC = 7,
    pliLibEAttackImpactorType_BLIND = 8,
    pliLibEAttackImpactorType_KNOCKOUT = 9,
    pliLibEAttackImpactorType_EXPLOSION = 10,
    pliLibEAttackImpactorType_RANGED = 11,
};
// A new enum value needs a row here before the null entry, or its name cannot be found.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEAttackImpactorTypeEnumDict[] = {
    {"NONE", pliLibEAttackImpactorType_NONE},
    {"RIGHT", pliLibEAttackImpactorType_RIGHT},
    {"LEFT", pliLibEAttackImpactorType_LEFT},
    {"UP", pliLibEAttackImpactorType_UP},
    {"CLOSE", pliLibEAttackImpactorType_CLOSE},
    {"PUSH", pliLibEAttackImpactorType_PUSH},
    {"SHOCK", pliLibEAttackImpactorType_SHOCK},
    {"ARC", pliLibEAttackImpactorType_ARC},
    {"BLIND", pliLibEAttackImpactorType_BLIND},
    {"KNOCKOUT", pliLibEAttackImpactorType_KNOCKOUT},
    {"EXPLOSION", pliLibEAttackImpactorType_EXPLOSION},
    {"RANGED", pliLibEAttackImpactorType_RANGED},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEAttackImpactorType)
{
    return pliLibEAttackImpactorTypeEnumDict;
}

// Nothing is required, so an empty record is a first main-hand impact. Its impactDistance is then
// -1.0, a negative number, while impactDistanceRadius is 5.0.
#define pliEffectImpact_FIELDS(F)                                                                                      \
    F(44, equipment, zdLibEnum<pliLibEImpactEquipmentSlot>, Optional, pliLibEImpactEquipmentSlot_MAINHAND)             \
    F(48, firstImpact, zdLibBool, Optional, true)                                                                      \
    F(52, impactDistance, zdLibFloat, Optional, -1.0f)                                                                 \
    F(56, impactDistanceRadius, zdLibFloat, Optional, 5.0f)                                                            \
    F(60, maxSlideDistPerSec, zdLibFloat, Optional, 250.0f)                                                            \
    F(64, ifBlockedAction, zdLibEnum<pliLibEActionType>, Optional, pliLibEActionType_NONE)
ZD_LIB_DERIVED_TYPE(pliEffectImpact, pliEffect, 68);
struct pliEffectImpact : pliEffectImpact_Base
{
};
} // namespace ZendelGame
