#pragma once
// puiSInventoryItem: one row of an inventory list, a value copied whole: the
// inventory line, the localisation key of the item's public name (may be
// empty), the trade price shown on the row (0: none) and whether the row is
// enabled.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"

namespace ZendelGame
{
struct puiSInventoryItem
{
    puiSInventoryItem() { nameKey = ""; }

    pgmInventoryEntry entry;
    CommonCore::zdString nameKey;
    uint32_t price = 0;
    uint8_t tradable = 1;
};
} // namespace ZendelGame
