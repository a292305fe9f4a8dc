#pragma once
// pliCommandCondition_SkillTreeItemUnlocked: whether the subject acquired a skill-tree item.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_SkillTreeItemUnlocked_FIELDS(F) F(12, idSkillTree, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_SkillTreeItemUnlocked, pliCommandCondition, 16);
struct pliCommandCondition_SkillTreeItemUnlocked : pliCommandCondition_SkillTreeItemUnlocked_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;
};
} // namespace ZendelGame
