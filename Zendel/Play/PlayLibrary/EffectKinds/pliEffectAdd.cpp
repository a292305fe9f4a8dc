/*
 * Defines the library type pliEffectAdd under the name "addEffect".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectAdd.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAdd, "addEffect")
} // namespace ZendelGame
