#pragma once
// pliCraftRecipeItem: a recipe: an item of the item library (found by its id
// like any item) that turns its ingredients into its result, either a new item
// or an upgrade fitted into a craft slot of a base item. When set,
// "displayConditionSet" lists the recipe on the craft screens only while its
// conditions hold for the character they work on.

#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Items/pliCraftEvent.h"
#include "Play/PlayLibrary/Items/pliCraftIngredient.h"
#include "Play/PlayLibrary/Items/pliCraftResult.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

namespace ZendelGame
{
#define pliCraftRecipeItem_FIELDS(F)                                                                                   \
    F(60, ingredients, zdLibPtrArray<pliCraftIngredient>)                                                              \
    F(68, result, zdLibSubElementPtr<pliCraftResult>)                                                                  \
    F(72, displayConditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)                                            \
    F(76, craftEvents, zdLibArray<pliCraftEvent>)
ZD_LIB_DERIVED_TYPE(pliCraftRecipeItem, pliItemDesc, 84);
struct pliCraftRecipeItem : pliCraftRecipeItem_Base
{
    // The item as a recipe: null for null or an item of another kind.
    static const pliCraftRecipeItem* fromItem(const pliItemDesc* item);
    // The recipe of that id in the loaded item library; null when there is
    // no such item or it is no recipe.
    static const pliCraftRecipeItem* findRecipe(const char* id);
};
} // namespace ZendelGame
