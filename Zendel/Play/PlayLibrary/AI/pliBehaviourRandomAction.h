#pragma once
// pliBehaviourRandomAction: every minTime to maxTime seconds, play an action
// picked from the weighted entries.

#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"
#include "Play/PlayLibrary/Actions/pliRandomAction.h"

namespace ZendelGame
{
#define pliBehaviourRandomAction_FIELDS(F)                                                                             \
    F(28, randomActions, zdLibPtrArray<pliRandomAction>)                                                               \
    F(36, minTime, zdLibFloat, Required, 0.0f)                                                                         \
    F(40, maxTime, zdLibFloat, Required, 0.0f)
ZD_LIB_DERIVED_TYPE(pliBehaviourRandomAction, pliBehaviourConditional, 44);
struct pliBehaviourRandomAction : pliBehaviourRandomAction_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
