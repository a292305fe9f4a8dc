/*
 * Declares a pliEffect record with a single integer amount.
 */
#pragma once
// pliEffectGiveGold: gives gold.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// The amount has no default, unlike the one in pliEffectAddReputation.
#define pliEffectGiveGold_FIELDS(F) F(44, value, zdLibInt, Required)
ZD_LIB_DERIVED_TYPE(pliEffectGiveGold, pliEffect, 48);
struct pliEffectGiveGold : pliEffectGiveGold_Base
{
};
} // namespace ZendelGame
