/*
 * Defines the library type pliEffectSet under the name "effectSet".
 */
#include "Play/PlayLibrary/pliEffectSet.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectSet, "effectSet")
} // namespace ZendelGame
