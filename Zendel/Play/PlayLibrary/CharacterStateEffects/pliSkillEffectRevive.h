#pragma once
// pliSkillEffectRevive: brings the character back with healthRatio of its
// maxima.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectRevive_FIELDS(F) F(44, healthRatio, zdLibFloat, Optional, 0.0f)
ZD_LIB_DERIVED_TYPE(pliSkillEffectRevive, pliSkillEffect, 48);
struct pliSkillEffectRevive : pliSkillEffectRevive_Base
{
};
} // namespace ZendelGame
