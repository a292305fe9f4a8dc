/*
 * Defines the library type "stance", a skill effect with one required stance value.
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectStance, "stance")
} // namespace ZendelGame
