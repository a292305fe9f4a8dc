/*
 * Defines the pliEffectScale library type and binds it to the tag "scale".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectScale.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectScale, "scale")
} // namespace ZendelGame
