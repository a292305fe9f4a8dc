#pragma once
// pliItemTradeSettings: how an item trades: whether it can be sold, its buy
// and sell prices (a sell price with all bits set is no price) and what a
// buyer receives instead of the item itself. The trade screens read it.

#include "Play/PlayLibrary/Items/pliItemOnBuyItemResult.h"

namespace ZendelGame
{
#define pliItemTradeSettings_FIELDS(F)                                                                                 \
    F(0, canBeSold, zdLibBool, Optional, true)                                                                         \
    F(4, buyPrice, zdLibUnsignedInt, Optional, 2u)                                                                     \
    F(8, sellPrice, zdLibUnsignedInt, Optional, 0xFFFFFFFFu)                                                           \
    F(12, onBuyItemResult, zdLibSubElementPtr<pliItemOnBuyItemResult>)
ZD_LIB_PLAIN_TYPE(pliItemTradeSettings, 16);
struct pliItemTradeSettings : pliItemTradeSettings_Base
{
};
} // namespace ZendelGame
