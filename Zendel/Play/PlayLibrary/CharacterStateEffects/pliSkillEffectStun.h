#pragma once
// pliSkillEffectStun: stuns the character for time seconds (value true) or
// ends its stun (false), and engages it against the effect's source.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
#define pliSkillEffectStun_FIELDS(F)                                                                                   \
    F(44, time, zdLibFloat, Required)                                                                                  \
    F(48, value, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliSkillEffectStun, pliSkillEffect, 52);
struct pliSkillEffectStun : pliSkillEffectStun_Base
{
};
} // namespace ZendelGame
