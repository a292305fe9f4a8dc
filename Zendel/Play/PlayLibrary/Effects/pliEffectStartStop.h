#pragma once
// pliEffectStartStop: one effect set run when the effect starts, another when
// it stops. They are not its children: walks over effect trees (resource
// collection included) do not go into them.

#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
#define pliEffectStartStop_FIELDS(F)                                                                                   \
    F(44, onStart, zdLibSubElementPtr<pliEffectSet>)                                                                   \
    F(48, onStop, zdLibSubElementPtr<pliEffectSet>)
ZD_LIB_DERIVED_TYPE(pliEffectStartStop, pliEffect, 52);
struct pliEffectStartStop : pliEffectStartStop_Base
{
};
} // namespace ZendelGame
