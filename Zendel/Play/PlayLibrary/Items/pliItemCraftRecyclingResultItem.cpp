/*
 * Defines the recycling result naming a single item, as "itemResult".
 */
#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResultItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftRecyclingResultItem, "itemResult")
} // namespace ZendelGame
