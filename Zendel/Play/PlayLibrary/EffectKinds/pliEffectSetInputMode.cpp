/*
 * Defines the pliEffectSetInputMode library type and binds it to the tag "setInputMode".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectSetInputMode.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectSetInputMode, "setInputMode")
} // namespace ZendelGame
