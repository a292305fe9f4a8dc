#pragma once
// pliGCoEffectController: the definition of an actor's effect controller (the
// component "PlayEffectController"): its effect sets bound to events, and a
// variant list of them.

#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Characters/pliGameComponent.h"

namespace ZendelGame
{
#define pliGCoEffectController_FIELDS(F)                                                                               \
    F(24, eventEffectSets_Default, zdLibArray<pliEventEffectSet>)                                                      \
    F(32, eventEffectSets_Variant, zdLibArray<pliEventEffectSet>)
ZD_LIB_DERIVED_TYPE(pliGCoEffectController, pliGameComponent, 40);
struct pliGCoEffectController : pliGCoEffectController_Base
{
};
} // namespace ZendelGame
