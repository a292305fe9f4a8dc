/*
 * Declares a pliEffect record holding a body part, the priority for it and a displacement speed.
 */
#pragma once
// pliEffectAdjustBlendPriority: changes the animation blend priority of one
// body part of the character.

#include "Play/PlayLibrary/Actions/pliEAnimationBodyPartType.h"
#include "Play/PlayLibrary/Actions/pliEAnimationPriority.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// The two enums have no default, so data has to supply them. An omitted minDisplacementSpeed holds
// -1.0, which differs from an explicit 0.
#define pliEffectAdjustBlendPriority_FIELDS(F)                                                                         \
    F(44, bodyPart, zdLibEnum<pliEAnimationBodyPartType>, Required)                                                    \
    F(48, priority, zdLibEnum<pliEAnimationPriority>, Required)                                                        \
    F(52, minDisplacementSpeed, zdLibFloat, Optional, -1.0f)
ZD_LIB_DERIVED_TYPE(pliEffectAdjustBlendPriority, pliEffect, 56);
struct pliEffectAdjustBlendPriority : pliEffectAdjustBlendPriority_Base
{
};
} // namespace ZendelGame
