#pragma once
// pliCommandCondition_Targeted_Alive: whether a character is alive (value set) or dead; an actor without
// character state passes.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_Alive_FIELDS(F) F(28, value, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_Alive, pliCommandCondition_Targeted, 32);
struct pliCommandCondition_Targeted_Alive : pliCommandCondition_Targeted_Alive_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
