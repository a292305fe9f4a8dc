#pragma once
// pliLootItem: one entry of a loot: units of an item of the item library
// ("item_gold" stands for gold), each rolled with "chance" percent when the
// loot is given.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliLootItem_FIELDS(F)                                                                                          \
    F(4, id, zdLibString, Required)                                                                                    \
    F(8, count, zdLibUnsignedInt, Optional, 1u)                                                                        \
    F(12, chance, zdLibUnsignedInt, Optional, 100u)
ZD_LIB_VIRTUAL_TYPE(pliLootItem, 16);
struct pliLootItem : pliLootItem_Base
{
};
} // namespace ZendelGame
