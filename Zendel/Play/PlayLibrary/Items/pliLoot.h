#pragma once
// pliLoot: a named loot of the loot library: the experience and gold it grants
// and its items, in order. "display" is carried for the data; nothing in the
// module reads it.

#include "Play/PlayLibrary/Items/pliLootItem.h"

namespace ZendelGame
{
#define pliLoot_FIELDS(F)                                                                                              \
    F(4, id, zdLibHashEntry)                                                                                           \
    F(24, experience, zdLibUnsignedInt, Optional, 0u)                                                                  \
    F(28, gold, zdLibUnsignedInt, Optional, 0u)                                                                        \
    F(32, lootItemSet, zdLibArray<pliLootItem>)                                                                        \
    F(40, display, zdLibBool, Optional, true)
ZD_LIB_VIRTUAL_TYPE(pliLoot, 44);
struct pliLoot : pliLoot_Base
{
    // The loot's id (its key), or null.
    const char* getId() const { return id.getName(); }
};
} // namespace ZendelGame
