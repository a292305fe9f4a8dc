#pragma once
// pliSkillEffectSetInvisible: lets rays pass through the character's engine object
// (value true) or stops them again.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectSetInvisible_FIELDS(F) F(44, value, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliSkillEffectSetInvisible, pliSkillEffect, 48);
struct pliSkillEffectSetInvisible : pliSkillEffectSetInvisible_Base
{
};
} // namespace ZendelGame
