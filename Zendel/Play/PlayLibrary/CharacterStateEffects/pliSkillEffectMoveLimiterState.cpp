/*
 * Defines the metadata of the pliSkillEffectMoveLimiterState record under the name
 * "moveLimiterState".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectMoveLimiterState.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectMoveLimiterState, "moveLimiterState")
} // namespace ZendelGame
