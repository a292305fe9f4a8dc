#pragma once
// pliInventoryItem: an item id of the item library and how many of it a trader
// holds (-1 by default).

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliInventoryItem_FIELDS(F)                                                                                     \
    F(0, id, zdLibString, Required)                                                                                    \
    F(4, count, zdLibInt, Optional, -1)
ZD_LIB_PLAIN_TYPE(pliInventoryItem, 8);
struct pliInventoryItem : pliInventoryItem_Base
{
};
} // namespace ZendelGame
