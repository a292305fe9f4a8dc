/*
 * Defines the pliEffectScreenFilter library type and binds it to the tag "screenFilter".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectScreenFilter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectScreenFilter, "screenFilter")
} // namespace ZendelGame
