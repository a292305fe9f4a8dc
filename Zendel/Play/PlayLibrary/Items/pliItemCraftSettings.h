#pragma once
// pliItemCraftSettings: the crafting side of an item: the chance (percent)
// with which it comes back as an ingredient of a recycled recipe, its craft
// slots, what recycling it yields and the events its recycling posts. An item
// without craft settings counts a recycling chance of 50.

#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResult.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlot.h"
#include "Play/PlayLibrary/Items/pliRecycleEvent.h"

namespace ZendelGame
{
#define pliItemCraftSettings_FIELDS(F)                                                                                 \
    F(0, recyclingChance, zdLibUnsignedInt, Optional, 50u)                                                             \
    F(4, craftSlots, zdLibPtrArray<pliItemCraftSlot>)                                                                  \
    F(12, recyclingResults, zdLibPtrArray<pliItemCraftRecyclingResult>)                                                \
    F(20, recycleEvents, zdLibArray<pliRecycleEvent>)
ZD_LIB_PLAIN_TYPE(pliItemCraftSettings, 28);
struct pliItemCraftSettings : pliItemCraftSettings_Base
{
    // The recycling chance of an item with these settings (50 for null).
    static uint32_t getRecyclingChance(const pliItemCraftSettings* settings)
    {
        return settings ? uint32_t(settings->recyclingChance) : 50u;
    }
};
} // namespace ZendelGame
