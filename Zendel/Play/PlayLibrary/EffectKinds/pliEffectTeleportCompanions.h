#pragma once
// pliEffectTeleportCompanions: brings the player's companions over, to their
// markers by default.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectTeleportCompanions_FIELDS(F) F(44, toMarkers, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliEffectTeleportCompanions, pliEffect, 48);
struct pliEffectTeleportCompanions : pliEffectTeleportCompanions_Base
{
};
} // namespace ZendelGame
