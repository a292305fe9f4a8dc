/*
 * Applies the rules of crafting and recycling to an actor's inventory. Crafting checks the
 * ingredients, asks whether the result would be accepted, and only then takes the ingredients and
 * adds the result. Recycling gathers possible outputs as records of key, count and chance, merges
 * equal ones, rolls them, and then exchanges one unit of the item for what survived. Slot and
 * recipe lookups read the craft settings of part 0, while recycling reads those of every part.
 * Functions that fill a caller's list mostly append to it, so the caller clears it when a fresh
 * list is wanted.
 */
#include "Play/PlayGame/Items/pgmCraftRules.h"

#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Items/pliCraftEvent.h"
#include "Play/PlayLibrary/Items/pliCraftIngredient.h"
#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"
#include "Play/PlayLibrary/Items/pliCraftResult.h"
#include "Play/PlayLibrary/Items/pliItemCraftCompatibleRecipe.h"
#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResultItem.h"
#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResultsFromRecipe.h"
#include "Play/PlayLibrary/Items/pliItemCraftSettings.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlot.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlotUpgrade.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Items/pliRecycleEvent.h"

#include <cstdint>

namespace ZendelGame
{
namespace
{
// The most units of one output that are rolled for: a count from data
// beyond it would hold the frame; the units beyond it are not rolled.
constexpr uint32_t kMaxRolls = 10000;
// Host events of crafting and recycling: kind GAMEPLAY, code GENERIC, the
// event's name in the first parameter.
constexpr int32_t kItemEventCode = gcoGameplayEventCode::GENERIC;

// Accepts null so that the result of getPart can be passed on without a test of its own.
const pliItemCraftSettings* craftSettingsOf(const pliItemDesc* item)
{
    return item ? item->craftSettings.get() : nullptr;
}

// The first craft slot of that type in part 0's settings, null when none.
const pliItemCraftSlot* firstSlotOfType(const pliItemId& item, int32_t slotType)
{
    const pliItemCraftSettings* settings = craftSettingsOf(item.getPart(0));
    if (!settings)
        return nullptr;
    for (uint32_t i = 0; i < settings->craftSlots.getCount(); ++i)
        if (const pliItemCraftSlot* slot = settings->craftSlots[i]; slot && int32_t(slot->type.get()) == slotType)
            return slot;
    return nullptr;
}

// The controlled character's bonus attribute as percent points (the
// attribute value × 100, truncated); 0 without that character or state.
int64_t controlledBonus(int32_t attribute)
{
    // The bonus comes from the controlled character of the current world, whichever actor owns the
    // item. A break anywhere in this chain gives 0.
    const pgmGAcGameState* state = pgmGAcGameState::findInWorld(gcoWorldHelpers::getCurrentWorld());
    const pgmGAcCharacter* controlled = state ? state->getControlledCharacter() : nullptr;
    const pgmCharacterState* characterState = controlled ? controlled->getCharacterState() : nullptr;
    // An attribute of 0.155 gives 15.5 and so 15 points. The value is widened to 64 bits so that
    // the sum in raisedChance cannot overflow.
    return characterState ? int64_t(CommonCore::truncateToInt32(characterState->getAttribute(attribute) * 100.0f)) : 0;
}

// A chance raised by a bonus: a negative bonus lowers it, never below 0
// (an unsigned wrap would make it a sure thing).
uint32_t raisedChance(uint32_t chance, int64_t bonus)
{
    // A chance of 30 with a bonus of 15 gives 45, and with a bonus of -50 it gives 0. The result
    // may pass 100, which pgmRollItemChances takes as certain. A chance of 0 with a positive bonus
    // becomes possible.
    const int64_t raised = int64_t(chance) + bonus;
    return raised <= 0 ? 0u : raised >= int64_t(UINT32_MAX) ? UINT32_MAX : uint32_t(raised);
}

void postItemEvent(const char* name)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = kItemEventCode;
    // The name travels as a bare pointer in an integer, so its text must stay valid while the
    // event is being posted.
    event.param0 = reinterpret_cast<intptr_t>(name);
    host->postEvent(&event);
}

// Counts in the data are unsigned while inventory lines take signed ones. A count above INT32_MAX
// is held at that limit, since a plain cast would make it negative.
int32_t asCount(uint32_t count) { return count > uint32_t(INT32_MAX) ? INT32_MAX : int32_t(count); }
} // namespace

