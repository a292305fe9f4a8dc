#pragma once
// pliItemOnBuyItemResult: what the buyer of an item receives: units of an item
// (by id), priced automatically unless "autoPrice" is false.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliItemOnBuyItemResult_FIELDS(F)                                                                               \
    F(0, id, zdLibString, Required)                                                                                    \
    F(4, count, zdLibUnsignedInt, Required)                                                                            \
    F(8, autoPrice, zdLibBool, Optional, true)
ZD_LIB_PLAIN_TYPE(pliItemOnBuyItemResult, 12);
struct pliItemOnBuyItemResult : pliItemOnBuyItemResult_Base
{
};
} // namespace ZendelGame
