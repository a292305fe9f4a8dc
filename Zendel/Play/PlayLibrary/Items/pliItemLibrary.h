#pragma once
// pliItemLibrary: the root record of the item library ("library_item.zli"):
// every item definition by id, recipes and equipment items included (one id
// space). The library manager makes the loaded root the current instance of
// this type; the lookups read that instance at each call, so a reload is seen
// at once and every lookup answers null while none is loaded. Found
// definitions point into the library image and are valid until the library is
// reloaded.

#include "Common/CommonCore/zdHashLookupKey.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

namespace ZendelGame
{
#define pliItemLibrary_FIELDS(F) F(0, items, zdLibHashMap<zdLibPtrArray<pliItemDesc>>)
ZD_LIB_PLAIN_TYPE(pliItemLibrary, 32);
struct pliItemLibrary : pliItemLibrary_Base
{
    // The item library now loaded, or null.
    static pliItemLibrary* getCurrent();
    // The item whose id is exactly `id` (the whole text, or its first
    // `length` characters when `length` is not 0); null for a null id, no
    // loaded library or no such item.
    static pliItemDesc* findItem(const char* id, uint32_t length = 0);
};
} // namespace ZendelGame
