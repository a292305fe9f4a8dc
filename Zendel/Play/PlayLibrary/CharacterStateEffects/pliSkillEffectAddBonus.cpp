/*
 * Defines the metadata of pliSkillEffectAddBonus, a direct child of pliEffect, as "addBonus".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddBonus.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectAddBonus, "addBonus")
} // namespace ZendelGame
