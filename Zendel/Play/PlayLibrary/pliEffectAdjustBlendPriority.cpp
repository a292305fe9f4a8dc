/*
 * Defines the library type pliEffectAdjustBlendPriority under the name "adjustBlendPriority".
 */
#include "Play/PlayLibrary/pliEffectAdjustBlendPriority.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAdjustBlendPriority, "adjustBlendPriority")
} // namespace ZendelGame
