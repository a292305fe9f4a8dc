#pragma once
// pliItemCraftSlotUpgrade: a craft slot whose recipes upgrade the item it
// belongs to; the results fill the parts of the item identifier after the base
// item, in slot order.

#include "Play/PlayLibrary/Items/pliItemCraftSlot.h"

namespace ZendelGame
{
#define pliItemCraftSlotUpgrade_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliItemCraftSlotUpgrade, pliItemCraftSlot, 20);
struct pliItemCraftSlotUpgrade : pliItemCraftSlotUpgrade_Base
{
};
} // namespace ZendelGame
