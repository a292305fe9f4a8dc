/*
 * Defines the library type pliSkillEffectMoveLimiterState under the name "moveLimiterState".
 */
#include "Play/PlayLibrary/pliSkillEffectMoveLimiterState.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectMoveLimiterState, "moveLimiterState")
} // namespace ZendelGame
