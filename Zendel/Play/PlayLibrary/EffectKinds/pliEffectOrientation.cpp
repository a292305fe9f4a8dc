/*
 * Defines the pliEffectOrientation library type and binds it to the tag "orientation".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectOrientation.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectOrientation, "orientation")
} // namespace ZendelGame
