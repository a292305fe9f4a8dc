/*
 * Defines the library type of an item's trade settings, "tradeSettings".
 */
#include "Play/PlayLibrary/Items/pliItemTradeSettings.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemTradeSettings, "tradeSettings")
} // namespace ZendelGame
