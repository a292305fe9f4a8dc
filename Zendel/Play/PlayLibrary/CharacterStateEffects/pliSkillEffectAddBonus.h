#pragma once
// pliSkillEffectAddBonus: changes an attribute of the character while it
// runs: value added to the bonus (ADD) or, less one, to the factor (MULT);
// the _PERCENTFROM forms scale value by the source fromType (a gauge ratio
// for the _PERCENT attributes) read when the effect starts.

#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Effects/pliLibEEffectGameplayOperator.h"

namespace ZendelGame
{
// The data's "operator" is `operator_` here, the word being taken in C++.
#define pliSkillEffectAddBonus_FIELDS(F)                                                                               \
    F(44, value, zdLibFloat, Required)                                                                                 \
    F(48, type, zdLibEnum<pliLibECharacterAttribute>, Required)                                                        \
    F(52, fromType, zdLibEnum<pliLibECharacterAttribute>, Optional, pliLibECharacterAttribute_NONE)                    \
    F(56, operator_, zdLibEnum<pliLibEEffectGameplayOperator>, Required)
ZD_LIB_DERIVED_TYPE(pliSkillEffectAddBonus, pliEffect, 60);
struct pliSkillEffectAddBonus : pliSkillEffectAddBonus_Base
{
};
} // namespace ZendelGame
