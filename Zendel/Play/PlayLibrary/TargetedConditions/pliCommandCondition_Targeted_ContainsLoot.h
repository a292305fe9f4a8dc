#pragma once
// pliCommandCondition_Targeted_ContainsLoot: whether an actor still holds loot to give.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_ContainsLoot_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_ContainsLoot, pliCommandCondition_Targeted, 28);
struct pliCommandCondition_Targeted_ContainsLoot : pliCommandCondition_Targeted_ContainsLoot_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;
    // An actor whose loot component has not given its loot yet.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
