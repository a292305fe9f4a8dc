#pragma once
// pliCommandCondition_Targeted_SkillTree: the level of a skill-tree item of a character.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_SkillTree_FIELDS(F)                                                               \
    F(28, idSkillTree, zdLibString, Required)                                                                          \
    F(32, min, zdLibInt, Optional, -1)                                                                                 \
    F(36, max, zdLibInt, Optional, -1)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_SkillTree, pliCommandCondition_Targeted, 40);
struct pliCommandCondition_Targeted_SkillTree : pliCommandCondition_Targeted_SkillTree_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor: a character whose skill-tree
    // controller has a state for the item, at a level within [min, max]
    // (exactly -1 leaves a bound out).
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
