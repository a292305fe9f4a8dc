/*
 * Defines the pliEffectLoot library type and binds it to the tag "loot".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectLoot.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLoot, "loot")
} // namespace ZendelGame
