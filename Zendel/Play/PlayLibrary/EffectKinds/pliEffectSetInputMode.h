#pragma once
// pliEffectSetInputMode: lets the player's input reach the character or not.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// Whether the player's input reaches the character.
enum pliLibEInputMode : int32_t
{
    pliLibEInputMode_NORMAL = 0,
    pliLibEInputMode_NO_INPUT = 1,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEInputModeEnumDict[] = {
    {"NORMAL", pliLibEInputMode_NORMAL},
    {"NO_INPUT", pliLibEInputMode_NO_INPUT},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEInputMode) { return pliLibEInputModeEnumDict; }

#define pliEffectSetInputMode_FIELDS(F) F(44, value, zdLibEnum<pliLibEInputMode>, Required)
ZD_LIB_DERIVED_TYPE(pliEffectSetInputMode, pliEffect, 48);
struct pliEffectSetInputMode : pliEffectSetInputMode_Base
{
};
} // namespace ZendelGame
