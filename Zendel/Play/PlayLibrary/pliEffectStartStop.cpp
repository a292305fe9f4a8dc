/*
 * Defines the library type pliEffectStartStop under the name "startStop".
 */
#include "Play/PlayLibrary/pliEffectStartStop.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectStartStop, "startStop")
} // namespace ZendelGame
