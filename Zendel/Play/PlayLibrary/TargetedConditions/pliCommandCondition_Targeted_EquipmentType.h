#pragma once
// pliCommandCondition_Targeted_EquipmentType: the kind of an item a character has equipped.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentSlot.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentType.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_EquipmentType_FIELDS(F)                                                           \
    F(28, value, zdLibEnum<pliLibEEquipmentType>, Required)                                                            \
    F(32, slot, zdLibEnum<pliLibEEquipmentSlot>, Optional)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_EquipmentType, pliCommandCondition_Targeted, 36);
struct pliCommandCondition_Targeted_EquipmentType : pliCommandCondition_Targeted_EquipmentType_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
