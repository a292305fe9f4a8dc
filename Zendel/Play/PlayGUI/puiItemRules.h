#pragma once
// puiItemRules: the item rules the inventory screens share, apart from any
// screen: the category page an item is listed on, whether and for how much
// a character trades it. Every rule reads the description of an item's base
// part (part 0). Prices are whole amounts of the party's gold.

#include "Common/CommonCore/zdTypes.h"
#include "Common/CommonCore/zdUniString.h"

namespace ZendelGame
{
class puiComposedText;
struct pliItemDesc;
struct pliCommandCondition_Set;
class gcoGameActor;
class pgmCharacterState;
class pliItemId;

// The category pages of the inventory lists.
enum puiItemCategory : int32_t
{
    puiItemCategory_WEAPONS = 0,
    puiItemCategory_ARMOURS = 1,
    puiItemCategory_ITEMS = 2,
    puiItemCategory_INGREDIENTS = 3,
    // Listed on no page.
    puiItemCategory_NONE = 4,
};

puiItemCategory puiGetItemCategory(const pliItemDesc* item);

// The trade rules for one character, whose state (it may have none) gives
// the feats' buy and sell bonuses.
bool puiIsItemSellable(const pliItemDesc* item);
uint32_t puiGetItemSellPrice(const pliItemDesc* item, const pgmCharacterState* character);
uint32_t puiGetItemBuyPrice(const pliItemDesc* item, const pgmCharacterState* character);

// Whether a display condition holds for the character (no condition always
// holds).
bool puiDisplayConditionHolds(pliCommandCondition_Set* condition, gcoGameActor* character);
// One icon per craft slot of the item's base part that the character may
// see, appended to text: " @ICONE(" before the first, "@ICONE(" before the
// others, then "img_craft_slot_crafted)" when the item holds an upgrade for
// the slot, else "img_craft_slot_empty)".
void puiAppendCraftSlotIcons(const pliItemId& item, gcoGameActor* character, puiComposedText& text);
} // namespace ZendelGame
