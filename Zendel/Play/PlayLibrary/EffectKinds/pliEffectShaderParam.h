/*
 * Declares an effect record that names a shader parameter and holds the two ends of its blend, the
 * blend time and a persistence flag.
 */
#pragma once
// pliEffectShaderParam: a shader parameter of the actor's model blended from
// one value to another.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// The name and both values are required, so a start value is never assumed. With blendDuration
// left out the blend time is 0, and an omitted persistent reads as true. Five 4-byte fields from
// 44 give the size 64 with no padding.
#define pliEffectShaderParam_FIELDS(F)                                                                                 \
    F(44, paramName, zdLibString, Required)                                                                            \
    F(48, startValue, zdLibFloat, Required)                                                                            \
    F(52, endValue, zdLibFloat, Required)                                                                              \
    F(56, blendDuration, zdLibFloat, Optional, 0.0f)                                                                   \
    F(60, persistent, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliEffectShaderParam, pliEffect, 64);
struct pliEffectShaderParam : pliEffectShaderParam_Base
{
};
} // namespace ZendelGame
