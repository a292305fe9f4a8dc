/*
 * Defines the pliEffectPay library type and binds it to the tag "pay".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectPay.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectPay, "pay")
} // namespace ZendelGame
