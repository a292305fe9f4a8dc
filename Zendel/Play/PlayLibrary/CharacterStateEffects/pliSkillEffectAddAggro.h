#pragma once
// pliSkillEffectAddAggro: adds value to the aggro the character feels towards
// the effect's source, or towards the fighter whose tag is tag.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectAddAggro_FIELDS(F)                                                                               \
    F(44, value, zdLibFloat, Optional, 0.0f)                                                                           \
    F(48, tag, zdLibString, Optional, "")
ZD_LIB_DERIVED_TYPE(pliSkillEffectAddAggro, pliSkillEffect, 52);
struct pliSkillEffectAddAggro : pliSkillEffectAddAggro_Base
{
};
} // namespace ZendelGame
