/*
 * Defines the library type pliEquipmentLinked under the name "linked".
 */
#include "Play/PlayLibrary/pliEquipmentLinked.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentLinked, "linked")
} // namespace ZendelGame
