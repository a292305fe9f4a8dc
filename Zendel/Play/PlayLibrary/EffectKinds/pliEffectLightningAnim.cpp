/*
 * Defines the lightning's start or end animation record type as "lightningAnim".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectLightningAnim.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLightningAnim, "lightningAnim")
} // namespace ZendelGame
