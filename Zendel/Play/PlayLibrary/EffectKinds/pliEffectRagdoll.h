#pragma once
// pliEffectRagdoll: switches the character's ragdoll on or off.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectRagdoll_FIELDS(F) F(44, active, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliEffectRagdoll, pliEffect, 48);
struct pliEffectRagdoll : pliEffectRagdoll_Base
{
};
} // namespace ZendelGame
