#pragma once
// pliBehaviourDetectionParameters: the ranges of a detection behaviour, or,
// with useCharacterParams, the character's own.

#include "Play/PlayLibrary/AI/pliDetectionParameters.h"

namespace ZendelGame
{
#define pliBehaviourDetectionParameters_FIELDS(F) F(28, useCharacterParams, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliBehaviourDetectionParameters, pliDetectionParameters, 32);
struct pliBehaviourDetectionParameters : pliBehaviourDetectionParameters_Base
{
};
} // namespace ZendelGame
