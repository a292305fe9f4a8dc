#pragma once
// pliSkillEffectSetFurtive: sets the character's furtive flag.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectSetFurtive_FIELDS(F) F(44, value, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliSkillEffectSetFurtive, pliSkillEffect, 48);
struct pliSkillEffectSetFurtive : pliSkillEffectSetFurtive_Base
{
};
} // namespace ZendelGame
