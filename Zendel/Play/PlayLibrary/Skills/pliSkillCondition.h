#pragma once
// pliSkillCondition: the base of the conditions a skill lists: what must hold
// of the launching character and its target, the stance it must be in and how
// the running skill places its character. The base holds only the type word;
// the launch check tells the kinds apart by their type.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliSkillCondition_FIELDS(F)
ZD_LIB_VIRTUAL_TYPE(pliSkillCondition, 4);
struct pliSkillCondition : pliSkillCondition_Base
{
};
} // namespace ZendelGame
