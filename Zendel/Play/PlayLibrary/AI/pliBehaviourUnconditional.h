#pragma once
// pliBehaviourUnconditional: a behaviour without guard of its own.

#include "Play/PlayLibrary/AI/pliBehaviour.h"

namespace ZendelGame
{
#define pliBehaviourUnconditional_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliBehaviourUnconditional, pliBehaviour, 24);
struct pliBehaviourUnconditional : pliBehaviourUnconditional_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
