#pragma once
// pliSkillCondition_Stance: a stance the character must be in to run the
// skill (type true); entries with type false take no part.

#include "Play/PlayLibrary/Skills/pliSkillCondition.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
#define pliSkillCondition_Stance_FIELDS(F)                                                                             \
    F(4, value, zdLibEnum<pliLibEConditionActionStance>, Required)                                                     \
    F(8, type, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliSkillCondition_Stance, pliSkillCondition, 12);
struct pliSkillCondition_Stance : pliSkillCondition_Stance_Base
{
};
} // namespace ZendelGame
