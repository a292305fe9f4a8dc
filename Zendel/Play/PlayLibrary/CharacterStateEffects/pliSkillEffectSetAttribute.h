/*
 * Describes an effect record that pairs a number with the character attribute it applies to, both
 * required in the data.
 */
#pragma once
// pliSkillEffectSetAttribute: fixes an attribute at value while it runs.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

namespace ZendelGame
{
#define pliSkillEffectSetAttribute_FIELDS(F)                                                                           \
    F(44, value, zdLibFloat, Required)                                                                                 \
    F(48, type, zdLibEnum<pliLibECharacterAttribute>, Required)
// The fields start where the 44 bytes of pliSkillEffect end: 44 + 4 + 4 = 52.
ZD_LIB_DERIVED_TYPE(pliSkillEffectSetAttribute, pliSkillEffect, 52);
struct pliSkillEffectSetAttribute : pliSkillEffectSetAttribute_Base
{
};
} // namespace ZendelGame
