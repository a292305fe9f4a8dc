#pragma once
// pliSkillEffectSetState: the base of the effects that set a typed state of
// the character, for as long as they run or, with persist, for good (only
// for the states the character saves).

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectSetState_FIELDS(F) F(44, persist, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliSkillEffectSetState, pliSkillEffect, 48);
struct pliSkillEffectSetState : pliSkillEffectSetState_Base
{
};
} // namespace ZendelGame
