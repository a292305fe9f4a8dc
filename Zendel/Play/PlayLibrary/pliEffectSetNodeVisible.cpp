/*
 * Defines the library type pliEffectSetNodeVisible under the name "setNodeVisible".
 */
#include "Play/PlayLibrary/pliEffectSetNodeVisible.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectSetNodeVisible, "setNodeVisible")
} // namespace ZendelGame
