#pragma once
// pliCommandCondition_Targeted_Stance: whether the actor's action controller holds a stance.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_Stance_FIELDS(F) F(28, value, zdLibEnum<pliLibEActionStance>, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_Stance, pliCommandCondition_Targeted, 32);
struct pliCommandCondition_Targeted_Stance : pliCommandCondition_Targeted_Stance_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor: its controller's own stance member.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
