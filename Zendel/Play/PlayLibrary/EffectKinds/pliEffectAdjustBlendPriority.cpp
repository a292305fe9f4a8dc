/*
 * Defines the blend-priority effect's record type under the tag "adjustBlendPriority".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectAdjustBlendPriority.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAdjustBlendPriority, "adjustBlendPriority")
} // namespace ZendelGame