bool pgmFindItemPartProperty(const pliItemId& item, int32_t slotType)
{
    const pliItemCraftSlot* slot = firstSlotOfType(item, slotType);
    // The slot type only picks the slot; the answer comes from the class of the slot object found.
    return slot && slot->isKindOf(pliItemCraftSlotUpgrade::getStaticMetadata());
}

bool pgmIsRecipeCompatibleWithSlot(const pgmItemKey& recipe, const pliItemId& item, int32_t slotType)
{
    if (!recipe.isResolved() || item.getKind() != pliItemId::RESOLVED)
        return false;
    const pliItemCraftSlot* slot = firstSlotOfType(item, slotType);
    if (!slot)
        return false;
    for (uint32_t i = 0; i < slot->compatibleRecipes.getCount(); ++i)
    {
        const pliItemCraftCompatibleRecipe* compatible = slot->compatibleRecipes[i];
        if (!compatible)
            continue;
        const pgmItemKey key(compatible->id.get());
        // An entry whose id gives no resolved key is passed over, so a stale id in the data cannot
        // match.
        if (key.isResolved() && key == recipe)
            return true;
    }
    return false;
}

bool pgmListCompatibleRecipes(const gcoGameActor* actor, const pliItemId& item, int32_t slotType,
                              CommonCore::zdVector<pgmItemKey>& out)
{
    const pgmGCoInventory* inventory = pgmGetInventory(actor);
    if (item.getKind() != pliItemId::RESOLVED || !inventory)
        return false;
    // A line must be a recipe by its base item before its slot is compared. Finding no recipe
    // still answers true, so the caller has to look at the list to see whether something was
    // added.
    for (const pgmInventoryEntry& line : inventory->getEntries())
        if (pliCraftRecipeItem::fromItem(line.getBaseItem()) && pgmIsRecipeCompatibleWithSlot(line, item, slotType))
            out.pushBack(pgmItemKey(line));
    return true;
}

int32_t pgmFindItemCraftLevel(const pliItemId& item, int32_t slotType)
{
    const pliItemCraftSettings* settings = craftSettingsOf(item.getPart(0));
    if (!settings || settings->craftSlots.getCount() == 0)
        return -1;
    // The slots come from part 0, but each part is tested against them as a possible result of a
    // recipe. If part 2 is what a compatible recipe makes, the answer is 2; when several parts
    // match, the lowest index wins. Unlike firstSlotOfType, this search goes through all slots of
    // the type.
    for (uint32_t part = 0; part < pliItemId::getPartCount(); ++part)
    {
        const pliItemDesc* definition = item.getPart(part);
        if (!definition)
            continue;
        const pgmItemKey partKey(definition);
        for (uint32_t s = 0; s < settings->craftSlots.getCount(); ++s)
        {
            const pliItemCraftSlot* slot = settings->craftSlots[s];
            if (!slot || int32_t(slot->type.get()) != slotType)
                continue;
            for (uint32_t r = 0; r < slot->compatibleRecipes.getCount(); ++r)
            {
                const pliItemCraftCompatibleRecipe* compatible = slot->compatibleRecipes[r];
                // The recipe, its result or the entry itself may be absent, and each gap leads to
                // a null result that is skipped below.
                const pliCraftRecipeItem* recipe = compatible ? compatible->findRecipe() : nullptr;
                const pliCraftResult* result = recipe ? recipe->result.get() : nullptr;
                if (result && pgmItemKey(result->id.get()) == partKey)
                    return int32_t(part);
            }
        }
    }
    return -1;
}

bool pgmCheckRecipeIngredients(const gcoGameActor* actor, const pliItemId& recipe,
                               CommonCore::zdVector<pgmInventoryEntry>* missing)
{
    const pliCraftRecipeItem* definition = pliCraftRecipeItem::fromItem(recipe.getPart(0));
    const pgmGCoInventory* inventory = pgmGetInventory(actor);
    if (!definition || !inventory)
        return false;
    bool complete = true;
    for (uint32_t i = 0; i < definition->ingredients.getCount(); ++i)
    {
        const pliCraftIngredient* ingredient = definition->ingredients[i];
        if (!ingredient)
            continue;
        const pgmItemKey key(ingredient->id.get());
        const int32_t held = inventory->getItemCount(key);
        // -1 stands for an unlimited supply and must be caught before the count is cast to
        // unsigned.
        if (held == -1)
            continue;
        const uint32_t wanted = ingredient->count;
        if (uint32_t(held) >= wanted)
            continue;
        if (!missing)
            return false;
        // The entry holds the shortage, not the full need: 5 wanted with 2 held adds 3. Once a
        // list is given, the loop goes on so that it names each ingredient that is short.
        missing->pushBack(pgmInventoryEntry(key, asCount(wanted - uint32_t(held)), true));
        complete = false;
    }
    return complete;
}

