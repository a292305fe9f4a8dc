/*
 * Instantiates the schema type of pliEquipmentLinkedToSlot under the name "linkedToSlot".
 */
#include "Play/PlayLibrary/Items/pliEquipmentLinkedToSlot.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentLinkedToSlot, "linkedToSlot")
} // namespace ZendelGame
