/*
 * Defines the pliEffectThrow library type and binds it to the tag "throw".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectThrow.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectThrow, "throw")
} // namespace ZendelGame
