#pragma once
// pliSkillCharacter: one skill an actor may use in a stance: the skill's id
// in the skill library, whether the AI may pick it, its weights with the
// target in and out of range, and the conditions for using it.

#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// "conditionSet" holds a condition set of the script conditions; a file
// that puts a record of another kind there is refused.
#define pliSkillCharacter_FIELDS(F)                                                                                    \
    F(0, id_skill, zdLibString, Required)                                                                              \
    F(4, usedByAI, zdLibBool, Optional, false)                                                                         \
    F(8, rangeOkWeight, zdLibFloat, Optional, 1.0f)                                                                    \
    F(12, rangeNotOkWeight, zdLibFloat, Optional, 1.0f)                                                                \
    F(16, conditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)
ZD_LIB_PLAIN_TYPE(pliSkillCharacter, 20);
struct pliSkillCharacter : pliSkillCharacter_Base
{
};
} // namespace ZendelGame
