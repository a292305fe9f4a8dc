/*
 * Defines the reputation effect's record type under the tag "addReputation".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectAddReputation.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAddReputation, "addReputation")
} // namespace ZendelGame
