/*
 * Defines the library type "stun"; its time is required, its value defaults to true.
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStun.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectStun, "stun")
} // namespace ZendelGame
