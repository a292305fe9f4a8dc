#pragma once
// pliEquipmentLinkedToSlot: an equipment item whose model hangs on a bone of
// the model of the item worn in "linkSlot" instead of the wearer. Bytes 148 to
// 159 are padding.

#include "Play/PlayLibrary/Items/pliEquipmentLinked.h"

namespace ZendelGame
{
#define pliEquipmentLinkedToSlot_FIELDS(F) F(144, linkSlot, zdLibEnum<pliLibEEquipmentSlot>, Required)
ZD_LIB_DERIVED_TYPE(pliEquipmentLinkedToSlot, pliEquipmentLinked, 160);
struct pliEquipmentLinkedToSlot : pliEquipmentLinkedToSlot_Base
{
};
} // namespace ZendelGame
