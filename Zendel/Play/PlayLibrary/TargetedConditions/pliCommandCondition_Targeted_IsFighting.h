#pragma once
// pliCommandCondition_Targeted_IsFighting: whether a character is in the running fight.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_IsFighting_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_IsFighting, pliCommandCondition_Targeted, 28);
struct pliCommandCondition_Targeted_IsFighting : pliCommandCondition_Targeted_IsFighting_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
