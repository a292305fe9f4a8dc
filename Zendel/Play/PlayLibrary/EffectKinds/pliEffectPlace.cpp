/*
 * Defines the pliEffectPlace library type and binds it to the tag "place".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectPlace.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectPlace, "place")
} // namespace ZendelGame
