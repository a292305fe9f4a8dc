/*
 * Defines the library type pliEffectTrail under the name "trail".
 */
#include "Play/PlayLibrary/pliEffectTrail.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectTrail, "trail")
} // namespace ZendelGame
