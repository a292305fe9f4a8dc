#pragma once
// pliEquipmentDeformation: an equipment item whose model deforms with the
// wearer.

#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"

namespace ZendelGame
{
#define pliEquipmentDeformation_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliEquipmentDeformation, pliEquipmentItemDesc, 88);
struct pliEquipmentDeformation : pliEquipmentDeformation_Base
{
};
} // namespace ZendelGame
