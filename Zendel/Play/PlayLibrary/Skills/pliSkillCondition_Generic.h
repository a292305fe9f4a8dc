#pragma once
// pliSkillCondition_Generic: a condition set of the script conditions that
// must hold for the character and its target.

#include "Play/PlayLibrary/Skills/pliSkillCondition.h"

namespace ZendelGame
{
#define pliSkillCondition_Generic_FIELDS(F) F(4, conditionSet, zdLibSubElementPtr<zdLibBaseElement>)
ZD_LIB_DERIVED_TYPE(pliSkillCondition_Generic, pliSkillCondition, 8);
struct pliSkillCondition_Generic : pliSkillCondition_Generic_Base
{
};
} // namespace ZendelGame
