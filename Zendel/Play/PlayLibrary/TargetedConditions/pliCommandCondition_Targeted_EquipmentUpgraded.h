#pragma once
// pliCommandCondition_Targeted_EquipmentUpgraded: whether an item a character has equipped is upgraded.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentSlot.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_EquipmentUpgraded_FIELDS(F) F(28, slot, zdLibEnum<pliLibEEquipmentSlot>, Optional)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_EquipmentUpgraded, pliCommandCondition_Targeted, 32);
struct pliCommandCondition_Targeted_EquipmentUpgraded : pliCommandCondition_Targeted_EquipmentUpgraded_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
