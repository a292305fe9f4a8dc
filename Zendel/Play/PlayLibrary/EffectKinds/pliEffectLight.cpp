/*
 * Defines the dynamic light's record type under the tag "light".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectLight.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLight, "light")
} // namespace ZendelGame
