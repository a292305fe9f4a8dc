/*
 * Defines the type of a plain library effect reference.
 */
#include "Play/PlayLibrary/Effects/pliEffectLink.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLink, "effect")
} // namespace ZendelGame
