#pragma once
// pliCommandCondition_Targeted_ExistingEffect: how many effects of a library entry run on an actor.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_ExistingEffect_FIELDS(F)                                                          \
    F(28, id_effect, zdLibString, Required)                                                                            \
    F(32, countMin, zdLibInt, Required)                                                                                \
    F(36, countMax, zdLibInt, Optional, -1)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_ExistingEffect, pliCommandCondition_Targeted, 40);
struct pliCommandCondition_Targeted_ExistingEffect : pliCommandCondition_Targeted_ExistingEffect_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;
    // An actor with an effect controller running between countMin and
    // countMax (negative: no bound) unfinished effects of the library entry
    // id_effect. The effect that asks (found among the context's
    // parameters) is never counted.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
