#pragma once
// pliCommandCondition_Targeted_CanFight: whether a character could join a fight.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_CanFight_FIELDS(F) F(28, checkConditions, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_CanFight, pliCommandCondition_Targeted, 32);
struct pliCommandCondition_Targeted_CanFight : pliCommandCondition_Targeted_CanFight_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // A character the fight manager accepts that offers a fight (available
    // now only with checkConditions).
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
