#pragma once
// pliCommandCondition_Targeted_FightingType: how far a character is in a fight.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/Fights/pliLibEFightingType.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_FightingType_FIELDS(F) F(28, value, zdLibEnum<pliLibEFightingType>, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_FightingType, pliCommandCondition_Targeted, 32);
struct pliCommandCondition_Targeted_FightingType : pliCommandCondition_Targeted_FightingType_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // A character whose fight record's engagement (NONE 0, ENGAGING 1,
    // FIGHTING 2; NONE without one) equals the value.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
