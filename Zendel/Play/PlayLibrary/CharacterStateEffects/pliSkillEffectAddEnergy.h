#pragma once
// pliSkillEffectAddEnergy: adds value to both the concentration and the rage
// of the character; reactive_name is carried for the data's authors.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectAddEnergy_FIELDS(F)                                                                              \
    F(44, reactive_name, zdLibString, Optional, "")                                                                    \
    F(48, value, zdLibFloat, Optional, 0.0f)
ZD_LIB_DERIVED_TYPE(pliSkillEffectAddEnergy, pliSkillEffect, 52);
struct pliSkillEffectAddEnergy : pliSkillEffectAddEnergy_Base
{
};
} // namespace ZendelGame
