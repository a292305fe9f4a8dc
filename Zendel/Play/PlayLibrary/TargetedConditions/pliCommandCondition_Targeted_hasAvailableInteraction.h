#pragma once
// pliCommandCondition_Targeted_hasAvailableInteraction: whether an actor offers an interaction whose conditions last
// held.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_hasAvailableInteraction_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_hasAvailableInteraction, pliCommandCondition_Targeted, 28);
struct pliCommandCondition_Targeted_hasAvailableInteraction : pliCommandCondition_Targeted_hasAvailableInteraction_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;
    // An actor with an interaction whose conditions held when last evaluated.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
