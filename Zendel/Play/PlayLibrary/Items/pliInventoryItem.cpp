/*
 * Defines pliInventoryItem under the name "item", which pliItemDesc uses too.
 */
#include "Play/PlayLibrary/Items/pliInventoryItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInventoryItem, "item")
} // namespace ZendelGame
