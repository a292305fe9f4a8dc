#pragma once
// pliCommandCondition_Targeted_Furtive: whether a character moves furtively.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_Furtive_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_Furtive, pliCommandCondition_Targeted, 28);
struct pliCommandCondition_Targeted_Furtive : pliCommandCondition_Targeted_Furtive_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;
    // A character whose furtive flag is set.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
