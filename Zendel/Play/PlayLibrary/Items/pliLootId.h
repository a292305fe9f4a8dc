#pragma once
// pliLootId: a reference to a loot of the loot library, by id (the record the
// loot settings of characters list).

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliLootId_FIELDS(F) F(0, lootId, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliLootId, 4);
struct pliLootId : pliLootId_Base
{
};
} // namespace ZendelGame
