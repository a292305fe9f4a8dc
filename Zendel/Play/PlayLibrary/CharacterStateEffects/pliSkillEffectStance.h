#pragma once
// pliSkillEffectStance: puts the character in a stance; with a positive
// duration it also blends its idle actions out over that many frames. The
// skill controller finds a skill's stance effect among its actions' effects.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
#define pliSkillEffectStance_FIELDS(F) F(44, value, zdLibEnum<pliLibEEffectStance>, Required)
ZD_LIB_DERIVED_TYPE(pliSkillEffectStance, pliSkillEffect, 48);
struct pliSkillEffectStance : pliSkillEffectStance_Base
{
};
} // namespace ZendelGame
