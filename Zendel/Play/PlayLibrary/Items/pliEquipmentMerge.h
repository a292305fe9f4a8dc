#pragma once
// pliEquipmentMerge: an equipment item whose model is merged into the wearer's
// model.

#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"

namespace ZendelGame
{
#define pliEquipmentMerge_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliEquipmentMerge, pliEquipmentItemDesc, 88);
struct pliEquipmentMerge : pliEquipmentMerge_Base
{
};
} // namespace ZendelGame
