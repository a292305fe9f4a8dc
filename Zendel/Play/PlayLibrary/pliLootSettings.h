#pragma once
// pliLootSettings: what a character leaves to loot: the array "loots" of
// loot ids (a count, then a pointer to the first record).

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// "loots" is an array of the item library's loot ids; until that record type
// is declared here the settings carry the array's two words opaquely, copied
// and loaded unchanged.
#define pliLootSettings_FIELDS(F)
ZD_LIB_PLAIN_TYPE(pliLootSettings, 8);
struct pliLootSettings : pliLootSettings_Base
{
    uint32_t m_fields[2];
};
} // namespace ZendelGame
