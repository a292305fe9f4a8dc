#pragma once
// pliCommandCondition_SkillTreeItemLevel_OLD: the stored level of a skill-tree item of the subject within bounds
// (old data).

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_SkillTreeItemLevel_OLD_FIELDS(F)                                                           \
    F(12, idSkillTree, zdLibString, Required)                                                                          \
    F(16, min, zdLibInt, Optional, -1)                                                                                 \
    F(20, max, zdLibInt, Optional, -1)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_SkillTreeItemLevel_OLD, pliCommandCondition, 24);
struct pliCommandCondition_SkillTreeItemLevel_OLD : pliCommandCondition_SkillTreeItemLevel_OLD_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;
};
} // namespace ZendelGame
