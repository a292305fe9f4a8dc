/*
 * Defines the direct damage's record type under the tag "directDamage".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectDirectDamage.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectDirectDamage, "directDamage")
} // namespace ZendelGame
