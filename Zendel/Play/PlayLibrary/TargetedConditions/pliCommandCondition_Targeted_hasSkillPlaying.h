#pragma once
// pliCommandCondition_Targeted_hasSkillPlaying: whether an actor's skill controller runs a skill.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_hasSkillPlaying_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_hasSkillPlaying, pliCommandCondition_Targeted, 28);
struct pliCommandCondition_Targeted_hasSkillPlaying : pliCommandCondition_Targeted_hasSkillPlaying_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor: it has a skill controller whose
    // current skill exists.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
