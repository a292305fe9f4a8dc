/*
 * Defines the metadata of pliTradeSettings under its own type name.
 */
#include "Play/PlayLibrary/Items/pliTradeSettings.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliTradeSettings, "pliTradeSettings")
} // namespace ZendelGame
