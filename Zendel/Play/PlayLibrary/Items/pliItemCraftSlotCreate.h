#pragma once
// pliItemCraftSlotCreate: a craft slot whose recipes create an item.

#include "Play/PlayLibrary/Items/pliItemCraftSlot.h"

namespace ZendelGame
{
#define pliItemCraftSlotCreate_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliItemCraftSlotCreate, pliItemCraftSlot, 20);
struct pliItemCraftSlotCreate : pliItemCraftSlotCreate_Base
{
};
} // namespace ZendelGame
