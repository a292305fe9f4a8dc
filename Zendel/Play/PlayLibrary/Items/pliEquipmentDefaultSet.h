#pragma once
// pliEquipmentDefaultSet: a set of equipment a character wears (its naked set,
// its default set and the sets it cycles through): the set of the equipment
// library named by "id" (none for an empty or unknown name), then its own
// entries. Equipping and gathering resources follow that order.

#include "Play/PlayLibrary/Items/pliEquipmentSetDesc.h"

namespace ZendelGame
{
#define pliEquipmentDefaultSet_FIELDS(F) F(12, id, zdLibString, Optional, "")
ZD_LIB_DERIVED_TYPE(pliEquipmentDefaultSet, pliEquipmentSetDesc, 16);
struct pliEquipmentDefaultSet : pliEquipmentDefaultSet_Base
{
    // The files of the base set named by "id", then of the own entries.
    static void collectResources(CommonCore::zdResourceHandler& handler, const pliEquipmentDefaultSet* set,
                                 bool withModel);
};
} // namespace ZendelGame
