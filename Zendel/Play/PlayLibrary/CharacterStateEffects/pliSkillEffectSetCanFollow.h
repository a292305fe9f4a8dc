#pragma once
// pliSkillEffectSetCanFollow: sets whether the character may follow another.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectSetCanFollow_FIELDS(F) F(44, value, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliSkillEffectSetCanFollow, pliSkillEffect, 48);
struct pliSkillEffectSetCanFollow : pliSkillEffectSetCanFollow_Base
{
};
} // namespace ZendelGame
