/*
 * Defines the type that pairs a start set with a stop set.
 */
#include "Play/PlayLibrary/Effects/pliEffectStartStop.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectStartStop, "startStop")
} // namespace ZendelGame
