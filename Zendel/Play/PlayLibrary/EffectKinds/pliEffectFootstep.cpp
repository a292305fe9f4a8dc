/*
 * Defines the footstep sound effect's record type under the tag "footstep".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectFootstep.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectFootstep, "footstep")
} // namespace ZendelGame
