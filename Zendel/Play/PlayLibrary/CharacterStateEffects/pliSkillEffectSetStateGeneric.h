#pragma once
// pliSkillEffectSetStateGeneric: sets the typed state type to the value named
// value in that type's list of value names.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetState.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"

namespace ZendelGame
{
#define pliSkillEffectSetStateGeneric_FIELDS(F)                                                                        \
    F(48, type, zdLibEnum<pliECharacterStateType>, Required)                                                           \
    F(52, value, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliSkillEffectSetStateGeneric, pliSkillEffectSetState, 56);
struct pliSkillEffectSetStateGeneric : pliSkillEffectSetStateGeneric_Base
{
};
} // namespace ZendelGame
