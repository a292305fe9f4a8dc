#pragma once
// pgmCraftRules: the rules of crafting and recycling, over item identifiers
// and an actor's inventory. The book's craft and inventory screens and the
// trade screen decide when to call them: which recipes fit which craft slot
// of an item, which part of a composite item fills a slot, whether the
// ingredients of a recipe are held (and which are missing), taking them,
// the host events of a craft or a recycling, and what recycling gives back.
//
// A craft that is refused changes nothing: the screens check the
// ingredients first, and crafting (pgmCraftRecipe) only takes them when
// every one is held and the result can be added.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"

namespace ZendelGame
{
class gcoGameActor;

// One output of a recycling: an item, how many and the percent chance of
// each unit.
struct pgmCraftOutput
{
    pgmItemKey key;
    uint32_t count = 0;
    uint32_t chance = 0;
};

// Whether part 0's first craft slot of that type is an upgrade slot (false
// without craft settings or such a slot).
bool pgmFindItemPartProperty(const pliItemId& item, int32_t slotType);
// Whether the recipe is one of the compatible recipes of part 0's first
// craft slot of that type. False unless both are resolved.
bool pgmIsRecipeCompatibleWithSlot(const pgmItemKey& recipe, const pliItemId& item, int32_t slotType);
// The recipes of the actor's inventory, in line order, that fit the item's
// slot of that type, appended to out. False when the item is not resolved or
// the actor has no inventory.
bool pgmListCompatibleRecipes(const gcoGameActor* actor, const pliItemId& item, int32_t slotType,
                              CommonCore::zdVector<pgmItemKey>& out);
// Which part (0 to 3) of the item is the result of a compatible recipe of
// part 0's craft slots of that type; -1 when none or part 0 has no slot.
int32_t pgmFindItemCraftLevel(const pliItemId& item, int32_t slotType);
// Whether the actor's inventory holds every ingredient of the recipe (an
// unlimited supply always suffices). With missing, every ingredient short
// is appended with the amount missing and the check goes on; without, the
// first one short ends it. False when part 0 is no recipe or the actor has
// no inventory.
bool pgmCheckRecipeIngredients(const gcoGameActor* actor, const pliItemId& recipe,
                               CommonCore::zdVector<pgmInventoryEntry>* missing);
// Takes every ingredient of the recipe out of the actor's inventory (the
// result is the caller's).
void pgmConsumeRecipeIngredients(gcoGameActor* actor, const pliItemId& recipe);
// Crafts: when every ingredient is held, takes them and adds the recipe's
// result (its count, a new line). False, with nothing changed, when an
// ingredient is missing, the recipe has no result in the item library or
// the result cannot be added.
bool pgmCraftRecipe(gcoGameActor* actor, const pliItemId& recipe);
// Posts {5, 1, name} to the host for each craft event of a recipe, else for
// each recycle event of part 0's craft settings.
void pgmPostItemEvents(const pliItemId& item);
// What recycling the item gives back, before the chances are rolled: the
// recycling results of every part with craft settings, each chance raised
// by the controlled character's recycle bonus.
void pgmComputeRecycleOutput(const pliItemId& item, CommonCore::zdVector<pgmCraftOutput>& out);
// Adds count to the record of that key and chance, or appends one; nothing
// for a key not resolved, a count of 0 or a chance of 0.
void pgmAddRecycleOutput(const pgmItemKey& key, uint32_t count, uint32_t chance,
                         CommonCore::zdVector<pgmCraftOutput>& out);
// Rolls every unit of every record against its chance: a record keeps its
// successes as its count, one without any is removed.
void pgmRollItemChances(CommonCore::zdVector<pgmCraftOutput>& outputs);
// Recycles one unit of the item held by the actor: rolls its output, takes
// the item out, adds what survived (new lines) and posts its recycle
// events. The rolled output goes to given when it is not null. False, with
// nothing changed, when the actor does not hold the item.
bool pgmRecycleItem(gcoGameActor* actor, const pgmItemKey& item, CommonCore::zdVector<pgmCraftOutput>* given);
} // namespace ZendelGame
