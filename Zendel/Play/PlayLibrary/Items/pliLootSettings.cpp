/*
 * Defines the metadata of pliLootSettings under the data name "lootSettings".
 */
#include "Play/PlayLibrary/Items/pliLootSettings.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLootSettings, "lootSettings")
} // namespace ZendelGame
