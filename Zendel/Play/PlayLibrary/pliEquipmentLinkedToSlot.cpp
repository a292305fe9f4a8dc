/*
 * Defines the library type pliEquipmentLinkedToSlot under the name "linkedToSlot".
 */
#include "Play/PlayLibrary/pliEquipmentLinkedToSlot.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentLinkedToSlot, "linkedToSlot")
} // namespace ZendelGame
