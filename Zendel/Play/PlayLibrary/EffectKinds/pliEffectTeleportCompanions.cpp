/*
 * Defines the pliEffectTeleportCompanions library type and binds it to the tag
 * "teleportCompanions".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectTeleportCompanions.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectTeleportCompanions, "teleportCompanions")
} // namespace ZendelGame
