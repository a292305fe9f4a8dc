/*
 * Defines the library type pliEquipmentSet under the name "equipmentSet".
 */
#include "Play/PlayLibrary/Items/pliEquipmentSet.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentSet, "equipmentSet")
} // namespace ZendelGame
