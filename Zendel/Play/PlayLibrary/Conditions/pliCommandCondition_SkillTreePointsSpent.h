#pragma once
// pliCommandCondition_SkillTreePointsSpent: the points the subject spent in one of its skill trees.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Skills/pliLibESkillTreeType.h"

namespace ZendelGame
{
#define pliCommandCondition_SkillTreePointsSpent_FIELDS(F)                                                             \
    F(12, skillTree, zdLibEnum<pliLibESkillTreeType>, Required)                                                        \
    F(16, pointsSpent, zdLibInt, Optional, -1)                                                                         \
    F(20, pointsSpentMin, zdLibInt, Optional, -1)                                                                      \
    F(24, pointsSpentMax, zdLibInt, Optional, 2147483647)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_SkillTreePointsSpent, pliCommandCondition, 28);
struct pliCommandCondition_SkillTreePointsSpent : pliCommandCondition_SkillTreePointsSpent_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;
};
} // namespace ZendelGame
