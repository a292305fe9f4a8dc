/*
 * Defines the pliEffectSetCapsuleState library type and binds it to the tag "setCapsuleState".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectSetCapsuleState.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectSetCapsuleState, "setCapsuleState")
} // namespace ZendelGame
