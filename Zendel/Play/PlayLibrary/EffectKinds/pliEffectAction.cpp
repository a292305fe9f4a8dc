/*
 * Defines the library type pliEffectAction under the name "action".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectAction.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAction, "action")
} // namespace ZendelGame
