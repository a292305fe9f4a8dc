#pragma once
// pliSkillEffectAddLife: heals the character (positive value) or hurts it
// (negative), with a floating quick info when display is set.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectAddLife_FIELDS(F)                                                                                \
    F(44, value, zdLibFloat, Optional, 0.0f)                                                                           \
    F(48, display, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliSkillEffectAddLife, pliSkillEffect, 52);
struct pliSkillEffectAddLife : pliSkillEffectAddLife_Base
{
};
} // namespace ZendelGame
