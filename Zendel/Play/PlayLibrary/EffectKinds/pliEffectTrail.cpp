/*
 * Defines the pliEffectTrail library type and binds it to the tag "trail".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectTrail.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectTrail, "trail")
} // namespace ZendelGame
