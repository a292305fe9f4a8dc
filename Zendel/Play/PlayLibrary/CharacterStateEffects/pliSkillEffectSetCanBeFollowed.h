#pragma once
// pliSkillEffectSetCanBeFollowed: sets whether the character may be followed.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectSetCanBeFollowed_FIELDS(F) F(44, value, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliSkillEffectSetCanBeFollowed, pliSkillEffect, 48);
struct pliSkillEffectSetCanBeFollowed : pliSkillEffectSetCanBeFollowed_Base
{
};
} // namespace ZendelGame
