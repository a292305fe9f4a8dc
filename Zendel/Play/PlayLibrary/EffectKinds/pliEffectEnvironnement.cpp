/*
 * Defines the environment base record type, tagged with its full type name.
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectEnvironnement.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectEnvironnement, "pliEffectEnvironnement")
} // namespace ZendelGame
