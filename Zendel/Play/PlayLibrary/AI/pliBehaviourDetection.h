#pragma once
// pliBehaviourDetection: perceive, then react: when what the detection
// ranges find passes the reaction conditions, the reaction commands run.

#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"
#include "Play/PlayLibrary/AI/pliBehaviourDetectionParameters.h"
#include "Play/PlayLibrary/Commands/pliComAction_Set.h"

namespace ZendelGame
{
#define pliBehaviourDetection_FIELDS(F)                                                                                \
    F(28, parameters, zdLibSubElementPtr<pliBehaviourDetectionParameters>)                                             \
    F(32, reactionConditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)                                           \
    F(36, reactionActionSet, zdLibSubElementPtr<pliComAction_Set>)
ZD_LIB_DERIVED_TYPE(pliBehaviourDetection, pliBehaviourConditional, 40);
struct pliBehaviourDetection : pliBehaviourDetection_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
