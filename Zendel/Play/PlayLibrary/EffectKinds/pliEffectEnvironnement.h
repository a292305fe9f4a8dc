#pragma once
// pliEffectEnvironnement: the base of the environment effects, with their
// priority among each other. Its tag is its type name.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectEnvironnement_FIELDS(F) F(44, priority, zdLibInt, Required)
ZD_LIB_DERIVED_TYPE(pliEffectEnvironnement, pliEffect, 48);
struct pliEffectEnvironnement : pliEffectEnvironnement_Base
{
};
} // namespace ZendelGame
