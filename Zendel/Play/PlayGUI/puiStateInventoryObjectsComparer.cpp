/*
 * Ranks two inventory rows through a chain of tests, item description, craft settings, then the
 * trade flag, and the first test that settles the pair gives the answer.
 */
#include "Play/PlayGUI/puiStateInventoryObjectsComparer.h"

#include "Play/PlayLibrary/Items/pliItemDesc.h"

namespace ZendelGame
{
namespace
{
bool isSellableByTrade(const pliItemDesc* item)
{
    const pliItemTradeSettings* trade = item->tradeSettings.get();
    return trade && trade->canBeSold;
}
} // namespace

bool puiStateInventoryObjectsComparer::compare(const puiSInventoryItem& a, const puiSInventoryItem& b) const
{
    const pliItemDesc* itemA = a.entry.getBaseItem();
    const pliItemDesc* itemB = b.entry.getBaseItem();
    if (!itemA || !itemB)
        return itemA != nullptr;
    // Two items that both have craft settings also give true.
    if (itemA->craftSettings.get())
        return true;
    if (itemB->craftSettings.get())
        return false;
    if (isSellableByTrade(itemA))
        return true;
    return !isSellableByTrade(itemB);
}
} // namespace ZendelGame
