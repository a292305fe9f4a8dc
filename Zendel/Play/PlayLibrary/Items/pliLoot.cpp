/*
 * Defines the metadata of pliLoot under the data name "loot".
 */
#include "Play/PlayLibrary/Items/pliLoot.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLoot, "loot")
} // namespace ZendelGame
