/*
 * Defines the library type of an item's crafting settings, "craftSettings".
 */
#include "Play/PlayLibrary/Items/pliItemCraftSettings.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftSettings, "craftSettings")
} // namespace ZendelGame
