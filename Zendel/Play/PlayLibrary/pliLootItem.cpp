/*
 * Defines the library type pliLootItem under the name "lootItem".
 */
#include "Play/PlayLibrary/pliLootItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLootItem, "lootItem")
} // namespace ZendelGame
