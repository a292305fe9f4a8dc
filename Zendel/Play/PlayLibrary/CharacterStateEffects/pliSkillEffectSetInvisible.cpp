/*
 * Defines the library type "setInvisible", a skill effect carrying one required boolean.
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetInvisible.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetInvisible, "setInvisible")
} // namespace ZendelGame
