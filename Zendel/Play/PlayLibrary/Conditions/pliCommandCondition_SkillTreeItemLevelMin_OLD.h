#pragma once
// pliCommandCondition_SkillTreeItemLevelMin_OLD: the stored level of a skill-tree item of the subject at least a
// value (old data).

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_SkillTreeItemLevelMin_OLD_FIELDS(F)                                                        \
    F(12, idSkillTree, zdLibString, Required)                                                                          \
    F(16, value, zdLibInt, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_SkillTreeItemLevelMin_OLD, pliCommandCondition, 20);
struct pliCommandCondition_SkillTreeItemLevelMin_OLD : pliCommandCondition_SkillTreeItemLevelMin_OLD_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;
};
} // namespace ZendelGame
