/*
 * Declares a record that pairs one capsule state with an on or off flag, plus the enum of states
 * and its name dictionary.
 */
#pragma once
// pliEffectSetCapsuleState: switches one state of the character's collision
// capsule.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// The states of a character's collision capsule (the cutscene keys switch
// the same ones).
enum pliLibECapsuleStateType : int32_t
{
    // The values count up and are not bits, unlike pliLibEEffectTeamFlag. Combining COLLISION (1)
    // with COLLISION_WITH_CHARACTERS (2) would give 3, which is GRAVITY, so switching two states
    // takes two records.
    pliLibECapsuleStateType_NONE = 0,
    pliLibECapsuleStateType_COLLISION = 1,
    pliLibECapsuleStateType_COLLISION_WITH_CHARACTERS = 2,
    pliLibECapsuleStateType_GRAVITY = 3,
    pliLibECapsuleStateType_COLLISION_WITH_GAMEPLAY = 4,
};
// Pairs each state with its name; the entry with the null name marks the end and must stay last.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibECapsuleStateTypeEnumDict[] = {
    {"NONE", pliLibECapsuleStateType_NONE},
    {"COLLISION", pliLibECapsuleStateType_COLLISION},
    {"COLLISION_WITH_CHARACTERS", pliLibECapsuleStateType_COLLISION_WITH_CHARACTERS},
    {"GRAVITY", pliLibECapsuleStateType_GRAVITY},
    {"COLLISION_WITH_GAMEPLAY", pliLibECapsuleStateType_COLLISION_WITH_GAMEPLAY},
    {nullptr, 0},
};
// Overload chosen by the enum type alone, so each library enum can offer its own dictionary under
// one function name.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibECapsuleStateType)
{
    return pliLibECapsuleStateTypeEnumDict;
}

// Both fields are required, so a record has to state the state and its new setting explicitly.
#define pliEffectSetCapsuleState_FIELDS(F)                                                                             \
    F(44, type, zdLibEnum<pliLibECapsuleStateType>, Required)                                                          \
    F(48, active, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliEffectSetCapsuleState, pliEffect, 52);
struct pliEffectSetCapsuleState : pliEffectSetCapsuleState_Base
{
};
} // namespace ZendelGame
