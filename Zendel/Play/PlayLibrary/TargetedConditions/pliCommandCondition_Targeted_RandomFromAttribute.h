#pragma once
// pliCommandCondition_Targeted_RandomFromAttribute: a draw against an attribute of the actor: with toResist the
// attribute (a chance to resist) must not pass the draw, else it must reach
// it. toResist is neither stored nor copied.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_RandomFromAttribute_FIELDS(F)                                                     \
    F(28, value, zdLibEnum<pliLibECharacterAttribute>, Required)                                                       \
    F(32, toResist, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_RandomFromAttribute, pliCommandCondition_Targeted, 36);
struct pliCommandCondition_Targeted_RandomFromAttribute : pliCommandCondition_Targeted_RandomFromAttribute_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
