#pragma once
// pliItemCraftRecyclingResultItem: recycling yields "count" units of the item
// "id", each with "chance" percent.

#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResult.h"

namespace ZendelGame
{
#define pliItemCraftRecyclingResultItem_FIELDS(F)                                                                      \
    F(8, chance, zdLibUnsignedInt, Optional, 50u)                                                                      \
    F(12, count, zdLibUnsignedInt, Optional, 1u)
ZD_LIB_DERIVED_TYPE(pliItemCraftRecyclingResultItem, pliItemCraftRecyclingResult, 16);
struct pliItemCraftRecyclingResultItem : pliItemCraftRecyclingResultItem_Base
{
};
} // namespace ZendelGame
