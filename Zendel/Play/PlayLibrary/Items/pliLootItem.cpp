/*
 * Defines the metadata of pliLootItem under the data name "lootItem".
 */
#include "Play/PlayLibrary/Items/pliLootItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLootItem, "lootItem")
} // namespace ZendelGame
