/*
 * Defines the hit effect's record type under the tag "impact".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectImpact.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectImpact, "impact")
} // namespace ZendelGame
