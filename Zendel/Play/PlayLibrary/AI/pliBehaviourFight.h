#pragma once
// pliBehaviourFight: fight; when the behaviour stops, the character may be
// put into a stance (changeStanceAtStop: TRUE, FALSE or ANY).

#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/General/pliLibEBoolean.h"

namespace ZendelGame
{
#define pliBehaviourFight_FIELDS(F)                                                                                    \
    F(28, changeStanceAtStop, zdLibEnum<pliLibEBoolean>, Optional, pliLibEBoolean_ANY)                                 \
    F(32, stanceAtStop, zdLibEnum<pliLibEActionStance>, Optional, pliLibEActionStance_NORMAL)
ZD_LIB_DERIVED_TYPE(pliBehaviourFight, pliBehaviourConditional, 36);
struct pliBehaviourFight : pliBehaviourFight_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
