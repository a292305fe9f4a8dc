/*
 * Defines the pliEffectSound library type and binds it to the tag "sound".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectSound.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectSound, "sound")
} // namespace ZendelGame
