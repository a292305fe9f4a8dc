#pragma once
// pliBehaviourRandomSkill: every minTime to maxTime seconds (the first time
// after firstTime when it is not negative), cast a skill picked from the
// weighted entries, at the current target when useCurrentTarget is set.

#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"
#include "Play/PlayLibrary/Skills/pliRandomSkill.h"

namespace ZendelGame
{
#define pliBehaviourRandomSkill_FIELDS(F)                                                                              \
    F(28, randomSkills, zdLibPtrArray<pliRandomSkill>)                                                                 \
    F(36, minTime, zdLibFloat, Required, 0.0f)                                                                         \
    F(40, maxTime, zdLibFloat, Required, 0.0f)                                                                         \
    F(44, useCurrentTarget, zdLibBool, Optional, true)                                                                 \
    F(48, firstTime, zdLibFloat, Optional, -1.0f)
ZD_LIB_DERIVED_TYPE(pliBehaviourRandomSkill, pliBehaviourConditional, 52);
struct pliBehaviourRandomSkill : pliBehaviourRandomSkill_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
