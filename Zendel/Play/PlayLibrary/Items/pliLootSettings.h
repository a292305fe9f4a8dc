#pragma once
// pliLootSettings: the loots a character (or any owner of the record) gives,
// by their ids in the loot library.

#include "Play/PlayLibrary/Items/pliLootId.h"

namespace ZendelGame
{
#define pliLootSettings_FIELDS(F) F(0, loots, zdLibArray<pliLootId>)
ZD_LIB_PLAIN_TYPE(pliLootSettings, 8);
struct pliLootSettings : pliLootSettings_Base
{
};
} // namespace ZendelGame
