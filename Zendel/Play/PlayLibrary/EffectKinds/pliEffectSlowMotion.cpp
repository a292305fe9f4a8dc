/*
 * Defines the pliEffectSlowMotion library type and binds it to the tag "slowMotion".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectSlowMotion.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectSlowMotion, "slowMotion")
} // namespace ZendelGame
