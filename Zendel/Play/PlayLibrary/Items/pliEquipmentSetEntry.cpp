/*
 * Defines the set entry type, whose library name is "itemId".
 */
#include "Play/PlayLibrary/Items/pliEquipmentSetEntry.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentSetEntry, "itemId")
} // namespace ZendelGame
