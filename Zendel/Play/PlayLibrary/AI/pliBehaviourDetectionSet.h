#pragma once
// pliBehaviourDetectionSet: a behaviour set that the AI plays as the set of a
// character's perceptions. Its record is exactly a set's; only its type
// tells it apart.

#include "Play/PlayLibrary/AI/pliBehaviourSet.h"

namespace ZendelGame
{
#define pliBehaviourDetectionSet_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliBehaviourDetectionSet, pliBehaviourSet, 44);
struct pliBehaviourDetectionSet : pliBehaviourDetectionSet_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;
};
} // namespace ZendelGame
