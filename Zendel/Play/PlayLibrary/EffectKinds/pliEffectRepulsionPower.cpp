/*
 * Defines the pliEffectRepulsionPower library type and binds it to the tag "repulsionPower".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectRepulsionPower.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectRepulsionPower, "repulsionPower")
} // namespace ZendelGame
