#pragma once
// pliSkillCondition_Alive: the skill wants its target alive, dead or either;
// it always holds without a target.

#include "Play/PlayLibrary/Skills/pliSkillCondition.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAOE.h"

namespace ZendelGame
{
#define pliSkillCondition_Alive_FIELDS(F) F(4, value, zdLibEnum<pliEConditionAlive>, Required)
ZD_LIB_DERIVED_TYPE(pliSkillCondition_Alive, pliSkillCondition, 8);
struct pliSkillCondition_Alive : pliSkillCondition_Alive_Base
{
};
} // namespace ZendelGame