void pgmConsumeRecipeIngredients(gcoGameActor* actor, const pliItemId& recipe)
{
    // Amounts held are not checked here, so the caller should have passed
    // pgmCheckRecipeIngredients first, as pgmCraftRecipe does.
    const pliCraftRecipeItem* definition = pliCraftRecipeItem::fromItem(recipe.getPart(0));
    pgmGCoInventory* inventory = pgmGetInventory(actor);
    if (!definition || !inventory)
        return;
    for (uint32_t i = 0; i < definition->ingredients.getCount(); ++i)
    {
        const pliCraftIngredient* ingredient = definition->ingredients[i];
        // An ingredient the item library does not know is skipped, and the rest are still taken.
        if (!ingredient || !pliItemLibrary::findItem(ingredient->id.get()))
            continue;
        inventory->removeItem(pgmInventoryEntry(pgmItemKey(ingredient->id.get()), asCount(ingredient->count), true), 0);
    }
}

bool pgmCraftRecipe(gcoGameActor* actor, const pliItemId& recipe)
{
    const pliCraftRecipeItem* definition = pliCraftRecipeItem::fromItem(recipe.getPart(0));
    pgmGCoInventory* inventory = pgmGetInventory(actor);
    const pliCraftResult* result = definition ? definition->result.get() : nullptr;
    // A null list makes the check stop at the first shortage, as only the yes or no matters here.
    if (!inventory || !result || !pgmCheckRecipeIngredients(actor, recipe, nullptr))
        return false;
    const pgmInventoryEntry made(pgmItemKey(result->id.get()), asCount(result->count), true);
    // A result the inventory would refuse leaves the ingredients where they
    // are.
    if (made.count == 0 || !inventory->acceptsItem(made, 0))
        return false;
    // This is the first change to the inventory; every refusal that should leave it untouched has
    // to come before this line.
    pgmConsumeRecipeIngredients(actor, recipe);
    return inventory->addItem(made, 0);
}

void pgmPostItemEvents(const pliItemId& item)
{
    const pliItemDesc* base = item.getPart(0);
    if (const pliCraftRecipeItem* recipe = pliCraftRecipeItem::fromItem(base))
    {
        for (const pliCraftEvent& event : recipe->craftEvents)
            postItemEvent(event.name.get());
        // A recipe posts its craft events and stops here, so recycle events in its own craft
        // settings are not posted.
        return;
    }
    if (const pliItemCraftSettings* settings = craftSettingsOf(base))
        for (const pliRecycleEvent& event : settings->recycleEvents)
            postItemEvent(event.name.get());
}

