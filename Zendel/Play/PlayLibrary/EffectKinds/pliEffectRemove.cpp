/*
 * Defines the pliEffectRemove library type; its tag is "removeEffect", not just "remove".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectRemove.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectRemove, "removeEffect")
} // namespace ZendelGame
