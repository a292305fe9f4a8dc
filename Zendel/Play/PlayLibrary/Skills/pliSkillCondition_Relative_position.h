#pragma once
// pliSkillCondition_Relative_position: the point, as an offset from the
// target, where the running skill places its character.

#include "Play/PlayLibrary/Skills/pliSkillCondition_Positioning.h"

namespace ZendelGame
{
#define pliSkillCondition_Relative_position_FIELDS(F) F(16, position, zdLibVector3, Required, 0.0f, 0.0f, 0.0f)
ZD_LIB_DERIVED_TYPE(pliSkillCondition_Relative_position, pliSkillCondition_Positioning, 32);
struct pliSkillCondition_Relative_position : pliSkillCondition_Relative_position_Base
{
};
} // namespace ZendelGame
