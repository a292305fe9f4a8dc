/*
 * Defines the library type pliEffectTeleportCompanions under the name "teleportCompanions".
 */
#include "Play/PlayLibrary/pliEffectTeleportCompanions.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectTeleportCompanions, "teleportCompanions")
} // namespace ZendelGame
