#pragma once
// pliCommandCondition_Targeted_Race: whether a character's definition is of a race.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_Race_FIELDS(F) F(28, value, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_Race, pliCommandCondition_Targeted, 32);
struct pliCommandCondition_Targeted_Race : pliCommandCondition_Targeted_Race_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
