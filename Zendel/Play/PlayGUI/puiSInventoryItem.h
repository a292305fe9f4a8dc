#pragma once
// puiSInventoryItem: one row of an inventory list, a value copied whole: the
// inventory line, the localisation key of the item's public name (null when
// the item has none), the trade price shown on the row (0: none) and whether
// the row is enabled. The key is the description library's own text, read in
// place as the entry's parts are the item library's records: a list rebuilt
// for every change asks the host for no block per row.

#include "Play/PlayGame/Items/pgmGCoInventory.h"

namespace ZendelGame
{
struct puiSInventoryItem
{
    pgmInventoryEntry entry;
    const char* nameKey = nullptr;
    uint32_t price = 0;
    uint8_t tradable = 1;
};
} // namespace ZendelGame
