#pragma once
// pliSkillCondition_IsFighting: the launching character must (value true) or
// must not (false) be in a fight.

#include "Play/PlayLibrary/Skills/pliSkillCondition.h"

namespace ZendelGame
{
#define pliSkillCondition_IsFighting_FIELDS(F) F(4, value, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliSkillCondition_IsFighting, pliSkillCondition, 8);
struct pliSkillCondition_IsFighting : pliSkillCondition_IsFighting_Base
{
};
} // namespace ZendelGame
