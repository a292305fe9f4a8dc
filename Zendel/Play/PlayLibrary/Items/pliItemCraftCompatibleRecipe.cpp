/*
 * Defines the compatible recipe type and looks its recipe up by id at each call, keeping no
 * pointer.
 */
#include "Play/PlayLibrary/Items/pliItemCraftCompatibleRecipe.h"

#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftCompatibleRecipe, "compatibleRecipe")

const pliCraftRecipeItem* pliItemCraftCompatibleRecipe::findRecipe() const
{
    return pliCraftRecipeItem::findRecipe(id.get());
}
} // namespace ZendelGame
