/*
 * Defines the library type pliEquipmentDefaultSet under the name "equipmentSet", without
 * "default".
 */
#include "Play/PlayLibrary/pliEquipmentDefaultSet.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentDefaultSet, "equipmentSet")
} // namespace ZendelGame
