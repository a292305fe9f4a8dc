#pragma once
// pliEquipmentSetDesc: a list of equipment, in equipping order: the base of
// the named sets of the equipment library and of the default sets of
// characters.

#include "Common/CommonCore/zdResourceHandler.h"
#include "Play/PlayLibrary/Items/pliEquipmentSetEntry.h"

namespace ZendelGame
{
#define pliEquipmentSetDesc_FIELDS(F) F(4, items, zdLibPtrArray<pliEquipmentSetEntry>)
ZD_LIB_VIRTUAL_TYPE(pliEquipmentSetDesc, 12);
struct pliEquipmentSetDesc : pliEquipmentSetDesc_Base
{
    // Hands the files of every equipment part of every entry to the handler
    // (pliEquipmentItemDesc::collectResourcesOfItemId), skipping null entries
    // and entries without id. Returns the number of entries, 0 for null.
    static uint32_t collectResources(CommonCore::zdResourceHandler& handler, const pliEquipmentSetDesc* set,
                                     bool withModel);
};
} // namespace ZendelGame
