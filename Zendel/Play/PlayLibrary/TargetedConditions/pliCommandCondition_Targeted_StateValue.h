#pragma once
// pliCommandCondition_Targeted_StateValue: whether a typed state of a character holds a named value.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_StateValue_FIELDS(F)                                                              \
    F(28, type, zdLibEnum<pliECharacterStateType>, Required)                                                           \
    F(32, value, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_StateValue, pliCommandCondition_Targeted, 36);
struct pliCommandCondition_Targeted_StateValue : pliCommandCondition_Targeted_StateValue_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
