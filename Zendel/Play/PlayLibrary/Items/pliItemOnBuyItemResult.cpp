/*
 * Defines the type for what a buyer receives, "onBuyItemResult".
 */
#include "Play/PlayLibrary/Items/pliItemOnBuyItemResult.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemOnBuyItemResult, "onBuyItemResult")
} // namespace ZendelGame
