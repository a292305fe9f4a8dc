/*
 * Defines the library type "pliSetState", whose persist flag defaults to false.
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetState.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetState, "pliSetState")
} // namespace ZendelGame
