#pragma once
// pliSkillEffectMoveLimiterState: opens or closes a move limiter (the effect
// target, or the actor its associated object names).

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"
#include "Play/PlayLibrary/World/pliEMoveLimiterState.h"

namespace ZendelGame
{
#define pliSkillEffectMoveLimiterState_FIELDS(F) F(44, value, zdLibEnum<pliEMoveLimiterState>, Required)
ZD_LIB_DERIVED_TYPE(pliSkillEffectMoveLimiterState, pliSkillEffect, 48);
struct pliSkillEffectMoveLimiterState : pliSkillEffectMoveLimiterState_Base
{
};
} // namespace ZendelGame
