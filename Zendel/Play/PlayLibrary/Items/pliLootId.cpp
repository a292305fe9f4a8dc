/*
 * Defines the metadata of pliLootId, whose data name is also "loot".
 */
#include "Play/PlayLibrary/Items/pliLootId.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLootId, "loot")
} // namespace ZendelGame
