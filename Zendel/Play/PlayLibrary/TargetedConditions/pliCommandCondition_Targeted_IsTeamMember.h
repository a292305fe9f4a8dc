#pragma once
// pliCommandCondition_Targeted_IsTeamMember: whether a character is one of the player's companions.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_IsTeamMember_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_IsTeamMember, pliCommandCondition_Targeted, 28);
struct pliCommandCondition_Targeted_IsTeamMember : pliCommandCondition_Targeted_IsTeamMember_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
