/*
 * Defines the library type pliEffectPersonnalFastMotion under the name "setPersonnalFastMotion",
 * with a leading "set".
 */
#include "Play/PlayLibrary/pliEffectPersonnalFastMotion.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectPersonnalFastMotion, "setPersonnalFastMotion")
} // namespace ZendelGame
