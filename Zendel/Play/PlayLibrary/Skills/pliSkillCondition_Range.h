#pragma once
// pliSkillCondition_Range: the edge distance to the target within which the
// skill can be launched, and whether the character takes a surrounding slot
// to get there.

#include "Play/PlayLibrary/Skills/pliSkillCondition_Positioning.h"

namespace ZendelGame
{
#define pliSkillCondition_Range_FIELDS(F)                                                                              \
    F(16, minDist, zdLibFloat, Required)                                                                               \
    F(20, maxDist, zdLibFloat, Required)                                                                               \
    F(24, useSlot, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliSkillCondition_Range, pliSkillCondition_Positioning, 28);
struct pliSkillCondition_Range : pliSkillCondition_Range_Base
{
};
} // namespace ZendelGame
