/*
 * Defines the metadata of the pliFootstep record under the name "footstep".
 */
#include "Play/PlayLibrary/Bodies/pliFootstep.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliFootstep, "footstep")
} // namespace ZendelGame
