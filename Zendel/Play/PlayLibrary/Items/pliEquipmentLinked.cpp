/*
 * Instantiates the schema type of pliEquipmentLinked under the name "linked".
 */
#include "Play/PlayLibrary/Items/pliEquipmentLinked.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentLinked, "linked")
} // namespace ZendelGame
