#pragma once
// pliSkillEffect: the common parent of the effects that change a character
// directly (its flags, gauges, attributes, states, stance, stun, life and
// death). It adds nothing to the effect; the effect target is the character.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliSkillEffect_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliSkillEffect, pliEffect, 44);
struct pliSkillEffect : pliSkillEffect_Base
{
};
} // namespace ZendelGame
