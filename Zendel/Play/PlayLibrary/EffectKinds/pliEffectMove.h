#pragma once
// pliEffectMove: moves the character by a distance.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectMove_FIELDS(F) F(44, distance, zdLibFloat, Required)
ZD_LIB_DERIVED_TYPE(pliEffectMove, pliEffect, 48);
struct pliEffectMove : pliEffectMove_Base
{
};
} // namespace ZendelGame
