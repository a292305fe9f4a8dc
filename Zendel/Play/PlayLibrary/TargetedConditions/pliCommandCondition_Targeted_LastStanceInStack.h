#pragma once
// pliCommandCondition_Targeted_LastStanceInStack: whether the stance the actor's skills and actions report is a
// stance.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_LastStanceInStack_FIELDS(F) F(28, value, zdLibEnum<pliLibEActionStance>, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_LastStanceInStack, pliCommandCondition_Targeted, 32);
struct pliCommandCondition_Targeted_LastStanceInStack : pliCommandCondition_Targeted_LastStanceInStack_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor: the stance the actor reports.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
