#pragma once
// pliEffectLookAt: switches the character's look-at on or off.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectLookAt_FIELDS(F) F(44, active, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliEffectLookAt, pliEffect, 48);
struct pliEffectLookAt : pliEffectLookAt_Base
{
};
} // namespace ZendelGame
