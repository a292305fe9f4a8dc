/*
 * Defines the library type "setState", which adds a required type and value name.
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetStateGeneric.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetStateGeneric, "setState")
} // namespace ZendelGame
