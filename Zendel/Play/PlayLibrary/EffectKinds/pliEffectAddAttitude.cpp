/*
 * Defines the library type pliEffectAddAttitude under the name "addAttitude".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectAddAttitude.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAddAttitude, "addAttitude")
} // namespace ZendelGame
