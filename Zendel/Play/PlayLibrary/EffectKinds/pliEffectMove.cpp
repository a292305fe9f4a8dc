/*
 * Defines the pliEffectMove library type and binds it to the tag "move".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectMove.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectMove, "move")
} // namespace ZendelGame
