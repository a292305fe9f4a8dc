#pragma once
// pliEffectTick: an effect set whose child effects run again every "time"
// frames.

#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
#define pliEffectTick_FIELDS(F) F(56, time, zdLibFloat, Required)
ZD_LIB_DERIVED_TYPE(pliEffectTick, pliEffectSet, 60);
struct pliEffectTick : pliEffectTick_Base
{
};
} // namespace ZendelGame
