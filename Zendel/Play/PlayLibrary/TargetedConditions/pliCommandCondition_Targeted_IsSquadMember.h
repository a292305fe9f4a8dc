#pragma once
// pliCommandCondition_Targeted_IsSquadMember: whether a character belongs to the squad of the context's subject
// (the subject itself included).

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_IsSquadMember_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_IsSquadMember, pliCommandCondition_Targeted, 28);
struct pliCommandCondition_Targeted_IsSquadMember : pliCommandCondition_Targeted_IsSquadMember_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
