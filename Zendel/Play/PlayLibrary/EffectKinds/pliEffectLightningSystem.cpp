/*
 * Defines the node-to-node lightning effect's record type under the tag "lightningSystem".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectLightningSystem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLightningSystem, "lightningSystem")
} // namespace ZendelGame
