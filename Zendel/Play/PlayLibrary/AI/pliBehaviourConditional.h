#pragma once
// pliBehaviourConditional: a behaviour that runs only while its condition set
// holds; without a condition set it always may run.

#include "Play/PlayLibrary/AI/pliBehaviour.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"

namespace ZendelGame
{
#define pliBehaviourConditional_FIELDS(F) F(24, conditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)
ZD_LIB_DERIVED_TYPE(pliBehaviourConditional, pliBehaviour, 28);
struct pliBehaviourConditional : pliBehaviourConditional_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;

    // The editor's switch: on, a behaviour without condition set gets a new,
    // empty one (when the condition set type exists); off, the set it has is
    // destroyed. Nothing for a null behaviour or when the state already fits.
    static void setUseConditionSet(pliBehaviourConditional* behaviour, bool use);
};
} // namespace ZendelGame
