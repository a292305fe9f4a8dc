#pragma once
// pliBehaviourFollow: follow the named actor, keeping a distance to it.

#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"

namespace ZendelGame
{
#define pliBehaviourFollow_FIELDS(F)                                                                                   \
    F(28, followedActor, zdLibString, Required)                                                                        \
    F(32, maxDistanceToTarget, zdLibFloat, Required, 0.0f)
ZD_LIB_DERIVED_TYPE(pliBehaviourFollow, pliBehaviourConditional, 36);
struct pliBehaviourFollow : pliBehaviourFollow_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
