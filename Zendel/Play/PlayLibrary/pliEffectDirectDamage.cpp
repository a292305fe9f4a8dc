/*
 * Defines the library type pliEffectDirectDamage under the name "directDamage".
 */
#include "Play/PlayLibrary/pliEffectDirectDamage.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectDirectDamage, "directDamage")
} // namespace ZendelGame
