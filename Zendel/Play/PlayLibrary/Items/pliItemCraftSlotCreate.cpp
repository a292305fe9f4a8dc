/*
 * Defines the creating kind of craft slot, named "createSlot".
 */
#include "Play/PlayLibrary/Items/pliItemCraftSlotCreate.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftSlotCreate, "createSlot")
} // namespace ZendelGame
