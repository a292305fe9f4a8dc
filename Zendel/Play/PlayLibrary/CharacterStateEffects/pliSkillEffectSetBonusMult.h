#pragma once
// pliSkillEffectSetBonusMult: sets the factor of an attribute while it runs
// and puts the previous factor back when it stops.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

namespace ZendelGame
{
#define pliSkillEffectSetBonusMult_FIELDS(F)                                                                           \
    F(44, value, zdLibFloat, Required)                                                                                 \
    F(48, type, zdLibEnum<pliLibECharacterAttribute>, Required)
ZD_LIB_DERIVED_TYPE(pliSkillEffectSetBonusMult, pliSkillEffect, 52);
struct pliSkillEffectSetBonusMult : pliSkillEffectSetBonusMult_Base
{
};
} // namespace ZendelGame
