#pragma once
// pliEquipmentLibrary: the root record of the equipment library
// ("library_equipment.zli"): the named equipment sets. The equipment items
// themselves are items of the item library. The lookups read the loaded
// instance and answer null while none is loaded; a set found must not be kept
// across a reload.

#include "Play/PlayLibrary/Items/pliEquipmentSet.h"

namespace ZendelGame
{
#define pliEquipmentLibrary_FIELDS(F) F(0, sets, zdLibHashMap<zdLibArray<pliEquipmentSet>>)
ZD_LIB_PLAIN_TYPE(pliEquipmentLibrary, 32);
struct pliEquipmentLibrary : pliEquipmentLibrary_Base
{
    // The equipment library now loaded, or null.
    static pliEquipmentLibrary* getCurrent();
    // The set whose id is `name` in this library: the whole name, or only its
    // first `length` characters when `length` is not 0. Null for a null name
    // or no such set.
    pliEquipmentSet* find(const char* name, uint32_t length = 0) const;
    // The set whose id is the whole name in the loaded library; null also when
    // none is loaded.
    static pliEquipmentSet* findSet(const char* name);
};
} // namespace ZendelGame
