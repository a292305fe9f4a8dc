/*
 * Defines the pliEffectVibration library type and binds it to the tag "vibration".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectVibration.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectVibration, "vibration")
} // namespace ZendelGame
