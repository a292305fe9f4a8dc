/*
 * Defines the pliEffectSetNodeVisible library type and binds it to the tag "setNodeVisible".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectSetNodeVisible.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectSetNodeVisible, "setNodeVisible")
} // namespace ZendelGame
