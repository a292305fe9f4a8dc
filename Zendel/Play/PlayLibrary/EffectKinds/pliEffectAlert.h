#pragma once
// pliEffectAlert: alerts the characters around the effect's actor.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectAlert_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliEffectAlert, pliEffect, 44);
struct pliEffectAlert : pliEffectAlert_Base
{
};
} // namespace ZendelGame