void pgmComputeRecycleOutput(const pliItemId& item, CommonCore::zdVector<pgmCraftOutput>& out)
{
    if (item.getKind() != pliItemId::RESOLVED)
        return;
    // Every part of a composite item contributes its own results, and a part without craft
    // settings adds nothing. The results go through pgmAddRecycleOutput, so equal outputs from
    // different parts end up in one record.
    for (uint32_t part = 0; part < pliItemId::getPartCount(); ++part)
    {
        const pliItemCraftSettings* settings = craftSettingsOf(item.getPart(part));
        if (!settings)
            continue;
        const int64_t luck = controlledBonus(pliLibECharacterAttribute_FEATS_RECYCLE_BONUS);
        for (uint32_t i = 0; i < settings->recyclingResults.getCount(); ++i)
        {
            const pliItemCraftRecyclingResult* result = settings->recyclingResults[i];
            if (!result)
                continue;
            // A result is one of two kinds: a direct one names its item, count and chance, while
            // the other points to a recipe whose ingredients are given back. Other kinds are
            // ignored.
            if (result->isKindOf(pliItemCraftRecyclingResultItem::getStaticMetadata()))
            {
                const auto* direct = static_cast<const pliItemCraftRecyclingResultItem*>(result);
                pgmAddRecycleOutput(pgmItemKey(direct->id.get()), direct->count, raisedChance(direct->chance, luck),
                                    out);
                continue;
            }
            if (!result->isKindOf(pliItemCraftRecyclingResultsFromRecipe::getStaticMetadata()))
                continue;
            const auto* fromRecipe = static_cast<const pliItemCraftRecyclingResultsFromRecipe*>(result);
            const pliCraftRecipeItem* recipe = pliCraftRecipeItem::findRecipe(fromRecipe->id.get());
            // The recipe is tested in the loop condition, so an id without a recipe gives no
            // output.
            for (uint32_t k = 0; recipe && k < recipe->ingredients.getCount(); ++k)
            {
                const pliCraftIngredient* ingredient = recipe->ingredients[k];
                const pliItemDesc* ingredientItem =
                    ingredient ? pliItemLibrary::findItem(ingredient->id.get()) : nullptr;
                if (!ingredientItem)
                    continue;
                // The chance is read from the ingredient's own craft settings, not from those of
                // the item being recycled, while the count is worked out by the recycling result.
                const uint32_t chance = pliItemCraftSettings::getRecyclingChance(craftSettingsOf(ingredientItem));
                pgmAddRecycleOutput(pgmItemKey(ingredientItem), fromRecipe->getRecycledCount(ingredient->count),
                                    raisedChance(chance, luck), out);
            }
        }
    }
}

void pgmAddRecycleOutput(const pgmItemKey& key, uint32_t count, uint32_t chance,
                         CommonCore::zdVector<pgmCraftOutput>& out)
{
    if (!key.isResolved() || count == 0 || chance == 0)
        return;
    // Records merge only when the chance is equal too, because all units of a record are rolled
    // against one chance. 2 units at 50 and 3 more at 50 become 5 at 50, while 3 at 40 stay
    // separate.
    for (pgmCraftOutput& record : out)
        if (record.key == key && record.chance == chance)
        {
            // The test is made by subtraction, since the sum itself could wrap; a total too large
            // stays at UINT32_MAX.
            record.count = count > UINT32_MAX - record.count ? UINT32_MAX : record.count + count;
            return;
        }
    out.pushBack(pgmCraftOutput{key, count, chance});
}

void pgmRollItemChances(CommonCore::zdVector<pgmCraftOutput>& outputs)
{
    // Walking from the end lets removeAt drop a record without shifting those still to be visited.
    for (int32_t i = outputs.getCount() - 1; i >= 0; --i)
    {
        pgmCraftOutput& record = outputs[i];
        uint32_t successes = 0;
        // This branch makes no rolls, so kMaxRolls does not limit it: 20000 units at 101 all
        // remain, while at 100 at most 10000 can.
        if (record.chance > 100)
            successes = record.count; // above 100 every roll succeeds
        else
            for (uint32_t roll = 0; roll < record.count && roll < kMaxRolls; ++roll)
                if (uint32_t(pgmRandomFloat(0.0f, 100.0f)) < record.chance)
                    ++successes;
        if (successes == 0)
            outputs.removeAt(i);
        else
            record.count = successes;
    }
}

bool pgmRecycleItem(gcoGameActor* actor, const pgmItemKey& item, CommonCore::zdVector<pgmCraftOutput>* given)
{
    pgmGCoInventory* inventory = pgmGetInventory(actor);
    // Only a count of 0 is refused here; the -1 of an unlimited supply passes.
    if (!inventory || !item.isResolved() || inventory->getItemCount(item) == 0)
        return false;
    CommonCore::zdVector<pgmCraftOutput> outputs;
    // The output is worked out and rolled before the inventory is touched. If every roll fails,
    // the item is still taken and the function still answers true.
    pgmComputeRecycleOutput(item.id, outputs);
    pgmRollItemChances(outputs);
    inventory->removeItem(pgmInventoryEntry(item, 1, true), 0);
    for (const pgmCraftOutput& output : outputs)
        inventory->addItem(pgmInventoryEntry(output.key, asCount(output.count), true), 0);
    pgmPostItemEvents(item.id);
    if (given)
        given->assign(outputs);
    return true;
}
} // namespace ZendelGame
