#pragma once
// pliCommandCondition_Targeted_Specifier: whether a character's definition has a specifier.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_Specifier_FIELDS(F) F(28, value, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_Specifier, pliCommandCondition_Targeted, 32);
struct pliCommandCondition_Targeted_Specifier : pliCommandCondition_Targeted_Specifier_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
