#pragma once
// pliCommandCondition_Targeted_CharacterPoint: compares a character's life, rage, concentration (as points, or as
// a percentage of their maxima) or level with a value.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterPoint.h"
#include "Play/PlayLibrary/Conditions/pliLibEComparatorType.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_CharacterPoint_FIELDS(F)                                                          \
    F(28, point, zdLibEnum<pliLibECharacterPoint>, Required)                                                           \
    F(32, comp, zdLibEnum<pliLibEComparatorType>, Required)                                                            \
    F(36, value, zdLibFloat, Required)                                                                                 \
    F(40, percent, zdLibBool, Optional)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_CharacterPoint, pliCommandCondition_Targeted, 44);
struct pliCommandCondition_Targeted_CharacterPoint : pliCommandCondition_Targeted_CharacterPoint_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
