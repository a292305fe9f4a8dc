/*
 * Defines the pliEffectTick library type and binds it to the tag "tick".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectTick.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectTick, "tick")
} // namespace ZendelGame
