#pragma once
// pliCommandCondition_Targeted_IsFightMember: whether a character's fight interaction puts it on a side.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/Fights/pliELibFightingTeam.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_IsFightMember_FIELDS(F) F(28, team, zdLibEnum<pliELibFightingTeam>, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_IsFightMember, pliCommandCondition_Targeted, 32);
struct pliCommandCondition_Targeted_IsFightMember : pliCommandCondition_Targeted_IsFightMember_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The actor's available fight offer is on the team.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
