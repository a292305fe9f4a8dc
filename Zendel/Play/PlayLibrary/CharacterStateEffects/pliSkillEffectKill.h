#pragma once
// pliSkillEffectKill: makes the character dead; move keeps its actions
// moving instead of stopping them at once.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectKill_FIELDS(F) F(44, move, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliSkillEffectKill, pliSkillEffect, 48);
struct pliSkillEffectKill : pliSkillEffectKill_Base
{
};
} // namespace ZendelGame
