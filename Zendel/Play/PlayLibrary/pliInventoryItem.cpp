/*
 * Defines the library type pliInventoryItem under the name "item".
 */
#include "Play/PlayLibrary/pliInventoryItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInventoryItem, "item")
} // namespace ZendelGame
