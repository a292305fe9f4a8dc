#pragma once
// pliCommandCondition_SkillTreeItemLevel: how far the subject went along a skill-tree item's upgrade chain.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_SkillTreeItemLevel_FIELDS(F)                                                               \
    F(12, idSkillTree, zdLibString, Required)                                                                          \
    F(16, level, zdLibInt, Optional, -1)                                                                               \
    F(20, levelMin, zdLibInt, Optional, -1)                                                                            \
    F(24, levelMax, zdLibInt, Optional, 2147483647)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_SkillTreeItemLevel, pliCommandCondition, 28);
struct pliCommandCondition_SkillTreeItemLevel : pliCommandCondition_SkillTreeItemLevel_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;
};
} // namespace ZendelGame
