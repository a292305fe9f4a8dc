#pragma once
// pliTradeSettings: what a trader does (buy, sell, upgrade) and the items it
// offers; a spawned trader's inventory is filled from "inventoryItems".

#include "Play/PlayLibrary/Items/pliInventoryItem.h"

namespace ZendelGame
{
#define pliTradeSettings_FIELDS(F)                                                                                     \
    F(0, canBuy, zdLibBool, Optional, false)                                                                           \
    F(4, canSell, zdLibBool, Optional, false)                                                                          \
    F(8, canUpgrade, zdLibBool, Optional, false)                                                                       \
    F(12, inventoryItems, zdLibArray<pliInventoryItem>)
ZD_LIB_PLAIN_TYPE(pliTradeSettings, 20);
struct pliTradeSettings : pliTradeSettings_Base
{
};
} // namespace ZendelGame
