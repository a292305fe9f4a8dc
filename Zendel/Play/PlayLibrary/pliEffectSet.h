#pragma once
// pliEffectSet: an effect made of other effects, launched together.

#include "Play/PlayLibrary/pliEffect.h"

namespace ZendelGame
{
#define pliEffectSet_FIELDS(F)                                                                                         \
    F(44, autoStop, zdLibBool, Optional, true)                                                                         \
    F(48, effects, zdLibPtrArray<pliEffect>)
ZD_LIB_DERIVED_TYPE(pliEffectSet, pliEffect, 56);
struct pliEffectSet : pliEffectSet_Base
{
};
} // namespace ZendelGame
