#pragma once
// pliItemCraftSlot: a craft slot of an item: its place on the item, the
// recipes that fit it and, when set, the conditions under which the craft
// screen shows it. Its two kinds tell a slot that upgrades the item
// (pliItemCraftSlotUpgrade) from one that creates an item
// (pliItemCraftSlotCreate).

#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Items/pliELibItemCraftSlotType.h"
#include "Play/PlayLibrary/Items/pliItemCraftCompatibleRecipe.h"

namespace ZendelGame
{
#define pliItemCraftSlot_FIELDS(F)                                                                                     \
    F(4, type, zdLibEnum<pliELibItemCraftSlotType>, Required)                                                          \
    F(8, compatibleRecipes, zdLibPtrArray<pliItemCraftCompatibleRecipe>)                                               \
    F(16, displayConditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)
ZD_LIB_VIRTUAL_TYPE(pliItemCraftSlot, 20);
struct pliItemCraftSlot : pliItemCraftSlot_Base
{
    // The slot type's name, "UNKNOWN" for a value without one.
    static const char* getTypeName(int32_t type);
};
} // namespace ZendelGame
