/*
 * Defines the library type pliEffectLight under the name "light".
 */
#include "Play/PlayLibrary/pliEffectLight.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLight, "light")
} // namespace ZendelGame
