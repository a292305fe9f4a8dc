/*
 * Works out list pages, prices and craft slot icons from item descriptions and one character's
 * attributes. A price takes a base amount, from the trade settings or a default, and scales it by
 * the feats' bonus, rounding buying up and selling down. A buy price may follow a chain of
 * auto-priced items, so buyPrice and buyBase call each other and share a list of the items already
 * visited.
 */
#include "Play/PlayGUI/puiItemRules.h"

#include "Play/PlayGUI/puiComposedText.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Items/pgmCraftRules.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlot.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

#include <cmath>

namespace ZendelGame
{
namespace
{
// A sell price of this value stands for half the buy price.
constexpr uint32_t kHalfBuyPrice = 0xFFFFFFFFu;
// Bases of an item without trade settings.
constexpr uint32_t kDefaultBuyBase = 2;
constexpr uint32_t kDefaultSellBase = 1;
// An auto-priced on-buy result prices its item by another item's price,
// which may be auto-priced in turn. Data is expected to hold no cycle; one
// that does (or a chain deeper than this) prices the item at 0 instead of
// recursing without end.
constexpr int32_t kMaxAutoPriceDepth = 8;

// The attribute is a fraction added to 1: 0.25 gives a factor of 1.25, -0.25 gives 0.75. Without a
// character state the price stays at its base.
float bonusFactor(const pgmCharacterState* character, int32_t attribute)
{
    return 1.0f + (character ? character->getAttribute(attribute) : 0.0f);
}

// The whole price of base times the factor, the product taken as a float.
uint32_t scaledPrice(uint32_t base, float factor, bool roundUp)
{
    const float product = factor * static_cast<float>(base);
    // Written as a negated test so that a NaN product gives 0 as well, as do zero and negative
    // ones.
    if (!(product > 0.0f))
        return 0;
    const float rounded = roundUp ? std::ceil(product) : std::floor(product);
    // The float constant is really 2 to the power 32, the first value that does not fit;
    // converting it or more to uint32_t would be undefined, so the price stops at the largest one.
    return rounded >= 4294967295.0f ? 0xFFFFFFFFu : static_cast<uint32_t>(rounded);
}

uint32_t buyBase(const pliItemDesc* item, const pgmCharacterState* character, const pliItemDesc** chain, int32_t depth);

uint32_t buyPrice(const pliItemDesc* item, const pgmCharacterState* character, const pliItemDesc** chain, int32_t depth)
{
    return scaledPrice(buyBase(item, character, chain, depth),
                       bonusFactor(character, pliLibECharacterAttribute_FEATS_BUY_BONUS), true);
}

// chain[0] to chain[depth] hold the items being priced, the current one last. The price of a
// result item comes from buyPrice, so the bonus applies at each link: at a factor of 0.5, three
// results of base 10 cost 5 each, which makes a base of 15 and a price of 8.
uint32_t buyBase(const pliItemDesc* item, const pgmCharacterState* character, const pliItemDesc** chain, int32_t depth)
{
    const pliItemTradeSettings* trade = item ? item->tradeSettings.get() : nullptr;
    if (!trade)
        return kDefaultBuyBase;
    const pliItemOnBuyItemResult* result = trade->onBuyItemResult.get();
    if (!result || !result->autoPrice)
        return trade->buyPrice;
    const pgmItemKey key(result->id.get());
    const pliItemDesc* resultItem = key.isResolved() ? key.getBaseItem() : nullptr;
    // The depth test also keeps the write to chain[depth + 1] inside the array of
    // kMaxAutoPriceDepth + 1 places.
    if (!resultItem || depth >= kMaxAutoPriceDepth)
        return 0;
    // If A is priced by B and B by A, B finds A in chain[0] and gets base 0, which makes A's price
    // 0 too.
    for (int32_t i = 0; i <= depth; ++i)
        if (chain[i] == resultItem)
            return 0;
    chain[depth + 1] = resultItem;
    // Multiplied in 64 bits, so that a large count times a large price is capped below instead of
    // wrapping round to a small one.
    const uint64_t total = uint64_t(result->count) * buyPrice(resultItem, character, chain, depth + 1);
    return total > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(total);
}
} // namespace

// The item type is looked at first and settles the page for consumables and ingredients; other
// items are placed by equipment slot, and only if their description lets the inventory display
// them.
puiItemCategory puiGetItemCategory(const pliItemDesc* item)
{
    if (!item)
        return puiItemCategory_NONE;
    switch (static_cast<int32_t>(item->itemType))
    {
    case pliELibItemType_KIT:
    case pliELibItemType_AMMO:
    case pliELibItemType_POTION:
    case pliELibItemType_BOMB:
    case pliELibItemType_TRAP:
        return puiItemCategory_ITEMS;
    case pliELibItemType_INGREDIENT:
        return puiItemCategory_INGREDIENTS;
    default:
        break;
    }
    const pliEquipmentItemDesc* equipment = pliEquipmentItemDesc::fromItem(item);
    if (!equipment || !equipment->displayInInventory)
        return puiItemCategory_NONE;
    switch (static_cast<int32_t>(equipment->slot))
    {
    case pliLibEEquipmentSlot_BOD:
        return puiItemCategory_ARMOURS;
    case pliLibEEquipmentSlot_WEA_MAIN:
        return puiItemCategory_WEAPONS;
    case pliLibEEquipmentSlot_WEA_OFF:
    case pliLibEEquipmentSlot_WEA_SYRINGE:
    case pliLibEEquipmentSlot_WEA_FIST:
        return puiItemCategory_ITEMS;
    default:
        return puiItemCategory_NONE;
    }
}

// An item without trade settings can be sold, at the default base.
bool puiIsItemSellable(const pliItemDesc* item)
{
    const pliItemTradeSettings* trade = item ? item->tradeSettings.get() : nullptr;
    return !trade || trade->canBeSold;
}

// Half the buy price is a whole division done before the bonus: a buy price of 25 gives 12, and a
// factor of 1.125 makes that 13.5, paid as 13. The half is taken from the buyPrice field, even for
// an auto-priced item.
uint32_t puiGetItemSellPrice(const pliItemDesc* item, const pgmCharacterState* character)
{
    const pliItemTradeSettings* trade = item ? item->tradeSettings.get() : nullptr;
    uint32_t base = kDefaultSellBase;
    if (trade)
        base = trade->sellPrice == kHalfBuyPrice ? trade->buyPrice / 2 : uint32_t(trade->sellPrice);
    return scaledPrice(base, bonusFactor(character, pliLibECharacterAttribute_FEATS_SELL_BONUS), false);
}

uint32_t puiGetItemBuyPrice(const pliItemDesc* item, const pgmCharacterState* character)
{
    // The item itself opens the chain, so that a result leading back to it is caught.
    const pliItemDesc* chain[kMaxAutoPriceDepth + 1] = {item};
    return buyPrice(item, character, chain, 0);
}

// A set that yields no condition counts as not holding, unlike a missing set.
bool puiDisplayConditionHolds(pliCommandCondition_Set* set, gcoGameActor* character)
{
    if (!set)
        return true;
    const pliCommandCondition* condition = pliCommandCondition::fromElement(set);
    const pliConditionContext context(character ? character->getWorld() : nullptr, character, nullptr);
    return condition && pliCommandCondition::check(condition, context, nullptr);
}

void puiAppendCraftSlotIcons(const pliItemId& item, gcoGameActor* character, puiComposedText& text)
{
    const pliItemDesc* base = item.getPart(0);
    const pliItemCraftSettings* craft = base ? base->craftSettings.get() : nullptr;
    const uint32_t count = craft ? craft->craftSlots.getCount() : 0;
    bool first = true;
    for (uint32_t i = 0; i < count; ++i)
    {
        const pliItemCraftSlot* slot = craft->craftSlots.at(i);
        if (!slot || !puiDisplayConditionHolds(slot->displayConditionSet.get(), character))
            continue;
        // The leading space goes to the first visible slot, not to slot 0, which may be hidden.
        text.add(first ? u" @ICONE(" : u"@ICONE(");
        first = false;
        text.add(pgmFindItemCraftLevel(item, static_cast<int32_t>(slot->type)) != -1 ? u"img_craft_slot_crafted)"
                                                                                     : u"img_craft_slot_empty)");
    }
}
} // namespace ZendelGame
