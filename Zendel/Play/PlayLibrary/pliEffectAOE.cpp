/*
 * Defines the library type pliEffectAOE under the name "aoe".
 */
#include "Play/PlayLibrary/pliEffectAOE.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAOE, "aoe")
} // namespace ZendelGame
