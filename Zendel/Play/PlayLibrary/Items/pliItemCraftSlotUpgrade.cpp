/*
 * Defines the upgrading kind of craft slot, named "upgradeSlot".
 */
#include "Play/PlayLibrary/Items/pliItemCraftSlotUpgrade.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftSlotUpgrade, "upgradeSlot")
} // namespace ZendelGame
