#pragma once
// pliLootLibrary: the root record of the loot library ("library_loots.zli"):
// the named loots that characters, loot components and quests give. The
// library manager makes the loaded root the current instance of this type; the
// lookups read it at each call and answer null (or an empty text) while none
// is loaded. Found loots point into the library image and are valid until it
// is reloaded.

#include "Common/CommonCore/zdUniString.h"
#include "Play/PlayLibrary/Items/pliLoot.h"

namespace ZendelGame
{
#define pliLootLibrary_FIELDS(F) F(4, loots, zdLibHashMap<zdLibArray<pliLoot>>)
ZD_LIB_VIRTUAL_TYPE(pliLootLibrary, 36);
struct pliLootLibrary : pliLootLibrary_Base
{
    // The loot library now loaded, or null.
    static pliLootLibrary* getCurrentLibrary();
    // The loot whose id is exactly `id`; null for a null id, no loaded
    // library or no such loot.
    static pliLoot* findLoot(const char* id);
    // Replaces out by the reward text of a loot, as the quests show it: a
    // line of experience (the localised "#GUI_QUICK_INFO_XP_GAINED" with the
    // amount for its value tag), one line per item that is not gold (its
    // localised name and the count in parentheses, whatever its chance),
    // then a line of gold (the localised "#GUI_QUICK_INFO_LOOT_GOLD", " : "
    // and the gold plus every "item_gold" count); lines without an amount
    // are left out. Out is left empty for an unknown loot; an attached out
    // is not touched.
    static void buildLootText(const char* id, CommonCore::zdUniString& out);
};
} // namespace ZendelGame
