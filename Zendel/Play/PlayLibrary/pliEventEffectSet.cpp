/*
 * Defines the library type pliEventEffectSet under the name "eventEffectSet".
 */
#include "Play/PlayLibrary/pliEventEffectSet.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEventEffectSet, "eventEffectSet")
} // namespace ZendelGame
